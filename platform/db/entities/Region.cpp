/*
 * Makes plane regions from closed curves and answers for their area, extents, movement and filing.
 * A region's shape comes either from its own outline, normal and elevation, or from modeler data
 * held in the file's store, which is read on first need and cached. The accessors outline(),
 * normal() and elevation() choose between the two, so geometry code goes through them, while
 * filing works on the raw fields. The cache must be dropped whenever the region is moved or read
 * again. On writing DXF, kept modeler data goes out as it was read, and only a region without any
 * has it made from the outline.
 */
#include "platform/db/entities/Region.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/imp/FacetedBodySat.h"
#include "platform/db/entities/imp/ModelerBinary.h"
#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/entities/imp/ModelerRecords.h"
#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/entities/imp/RegionSat.h"
#include "platform/db/entities/imp/StoredDataMove.h"
#include "platform/db/filing/imp/DxfSubclasses.h"

using platform::db::PlanSegment;

ACDB_DEFINE_CLASS(AcDbRegion, AcDbEntity, L"REGION")

namespace {

bool IsEnd(const PlanSegment& piece, const AcGePoint2d& point) {
    // Points compare within the general tolerance, so an end computed by intersection still
    // matches the stored one.
    return point == piece.line().startPoint() || point == piece.line().endPoint();
}

// Two segments of one outline share nothing but vertices of both.
bool MeetOnlyAtJoints(const PlanSegment& a, const PlanSegment& b) {
    if (!a.isArc() && !b.isArc()) {
        AcGeLinearEnt2d* common = nullptr;
        // Collinear lines are tested apart from crossings. The common part comes back as a new
        // object that the caller must delete, hence the unique_ptr. Lines that merely touch share
        // a part whose two ends coincide, and these go on to the joint test below.
        if (a.line().overlap(b.line(), common)) {
            const std::unique_ptr<AcGeLinearEnt2d> owned(common);
            AcGePoint2d from, to;
            if (!common->hasStartPoint(from) || !common->hasEndPoint(to) || from != to)
                return false;
        }
    }
    AcGePoint2d found[2];
    const int count = platform::db::MeetSegments(a, b, found);
    // A meeting point must be an end of both segments. A corner that touches the middle of another
    // segment therefore fails, just as a crossing does.
    for (int i = 0; i < count; ++i)
        if (!IsEnd(a, found[i]) || !IsEnd(b, found[i])) return false;
    return true;
}

// Tests every pair once, so the cost grows with the square of the number of segments.
bool IsSimple(const std::vector<PlanSegment>& outline) {
    for (size_t i = 0; i < outline.size(); ++i)
        for (size_t j = i + 1; j < outline.size(); ++j)
            if (!MeetOnlyAtJoints(outline[i], outline[j])) return false;
    return true;
}

// The shoelace sum over the chords plus the circular segments of the arcs.
double SignedArea(const std::vector<PlanSegment>& outline) {
    // For a circle of radius 1 made of two half circles the chord terms cancel, and each cap is
    // (pi - sin pi) / 2 = pi / 2, which sums to pi. The result is positive for a counterclockwise
    // outline.
    double area = 0.0;
    for (const PlanSegment& piece : outline) {
        const AcGePoint2d a = piece.line().startPoint();
        const AcGePoint2d b = piece.line().endPoint();
        area += (a.x * b.y - b.x * a.y) / 2.0;
        if (!piece.isArc()) continue;
        const AcGeCircArc2d& arc = piece.arc();
        const double sweep = arc.endAng() - arc.startAng();
        const double cap = arc.radius() * arc.radius() * (sweep - std::sin(sweep)) / 2.0;
        // A clockwise arc bulges to the other side of its chord, so its cap is taken away.
        area += arc.isClockWise() ? -cap : cap;
    }
    return area;
}

// The outline, run the other way round where it runs clockwise.
std::vector<PlanSegment> CounterClockwise(const std::vector<PlanSegment>& outline) {
    if (SignedArea(outline) >= 0.0) return outline;
    std::vector<PlanSegment> reversed;
    // Turning the run round takes three changes together: the order of the pieces, the ends of
    // each piece and the sign of its bulge. With the old sign the arcs would bend to the wrong
    // side.
    for (auto piece = outline.rbegin(); piece != outline.rend(); ++piece)
        reversed.emplace_back(piece->line().endPoint(), piece->line().startPoint(),
                              -piece->bulge());
    return reversed;
}

}  // namespace

// A region of the outline in the plane of the normal; null when the outline encloses no area
// or crosses itself.
std::unique_ptr<AcDbRegion> AcDbRegion::madeOf(std::vector<PlanSegment> outline,
                                               const AcGeVector3d& normal, double elevation,
                                               const AcDbEntity& from) {
    const double area = std::fabs(SignedArea(outline));
    // The area limit grows with the size of the outline: for an area of 10,000 the scale is 100,
    // and below 1 it stays at 1.
    const double scale = std::max(1.0, std::sqrt(area));
    // Two segments are enough, as in a circle made of two arcs. The pairwise test comes last
    // because it costs the most.
    if (outline.size() < 2 || area <= AcGeContext::gTol.equalPoint() * scale || !IsSimple(outline))
        return nullptr;
    auto region = std::make_unique<AcDbRegion>();
    // The outline is kept in the direction it came in, clockwise or not; it is turned only when
    // modeler data is made from it.
    region->m_outline = std::move(outline);
    region->m_normal = normal;
    region->m_elevation = elevation;
    region->setPropertiesFrom(&from);
    return region;
}

namespace {

std::vector<PlanSegment> PolylineOutline(const AcDbPolyline& polyline) {
    std::vector<PlanSegment> outline;
    for (unsigned int v = 0; v < polyline.numVerts(); ++v) {
        AcGePoint2d from, to;
        double bulge = 0.0;
        polyline.getPointAt(v, from);
        // The remainder joins the last vertex back to the first. Where the last vertex repeats the
        // first, that closing piece has no length and is dropped below.
        polyline.getPointAt((v + 1) % polyline.numVerts(), to);
        polyline.getBulgeAt(v, bulge);
        PlanSegment piece(from, to, bulge);
        if (piece.length() > 0.0) outline.push_back(piece);
    }
    return outline;
}

// Two half circles, from the end of the plane's X axis round.
std::vector<PlanSegment> CircleOutline(const AcDbCircle& circle) {
    // The centre is a world point, while the outline lives in the circle's plane, so it is
    // converted before the radius is added.
    const AcGePoint3d center = platform::db::WcsToOcs(circle.center(), circle.normal());
    const AcGePoint2d east(center.x + circle.radius(), center.y);
    const AcGePoint2d west(center.x - circle.radius(), center.y);
    // The bulge is the tangent of a quarter of the swept angle: for 180 degrees, tan 45 = 1.
    return {PlanSegment(east, west, 1.0), PlanSegment(west, east, 1.0)};
}

// The corners of the closed chain the first line starts, each line used once; empty when the
// chain does not close.
std::vector<AcGePoint3d> ChainFrom(std::vector<const AcDbLine*>& lines) {
    // The list must not be empty. Lines used are erased from the caller's list, which is how
    // createFromCurves moves on to the next chain, and each pass of the loop erases one, so the
    // search ends.
    std::vector<AcGePoint3d> corners = {lines.front()->startPoint()};
    AcGePoint3d end = lines.front()->endPoint();
    lines.erase(lines.begin());
    while (!end.isEqualTo(corners.front())) {
        const auto next = std::find_if(lines.begin(), lines.end(), [&](const AcDbLine* line) {
            return line->startPoint().isEqualTo(end) || line->endPoint().isEqualTo(end);
        });
        // An open chain gives no corners; ChainNormal then returns a zero vector, and the caller
        // refuses the input.
        if (next == lines.end()) return {};
        corners.push_back(end);
        // Lines may be drawn in either direction, so the walk continues from whichever end is not
        // the one just reached.
        end = (*next)->startPoint().isEqualTo(end) ? (*next)->endPoint() : (*next)->startPoint();
        lines.erase(next);
    }
    return corners;
}

// Newell's normal of the corners, turned towards the Z axis; null for no plane.
AcGeVector3d ChainNormal(const std::vector<AcGePoint3d>& corners) {
    // For the unit square (0,0), (1,0), (1,1), (0,1) at height 0 the z terms are 0, 0, 2 and 0: a
    // vector along Z of twice the area. Summing over all corners copes with collinear neighbours,
    // where a cross product of two edges could vanish.
    AcGeVector3d normal(0, 0, 0);
    for (size_t i = 0; i < corners.size(); ++i) {
        const AcGePoint3d& a = corners[i];
        const AcGePoint3d& b = corners[(i + 1) % corners.size()];
        normal += AcGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                               (a.x - b.x) * (a.y + b.y));
    }
    if (normal.isZeroLength()) return normal;
    normal.normalize();
    // A level plane gets +Z whichever way the lines run. For an upright plane the sign of y
    // decides, then that of x, so the direction of drawing does not affect the normal.
    const bool away = normal.z < 0.0 ||
                      (normal.z == 0.0 && (normal.y < 0.0 || (normal.y == 0.0 && normal.x < 0.0)));
    return away ? -normal : normal;
}

}  // namespace

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments,
                                               AcDbVoidPtrArray& regions) {
    // Finished regions wait here until all the input has passed: an error at any point returns
    // with the caller's array untouched, and the unique_ptrs delete what was made.
    std::vector<std::unique_ptr<AcDbRegion>> made;
    std::vector<const AcDbLine*> lines;
    for (int i = 0; i < curveSegments.length(); ++i) {
        const auto* object = static_cast<const AcRxObject*>(curveSegments[i]);
        std::unique_ptr<AcDbRegion> region;
        if (const auto* line = AcDbLine::cast(object)) {
            // Single lines enclose nothing by themselves; they are gathered and chained once the
            // other curves are done, so their regions come last in the result.
            lines.push_back(line);
            continue;
        }
        if (const auto* polyline = AcDbPolyline::cast(object)) {
            if (!polyline->isClosed()) return Acad::eInvalidInput;
            region = madeOf(PolylineOutline(*polyline), polyline->normal(), polyline->elevation(),
                            *polyline);
        } else if (const auto* circle = AcDbCircle::cast(object);
                   circle != nullptr && AcDbArc::cast(object) == nullptr) {
            region = madeOf(CircleOutline(*circle), circle->normal(),
                            platform::db::WcsToOcs(circle->center(), circle->normal()).z, *circle);
        } else {
            // Arcs end up here too, kept out of the circle case by the test above, and so does
            // every other kind of curve.
            return Acad::eNotImplementedYet;
        }
        if (region == nullptr) return Acad::eInvalidInput;
        made.push_back(std::move(region));
    }
    while (!lines.empty()) {
        // The reference is to the line itself, not to its place in the list, so it stays good
        // after ChainFrom has erased that entry. The region takes its properties from this line.
        const AcDbLine& first = *lines.front();
        const std::vector<AcGePoint3d> corners = ChainFrom(lines);
        const AcGeVector3d normal = ChainNormal(corners);
        if (corners.size() < 3 || normal.isZeroLength()) return Acad::eInvalidInput;
        std::vector<PlanSegment> outline;
        const double elevation = platform::db::WcsToOcs(corners.front(), normal).z;
        for (size_t c = 0; c < corners.size(); ++c) {
            const AcGePoint3d from = platform::db::WcsToOcs(corners[c], normal);
            const AcGePoint3d to =
                platform::db::WcsToOcs(corners[(c + 1) % corners.size()], normal);
            // The normal is an average for corners that are not in one plane, so each corner's
            // height is checked against the first.
            if (std::fabs(from.z - elevation) > AcGeContext::gTol.equalPoint())
                return Acad::eInvalidInput;
            outline.emplace_back(AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y), 0.0);
        }
        std::unique_ptr<AcDbRegion> region = madeOf(std::move(outline), normal, elevation, first);
        if (region == nullptr) return Acad::eInvalidInput;
        made.push_back(std::move(region));
    }
    // Ownership passes to the caller here, after the last step that can refuse the input.
    for (auto& region : made) regions.append(region.release());
    return Acad::eOk;
}

const platform::db::ModelerOutline* AcDbRegion::storedOutline() const {
    // An outline of the region's own takes precedence, and without modeler data there is nothing
    // to look up in the store.
    if (!m_outline.empty() || m_modelerData.empty()) return nullptr;
    // The cache has three states: unset means not tried yet, set but empty means the data gave no
    // outline, and otherwise it holds the outline. The middle state keeps unreadable data from
    // being parsed on every call.
    if (!m_storedOutline) {
        const std::optional<std::string> bytes = m_stored.heldBytes(*this);
        // Not kept before the store is read with the rest of the file.
        if (!bytes) return nullptr;
        const std::optional<std::string> text = platform::db::SatOfModelerBinary(*bytes);
        std::optional<platform::db::ModelerOutline> read =
            text ? platform::db::OutlineOfModelerText(*text) : std::nullopt;
        // The stored bytes stay as they were read, so the move recorded beside them has to be
        // applied to what they give.
        if (read) *read = platform::db::MovedOutline(*read, m_stored.move());
        m_storedOutline = std::move(read);
    }
    return m_storedOutline->has_value() ? &**m_storedOutline : nullptr;
}

// The reference points into the cache or the field, so it must not be held across a move or
// another read of the region.
const std::vector<PlanSegment>& AcDbRegion::outline() const {
    const platform::db::ModelerOutline* stored = storedOutline();
    return stored != nullptr ? stored->outline : m_outline;
}

AcGeVector3d AcDbRegion::normal() const {
    const platform::db::ModelerOutline* stored = storedOutline();
    return stored != nullptr ? stored->normal : m_normal;
}

double AcDbRegion::elevation() const {
    const platform::db::ModelerOutline* stored = storedOutline();
    return stored != nullptr ? stored->elevation : m_elevation;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
    // The sign tells only the direction of the outline, so it is dropped.
    area = std::fabs(SignedArea(outline()));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    const std::vector<PlanSegment>& pieces = outline();
    if (pieces.empty()) return Acad::eInvalidExtents;
    // Taken through the accessors, so that plane and height come from the same source as the
    // pieces.
    const AcGeVector3d plane = normal();
    const double height = elevation();
    for (const PlanSegment& piece : pieces)
        for (const AcGePoint2d& point : piece.boundingPoints())
            extents.addPoint(platform::db::OcsToWcs(AcGePoint3d(point.x, point.y, height), plane));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& matrix) {
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    // The cached outline has the earlier move worked in; the next question builds it again with
    // the new one.
    m_storedOutline.reset();
    // An answer here means the stored data has dealt with the move, whether it worked or not; the
    // fields are changed only when there is none.
    if (const std::optional<Acad::ErrorStatus> stored = m_stored.transformBy(*this, matrix))
        return *stored;
    // Works on a copy, so that data which cannot be transformed leaves both the text and the
    // outline as they were.
    platform::db::DxfPairs data = m_modelerData;
    std::wstring why;
    if (!platform::db::TransformModelerData(data, matrix, why)) return Acad::eNotApplicable;
    platform::db::ModelerOutline moved =
        platform::db::MovedOutline({m_outline, m_normal, m_elevation}, matrix);
    m_outline = std::move(moved.outline);
    m_normal = moved.normal;
    m_elevation = moved.elevation;
    m_modelerData = std::move(data);
    return Acad::eOk;
}

// Writes the fields themselves, not the accessors: a region whose shape lies in the store has a
// count of 0 here, and its stored data follows at the end.
Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_elevation);
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_outline.size()));
    for (const PlanSegment& piece : m_outline) {
        filer->writePoint2d(piece.line().startPoint());
        filer->writePoint2d(piece.line().endPoint());
        double bulge = 0.0;
        if (piece.isArc()) {
            const AcGeCircArc2d& arc = piece.arc();
            // Turns the arc back into a bulge: a half circle gives tan(pi / 4) = 1, a quarter
            // circle tan(pi / 8), about 0.414, negative when clockwise. dwgInFields rebuilds the
            // piece from its ends and this value.
            bulge = std::tan((arc.endAng() - arc.startAng()) / 4.0);
            if (arc.isClockWise()) bulge = -bulge;
        }
        filer->writeDouble(bulge);
    }
    platform::db::WritePairs(filer, m_modelerData);
    m_stored.write(filer, *this, !m_modelerData.empty());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    m_storedOutline.reset();
    filer->readVector3d(&m_normal);
    filer->readDouble(&m_elevation);
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_outline.clear();
    // The filer's status is checked on each pass, so a failed read stops the loop whatever the
    // count says.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint2d from, to;
        double bulge = 0.0;
        filer->readPoint2d(&from);
        filer->readPoint2d(&to);
        filer->readDouble(&bulge);
        m_outline.emplace_back(from, to, bulge);
    }
    platform::db::ReadPairs(filer, m_modelerData);
    m_stored.read(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dxfInFields(AcDbDxfFiler* filer) {
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    // Everything from an earlier read is cleared first, the cache included, or old geometry could
    // answer for the new data.
    m_modelerData.clear();
    m_stored.clear();
    m_storedOutline.reset();
    platform::db::KeepRemaining(filer, m_modelerData);
    std::optional<platform::db::ModelerOutline> read =
        platform::db::OutlineOfModelerData(m_modelerData);
    // Data that gives no outline leaves the fields at their defaults, but the groups stay in
    // m_modelerData and can be written out again.
    m_outline = read ? std::move(read->outline) : std::vector<PlanSegment>();
    m_normal = read ? read->normal : AcGeVector3d::kZAxis;
    m_elevation = read ? read->elevation : 0.0;
    return es == Acad::eOk ? filer->filerStatus() : es;
}

// True for text that yields neither an outline nor facets. No binary form can be made from it, so
// dxfOutFields leaves such text in the entity in every version.
bool AcDbRegion::keepsTextOnly() const {
    return m_outline.empty() && !platform::db::ModelerText(m_modelerData).empty() &&
           !platform::db::FacetsOfModelerData(m_modelerData);
}

// A region read as text goes to the store of a later version as one made here, by its outline
// or, for one of plane polygons, as a faceted body.
std::string AcDbRegion::madeModelerBinary(const std::string& date) const {
    // Data already carried comes before anything newly made. Next comes the outline, turned
    // counterclockwise, and then the facets; an empty string means nothing could be made.
    if (carriesStoreData()) return m_stored.carried();
    if (!m_outline.empty())
        return platform::db::RegionSab(CounterClockwise(m_outline), m_normal, m_elevation, date);
    if (platform::db::ModelerText(m_modelerData).empty()) return {};
    const std::optional<platform::db::FacetedBody> facets =
        platform::db::FacetsOfModelerData(m_modelerData);
    return facets ? platform::db::SabOf(platform::db::FacetedBodyRecords(*facets), date)
                  : std::string();
}

// A region made in the drawing has no data of the modeler yet: it is made from the outline,
// as SAT text in the versions that hold it in the entity; later ones name no history (290)
// and a null identity here, and hold the data in the file's store.
Acad::ErrorStatus AcDbRegion::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    const AcDb::AcDbDwgVersion version = platform::db::WrittenVersion(filer);
    // Groups that were read go out again rather than being made anew, even when an outline is
    // known. A region with neither also takes this branch and has no groups to put.
    if (!m_modelerData.empty() || m_outline.empty()) {
        // The text is taken out of the entity only for versions that keep it in the store, and
        // only if madeModelerBinary can build a form of it.
        const bool toStore = version >= AcDb::kDHL_1027 &&
                             !platform::db::ModelerText(m_modelerData).empty() && !keepsTextOnly();
        platform::db::PutPairs(
            filer, toStore ? platform::db::WithoutModelerText(m_modelerData) : m_modelerData);
        return filer->filerStatus();
    }
    // Versions before this one get the common entity data alone.
    if (version < AcDb::kDHL_1015) return filer->filerStatus();
    filer->writeString(AcDb::kDxfSubclass, L"AcDbModelerGeometry");
    filer->writeInt16(AcDb::kDxfInt16, 1);
    if (version >= AcDb::kDHL_1027) {
        platform::db::WriteModelerStoreMark(filer);
        return filer->filerStatus();
    }
    platform::db::PutPairs(filer, platform::db::ModelerGroups(platform::db::RegionSat(
                                      CounterClockwise(m_outline), m_normal, m_elevation)));
    return filer->filerStatus();
}
