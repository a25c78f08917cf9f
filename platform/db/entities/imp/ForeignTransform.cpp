#include "platform/db/entities/imp/ForeignTransform.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/GroupSections.h"
#include "platform/db/ids/AcDb.h"

namespace platform::db {

namespace {

enum class Role {
    kWorldPoint,
    // A point that places the entity's plane: moved with it, no bound of what it shows.
    kPlaneOrigin,
    kWorldVector,
    // A unit vector: turned with the entity but kept of unit length.
    kWorldDirection,
    // A single length, scaled with the entity.
    kLength,
    // Scale factors along the axes of the content's frame, scaled with the entity.
    kScaleVector,
    // An angle in radians in the frame of a direction the entity holds (`Group::frame`).
    kOcsAngle,
    // The first of the sixteen values of the matrix that places the content.
    kContentMatrix,
    kOcsPoint,
    // A point whose only meaningful coordinate is its height in the coordinate system.
    kOcsElevation,
    // A hatch's 11: the end of a line edge, the major axis of an ellipse edge.
    kHatchEdgeEnd,
};

struct Group {
    int code;
    Role role;
    // The subclass the group has its role in; any where none is named.
    const char* subclass = nullptr;
    // The section the group has its role in; "" outside them all.
    std::string_view section = "";
    // For an angle, the code of the direction whose frame it is measured in.
    int frame = 0;
};

constexpr std::string_view kContext = kMultileaderContext;
constexpr std::string_view kLeader = kMultileaderLeader;
constexpr std::string_view kLeaderLine = kMultileaderLeaderLine;

constexpr Group InSection(std::string_view section, int code, Role role, int frame = 0) {
    return {code, role, nullptr, section, frame};
}

// The coordinates of the point that starts at `at`: two or three pairs.
struct Coordinates {
    AcGePoint3d point;
    int count = 0;
};

Coordinates Read(const DxfPairs& groups, size_t at) {
    Coordinates read;
    double values[3] = {0, 0, 0};
    for (int axis = 0; axis < 3 && at + axis < groups.size(); ++axis) {
        if (groups[at + axis].code != groups[at].code + 10 * axis) break;
        if (!ParseReal(groups[at + axis].text, values[axis])) break;
        read.count = axis + 1;
    }
    read.point.set(values[0], values[1], values[2]);
    return read;
}

// A multileader keeps its block content's scale (10) and rotation (43) after its context too.
void CopyBlockPlacement(DxfPairs& groups) {
    GroupSectionPath sections;
    bool contextClosed = false;
    std::optional<size_t> scale, rotation, keptScale, keptRotation;
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string_view before = sections.current();
        sections.step(groups[i]);
        const std::string_view now = sections.current();
        if (now == kContext) {
            if (groups[i].code == 16) scale = i;
            if (groups[i].code == 46) rotation = i;
        } else if (before == kContext && now.empty()) {
            contextClosed = true;
        } else if (contextClosed && now.empty()) {
            if (groups[i].code == 10) keptScale = i;
            if (groups[i].code == 43) keptRotation = i;
        }
    }
    if (scale && keptScale && Read(groups, *scale).count == 3 &&
        Read(groups, *keptScale).count == 3)
        for (size_t axis = 0; axis < 3; ++axis)
            groups[*keptScale + axis].text = groups[*scale + axis].text;
    if (rotation && keptRotation) groups[*keptRotation].text = groups[*rotation].text;
}

// How far a kind can follow: its other groups (angles, lengths, knots) limit the transforms.
enum class Follows { kMove, kRigid, kUniformScale, kAny };

// What the kind's points tell of its extents: their box (corners, vertices, a spline's control
// points, whose hull holds the curve); for a multiline, the ends of its elements at each vertex;
// nothing where its points are no bound (a hatch's arc centres).
enum class Bounds { kNone, kPoints, kMultilineElements };

struct Layout {
    const wchar_t* kind;
    Follows follows;
    std::initializer_list<Group> groups;
    Bounds bounds = Bounds::kPoints;
    // What follows from the moved groups: copies the kind keeps of some of them.
    void (*finish)(DxfPairs&) = nullptr;
};

const Layout kLayouts[] = {
    {L"WIPEOUT",
     Follows::kAny,
     {{10, Role::kWorldPoint}, {11, Role::kWorldVector}, {12, Role::kWorldVector}}},
    {L"SOLID",
     Follows::kAny,
     {{10, Role::kOcsPoint}, {11, Role::kOcsPoint}, {12, Role::kOcsPoint}, {13, Role::kOcsPoint}}},
    {L"TRACE",
     Follows::kAny,
     {{10, Role::kOcsPoint}, {11, Role::kOcsPoint}, {12, Role::kOcsPoint}, {13, Role::kOcsPoint}}},
    {L"HATCH",
     Follows::kMove,
     {{10, Role::kOcsPoint},
      {11, Role::kHatchEdgeEnd},
      {12, Role::kWorldVector},
      {13, Role::kWorldVector}},
     Bounds::kNone},
    {L"MLINE",
     Follows::kUniformScale,
     {{10, Role::kWorldPoint},
      {11, Role::kWorldPoint},
      {12, Role::kWorldDirection},
      {13, Role::kWorldDirection},
      {40, Role::kLength},
      {41, Role::kLength},
      {42, Role::kLength}},
     Bounds::kMultilineElements},
    {L"MESH", Follows::kAny, {{10, Role::kWorldPoint}}},
    // Its spline's knots share group 40 with the helix's radius: only the helix's own scales.
    {L"HELIX",
     Follows::kUniformScale,
     {{10, Role::kWorldPoint},
      {11, Role::kWorldPoint},
      {12, Role::kWorldVector},
      {13, Role::kWorldVector},
      {40, Role::kLength, "AcDbHelix"},
      {42, Role::kLength, "AcDbHelix"}}},
    // Its content's points and frame, its leaders' ends and dog-legs and their lines'
    // vertices and breaks; the content's sizes and the leader's own copies of them.
    {L"MULTILEADER",
     Follows::kUniformScale,
     {InSection(kContext, 10, Role::kWorldPoint),
      InSection(kContext, 40, Role::kLength),
      InSection(kContext, 41, Role::kLength),
      InSection(kContext, 140, Role::kLength),
      InSection(kContext, 145, Role::kLength),
      InSection(kContext, 11, Role::kWorldDirection),
      InSection(kContext, 12, Role::kWorldPoint),
      InSection(kContext, 13, Role::kWorldDirection),
      InSection(kContext, 42, Role::kOcsAngle, 11),
      InSection(kContext, 43, Role::kLength),
      InSection(kContext, 44, Role::kLength),
      InSection(kContext, 142, Role::kLength),
      InSection(kContext, 143, Role::kLength),
      InSection(kContext, 144, Role::kLength),
      InSection(kContext, 14, Role::kWorldDirection),
      InSection(kContext, 15, Role::kWorldPoint),
      InSection(kContext, 16, Role::kScaleVector),
      InSection(kContext, 46, Role::kOcsAngle, 14),
      InSection(kContext, 47, Role::kContentMatrix),
      InSection(kContext, 110, Role::kPlaneOrigin),
      InSection(kContext, 111, Role::kWorldDirection),
      InSection(kContext, 112, Role::kWorldDirection),
      InSection(kLeader, 10, Role::kWorldPoint),
      InSection(kLeader, 11, Role::kWorldDirection),
      InSection(kLeader, 12, Role::kWorldPoint),
      InSection(kLeader, 13, Role::kWorldPoint),
      InSection(kLeader, 40, Role::kLength),
      InSection(kLeaderLine, 10, Role::kWorldPoint),
      InSection(kLeaderLine, 11, Role::kWorldPoint),
      InSection(kLeaderLine, 12, Role::kWorldPoint),
      {41, Role::kLength},
      {42, Role::kLength},
      {45, Role::kLength}},
     Bounds::kPoints,
     CopyBlockPlacement},
    // Polyface and polygon-mesh polylines: the header holds no point, the vertices are in the
    // world.
    {L"POLYLINE", Follows::kAny, {}},
    {L"VERTEX", Follows::kAny, {{10, Role::kWorldPoint}}},
    {L"SEQEND", Follows::kAny, {}},
};

bool IsMove(const AcGeMatrix3d& matrix) {
    return AcGeMatrix3d::translation(matrix.translation()).isEqualTo(matrix);
}

// An angle in the frame of `normal` after the matrix, in the frame of the normal it turns to;
// kept in the turn it was given in (the other program reads either).
double MovedAngle(double angle, const AcGeVector3d& normal, const AcGeMatrix3d& matrix) {
    if (IsMove(matrix)) return angle;
    AcGeVector3d direction = OcsDirection(angle, normal);
    direction.transformBy(matrix);
    AcGeVector3d movedNormal = normal;
    movedNormal.transformBy(matrix);
    if (direction.isZeroLength() || movedNormal.isZeroLength()) return angle;
    const double turned = OcsAngleOf(direction, movedNormal.normal());
    return angle + std::remainder(turned - angle, 2.0 * std::numbers::pi);
}

// The sixteen values from `at` of the matrix that places a content, row by row as the layer
// holds a matrix, after the matrix; how many values follow the first, none when the matrix is
// not whole.
size_t MoveContentMatrix(DxfPairs& groups, size_t at, const AcGeMatrix3d& matrix) {
    constexpr size_t kValues = 16;
    if (at + kValues > groups.size()) return 0;
    AcGeMatrix3d placed;
    for (size_t k = 0; k < kValues; ++k)
        if (groups[at + k].code != groups[at].code ||
            !ParseReal(groups[at + k].text, placed(k / 4, k % 4)))
            return 0;
    const AcGeMatrix3d moved = matrix * placed;
    for (size_t k = 0; k < kValues; ++k) groups[at + k].text = FormatReal(moved(k / 4, k % 4));
    return kValues - 1;
}

// A polyface's face record is a vertex that holds only the numbers of its corners.
bool IsFaceRecord(const std::wstring& kind, const DxfPairs& groups) {
    if (kind != L"VERTEX") return false;
    const auto flags = std::find_if(groups.begin(), groups.end(),
                                    [](const DxfPair& pair) { return pair.code == 70; });
    long long value = 0;
    return flags != groups.end() && ParseInteger(flags->text, value) && (value & 128) != 0 &&
           (value & 64) == 0;
}

bool CanFollow(Follows follows, const AcGeMatrix3d& matrix) {
    const bool uniform = matrix.isUniScaledOrtho() && matrix.det() > 0.0;
    switch (follows) {
        case Follows::kMove:
            return IsMove(matrix);
        case Follows::kRigid:
            return uniform && std::abs(matrix.scale() - 1.0) < AcGeContext::gTol.equalVector();
        case Follows::kUniformScale:
            return uniform;
        case Follows::kAny:
            break;
    }
    return true;
}

AcGeVector3d NormalOf(const DxfPairs& groups) {
    for (size_t i = 0; i + 2 < groups.size(); ++i) {
        if (groups[i].code != 210) continue;
        double x = 0, y = 0, z = 0;
        if (ParseReal(groups[i].text, x) && ParseReal(groups[i + 1].text, y) &&
            ParseReal(groups[i + 2].text, z) && !AcGeVector3d(x, y, z).isZeroLength())
            return AcGeVector3d(x, y, z).normal();
    }
    return AcGeVector3d::kZAxis;
}

const Layout* LayoutOf(const std::wstring& kind) {
    const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                     [&](const Layout& l) { return kind == l.kind; });
    return layout != std::end(kLayouts) ? layout : nullptr;
}

// The role of the group with the code in the subclass and the section the groups have reached.
const Group* GroupOf(const Layout& layout, int code, const std::string& subclass,
                     std::string_view section) {
    const auto group =
        std::find_if(layout.groups.begin(), layout.groups.end(), [&](const Group& g) {
            return g.code == code && (g.subclass == nullptr || subclass == g.subclass) &&
                   g.section == section;
        });
    return group != layout.groups.end() ? group : nullptr;
}

// Each element of a multiline runs through its vertices at its offset along the vertex's miter,
// the first of the element's parameters there (41, after their count in 74).
bool MultilineExtents(const DxfPairs& groups, AcDbExtents& extents) {
    std::optional<AcGePoint3d> vertex;
    AcGeVector3d miter;
    bool offsetNext = false;
    bool found = false;
    for (size_t i = 0; i < groups.size(); ++i) {
        const int code = groups[i].code;
        if (code == 11 || code == 13) {
            const Coordinates at = Read(groups, i);
            if (code == 11)
                vertex = at.count == 3 ? std::optional(at.point) : std::nullopt;
            else
                miter = at.point.asVector();
            i += at.count > 0 ? at.count - 1 : 0;
        } else if (code == 74) {
            long long count = 0;
            offsetNext = ParseInteger(groups[i].text, count) && count > 0;
        } else if (code == 41 && offsetNext) {
            offsetNext = false;
            double offset = 0.0;
            if (vertex && ParseReal(groups[i].text, offset)) {
                extents.addPoint(*vertex + miter * offset);
                found = true;
            }
        }
    }
    return found;
}

}  // namespace

bool ForeignGroupsExtents(const std::wstring& kind, const DxfPairs& groups, AcDbExtents& extents) {
    const Layout* layout = LayoutOf(kind);
    if (layout == nullptr || layout->bounds == Bounds::kNone || IsFaceRecord(kind, groups))
        return false;
    if (layout->bounds == Bounds::kMultilineElements) return MultilineExtents(groups, extents);
    const AcGeVector3d normal = NormalOf(groups);
    bool found = false;
    std::string subclass;
    GroupSectionPath sections;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].code == AcDb::kDxfSubclass) subclass = groups[i].text;
        sections.step(groups[i]);
        const Group* group = GroupOf(*layout, groups[i].code, subclass, sections.current());
        if (group == nullptr ||
            (group->role != Role::kWorldPoint && group->role != Role::kOcsPoint))
            continue;
        const Coordinates at = Read(groups, i);
        if (at.count < 2) continue;
        extents.addPoint(group->role == Role::kOcsPoint ? OcsToWcs(at.point, normal) : at.point);
        found = true;
        i += at.count - 1;
    }
    return found;
}

bool TransformForeignGroups(const std::wstring& kind, DxfPairs& groups,
                            const AcGeMatrix3d& matrix) {
    const Layout* layout = LayoutOf(kind);
    if (layout == nullptr || !CanFollow(layout->follows, matrix)) return false;
    if (IsFaceRecord(kind, groups)) return true;
    const AcGeVector3d normal = NormalOf(groups);
    AcGeVector3d movedNormal = normal;
    movedNormal.transformBy(matrix);
    if (movedNormal.isZeroLength()) return false;
    movedNormal.normalize();
    DxfPairs moved = groups;
    bool elevationSeen = false;
    int edgeType = 0;
    std::string subclass;
    GroupSectionPath sections;
    // The directions as read, by code: the frames of the angles after them.
    std::map<int, AcGeVector3d> frames;
    for (size_t i = 0; i < moved.size(); ++i) {
        if (moved[i].code == 72) {
            long long value = 0;
            ParseInteger(moved[i].text, value);
            edgeType = static_cast<int>(value);
        }
        if (moved[i].code == AcDb::kDxfSubclass) subclass = moved[i].text;
        sections.step(moved[i]);
        const Group* group = GroupOf(*layout, moved[i].code, subclass, sections.current());
        if (group == nullptr) continue;
        if (group->role == Role::kLength || group->role == Role::kOcsAngle) {
            double value = 0;
            if (!ParseReal(moved[i].text, value)) continue;
            if (group->role == Role::kLength) {
                value *= matrix.scale();
            } else {
                const auto frame = frames.find(group->frame);
                value = MovedAngle(
                    value, frame != frames.end() ? frame->second : AcGeVector3d::kZAxis, matrix);
            }
            moved[i].text = FormatReal(value);
            continue;
        }
        if (group->role == Role::kContentMatrix) {
            i += MoveContentMatrix(moved, i, matrix);
            continue;
        }
        const Coordinates at = Read(moved, i);
        if (at.count < 2) continue;
        Role role = group->role;
        if (role == Role::kHatchEdgeEnd)
            role = edgeType == 3 ? Role::kWorldVector : Role::kOcsPoint;
        // A hatch's first point is its elevation; the others lie in its plane.
        if (kind == L"HATCH" && role == Role::kOcsPoint && !elevationSeen) {
            elevationSeen = true;
            role = Role::kOcsElevation;
        }
        AcGePoint3d point = at.point;
        switch (role) {
            case Role::kWorldPoint:
            case Role::kPlaneOrigin:
                point.transformBy(matrix);
                break;
            case Role::kScaleVector:
                point = AcGePoint3d::kOrigin + point.asVector() * matrix.scale();
                break;
            case Role::kWorldVector:
            case Role::kWorldDirection: {
                if (role == Role::kWorldDirection) frames[group->code] = point.asVector();
                AcGeVector3d vector = point.asVector();
                vector.transformBy(matrix);
                if (role == Role::kWorldDirection && !vector.isZeroLength()) vector.normalize();
                point = AcGePoint3d::kOrigin + vector;
                break;
            }
            case Role::kLength:
            case Role::kOcsAngle:
            case Role::kContentMatrix:
                break;
            case Role::kOcsPoint:
            case Role::kOcsElevation:
            case Role::kHatchEdgeEnd: {
                point = MovedInOcs(point, normal, matrix, movedNormal);
                if (role == Role::kOcsElevation) point.x = point.y = 0.0;
                break;
            }
        }
        const double values[3] = {point.x, point.y, point.z};
        for (int axis = 0; axis < at.count; ++axis) moved[i + axis].text = FormatReal(values[axis]);
        i += at.count - 1;
    }
    for (size_t i = 0; i + 2 < moved.size(); ++i)
        if (moved[i].code == 210) {
            moved[i].text = FormatReal(movedNormal.x);
            moved[i + 1].text = FormatReal(movedNormal.y);
            moved[i + 2].text = FormatReal(movedNormal.z);
            break;
        }
    if (layout->finish != nullptr) layout->finish(moved);
    groups = std::move(moved);
    return true;
}

}  // namespace platform::db
