/*
 * Turns each geometry entity into a record, a kind number with a flat list of typed items, and
 * appends it to one list. The position in that list is the index used by GetKind and recordOf, so
 * it follows the order of the Add calls. Items carry no names: their order within a kind is the
 * format, and whatever reads a record back has to take them in the same order.
 */
#include "geometry/dump/BaseGeometryFiller.h"

#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Ray2d.h"
#include "geometry/curves/Ray3d.h"
#include "geometry/dump/imp/DumpCurveItems.h"
#include "geometry/dump/imp/DumpItems.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

namespace {

using Items = std::vector<CGeometryItem>;

// The plan-line type written for a 3D polyline without a plan line.
constexpr std::int32_t kNoPlanLine = -1;

// Builds the items of a fixed-size record, one per argument. The fold over the comma operator runs
// from left to right, so the items stand in argument order, and the type of each argument selects
// how its item is constructed.
template <class... Values>
Items itemsOf(const Values&... values) {
    Items items;
    items.reserve(sizeof...(values));
    (items.emplace_back(values), ...);
    return items;
}

void appendPoints(const std::vector<CPoint3d>& points, Items& items) {
    // The count goes first so that a reader knows where the list ends: three points make four
    // items.
    items.emplace_back(static_cast<std::int32_t>(points.size()));
    for (const CPoint3d& p : points) items.emplace_back(p);
}

}  // namespace

bool CBaseGeometryFiller::append(std::int32_t kind, Items items) {
    // The items arrive by value and are moved into the record, so a caller that passes a temporary
    // or uses std::move hands over its list without copying the elements.
    m_records.push_back(CGeometryRecord{kind, std::move(items)});
    return true;
}

bool CBaseGeometryFiller::Add(const CCompositCurve3d& curve) {
    return append(CGeometryRecord::kCompositCurve3d, CompositeItems(curve));
}

bool CBaseGeometryFiller::Add(const CFourOrderCurve& curve) {
    return append(KeGe::kFourOrderCurve, PieceItems(curve));
}

bool CBaseGeometryFiller::Add(const CSegmentLine3d& line) {
    Items items;
    appendPoints(line.GetPoints(), items);
    return append(CGeometryRecord::kSegmentLine3d, std::move(items));
}

// Writes the plan line's type, its vertices if it has a type handled here, the number of distance
// marks and then the marks. Without a plan line and with two marks the items are -1, 2 and two
// pairs.
bool CBaseGeometryFiller::Add(const CPolyline3d& line) {
    Items items;
    const ILineServices* plan = line.GetPoly();
    const std::int32_t type = plan != nullptr ? plan->GetType() : kNoPlanLine;
    items.emplace_back(type);
    // Any other plan type is recorded by its number alone, with no vertices after it, so a reader
    // must look at the type before expecting them.
    if (type == ILineServices::kSegmentLine || type == ILineServices::kPolyline) {
        // The flag is true for a polyline and false for a segment line, as in the Add functions of
        // those two kinds.
        WriteLineVertices(*plan, type == ILineServices::kPolyline, items);
    }
    const std::vector<DistMark>& marks = line.GetDistMarkVec();
    items.emplace_back(static_cast<std::int32_t>(marks.size()));
    // The 2D point serves merely as a pair here: x holds the distance and y the value.
    for (const DistMark& mark : marks) items.emplace_back(CPoint2d(mark.dist, mark.value));
    return append(CGeometryRecord::kPolyline3d, std::move(items));
}

bool CBaseGeometryFiller::Add(const CCircArc3d& arc) {
    return append(KeGe::kCircArc3d, PieceItems(arc));
}

bool CBaseGeometryFiller::Add(const CLineSegment3d& segment) {
    return append(KeGe::kLineSeg3d, PieceItems(segment));
}

bool CBaseGeometryFiller::Add(const CRay3d& ray) {
    return append(KeGe::kRay3d, itemsOf(ray.pointOnLine(), ray.direction()));
}

bool CBaseGeometryFiller::Add(const CLine3d& line) {
    return append(KeGe::kLine3d, itemsOf(line.pointOnLine(), line.direction()));
}

bool CBaseGeometryFiller::Add(const CPolyline& line) {
    Items items;
    WriteLineVertices(line, true, items);
    return append(CGeometryRecord::kPolyline, std::move(items));
}

bool CBaseGeometryFiller::Add(const CSegmentLine2d& line) {
    Items items;
    WriteLineVertices(line, false, items);
    return append(CGeometryRecord::kSegmentLine2d, std::move(items));
}

bool CBaseGeometryFiller::Add(const CCircArc2d& arc) {
    // Six items: centre, radius, both angles, the reference vector the arc supplies, and the sense
    // of rotation.
    return append(KeGe::kCircArc2d, itemsOf(arc.center(), arc.radius(), arc.startAng(),
                                            arc.endAng(), arc.refVec(), arc.isClockWise()));
}

bool CBaseGeometryFiller::Add(const CLineSegment2d& segment) {
    return append(KeGe::kLineSeg2d, itemsOf(segment.startPointRef(), segment.endPointRef()));
}

bool CBaseGeometryFiller::Add(const CRay2d& ray) {
    return append(KeGe::kRay2d, itemsOf(ray.pointOnLine(), ray.direction()));
}

bool CBaseGeometryFiller::Add(const CLine2d& line) {
    return append(KeGe::kLine2d, itemsOf(line.pointOnLine(), line.direction()));
}

bool CBaseGeometryFiller::Add(const CPoint3d& point) {
    return append(CGeometryRecord::kPoint3d, itemsOf(point));
}

bool CBaseGeometryFiller::Add(const CPoint2d& point) {
    return append(CGeometryRecord::kPoint2d, itemsOf(point));
}

int CBaseGeometryFiller::GetCount() const { return static_cast<int>(m_records.size()); }

int CBaseGeometryFiller::GetKind(int index) const {
    // An index out of range also answers kPoint2d, so a caller has to compare the index with
    // GetCount to tell this from a real 2D point.
    if (index < 0 || index >= GetCount()) return CGeometryRecord::kPoint2d;
    return m_records[index].kind;
}

const CGeometryRecord* CBaseGeometryFiller::recordOf(int index, std::int32_t kind) const {
    // The range is tested before the element is read. The pointer returned refers into m_records,
    // and a later append may reallocate the list and leave it dangling, so it should not be kept
    // across an Add.
    if (index < 0 || index >= GetCount() || m_records[index].kind != kind) return nullptr;
    return &m_records[index];
}

}  // namespace kest::geometry
