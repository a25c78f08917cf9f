#include "platform/db/entities/imp/ForeignTransform.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/db/entities/Ocs.h"
#include "platform/db/ids/AcDb.h"

namespace platform::db {

namespace {

enum class Role {
    kWorldPoint,
    kWorldVector,
    // A unit vector: turned with the entity but kept of unit length.
    kWorldDirection,
    // A single length, scaled with the entity.
    kLength,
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
};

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
    // Polyface and polygon-mesh polylines: the header holds no point, the vertices are in the
    // world.
    {L"POLYLINE", Follows::kAny, {}},
    {L"VERTEX", Follows::kAny, {{10, Role::kWorldPoint}}},
    {L"SEQEND", Follows::kAny, {}},
};

bool IsMove(const AcGeMatrix3d& matrix) {
    return AcGeMatrix3d::translation(matrix.translation()).isEqualTo(matrix);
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

const Layout* LayoutOf(const std::wstring& kind) {
    const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                     [&](const Layout& l) { return kind == l.kind; });
    return layout != std::end(kLayouts) ? layout : nullptr;
}

// The role of the group with the code in the subclass the groups have reached.
const Group* GroupOf(const Layout& layout, int code, const std::string& subclass) {
    const auto group =
        std::find_if(layout.groups.begin(), layout.groups.end(), [&](const Group& g) {
            return g.code == code && (g.subclass == nullptr || subclass == g.subclass);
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
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].code == AcDb::kDxfSubclass) subclass = groups[i].text;
        const Group* group = GroupOf(*layout, groups[i].code, subclass);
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
    for (size_t i = 0; i < moved.size(); ++i) {
        if (moved[i].code == 72) {
            long long value = 0;
            ParseInteger(moved[i].text, value);
            edgeType = static_cast<int>(value);
        }
        if (moved[i].code == AcDb::kDxfSubclass) subclass = moved[i].text;
        const Group* group = GroupOf(*layout, moved[i].code, subclass);
        if (group == nullptr) continue;
        if (group->role == Role::kLength) {
            double length = 0;
            if (ParseReal(moved[i].text, length))
                moved[i].text = FormatReal(length * matrix.scale());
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
                point.transformBy(matrix);
                break;
            case Role::kWorldVector:
            case Role::kWorldDirection: {
                AcGeVector3d vector = point.asVector();
                vector.transformBy(matrix);
                if (role == Role::kWorldDirection && !vector.isZeroLength()) vector.normalize();
                point = AcGePoint3d::kOrigin + vector;
                break;
            }
            case Role::kLength:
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
    groups = std::move(moved);
    return true;
}

}  // namespace platform::db
