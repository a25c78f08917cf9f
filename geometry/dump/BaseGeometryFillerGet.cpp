// Reading dump records back into entities. Every record is checked whole before the entity
// is touched, so a false answer leaves the entity as it was.
#include <memory>

#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Ray2d.h"
#include "geometry/curves/Ray3d.h"
#include "geometry/dump/BaseGeometryFiller.h"
#include "geometry/dump/imp/DumpCurveItems.h"
#include "geometry/dump/imp/DumpItems.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

namespace {

using Vertices = std::vector<std::pair<CPoint2d, double>>;

// Stands in the type slot of a 3D polyline record that has no plan line; the mark count follows it
// directly, with no vertices between.
constexpr std::int32_t kNoPlanLine = -1;

// The record holds exactly these values, in this order.
template <class... Values>
bool readExactly(const CGeometryRecord* record, Values&... values) {
    if (record == nullptr) return false;
    DumpItemReader reader(record->items);
    // The fold takes the values from left to right and stops at the first mismatch, so earlier
    // variables may already be filled when the answer is false. Callers therefore pass locals. A
    // record of two 2D points read into one point fails at atEnd, since one item is left over.
    return (reader.take(values) && ...) && reader.atEnd();
}

// Reads a count and that many 3D points. takeCount holds the count against the items left before
// resize allocates: a count of 1000 with three items behind it is refused. The end of the record
// is not checked here; the caller does that.
bool readPoints3d(DumpItemReader& reader, std::vector<CPoint3d>& points) {
    std::size_t count = 0;
    if (!reader.takeCount(1, count)) return false;
    points.resize(count);
    for (CPoint3d& p : points) {
        if (!reader.take(p)) return false;
    }
    return true;
}

// The record holds a line's vertices and nothing else.
bool readWholeLine(const CGeometryRecord* record, bool withBulges, Vertices& vertices) {
    if (record == nullptr) return false;
    DumpItemReader reader(record->items);
    return ReadLineVertices(reader, withBulges, vertices) && reader.atEnd();
}

// Appends to whatever the line holds and recalculates once, after the last vertex. The callers
// have read all vertices by then, so no half-read list gets in.
void addVertices(ILineServices& line, const Vertices& vertices) {
    for (const auto& [point, bulge] : vertices) line.AddVertex(point, bulge, false);
    line.Recalc();
}

// The plan line of the type, or null for a record of a 3D polyline without one.
bool readPlanLine(DumpItemReader& reader, std::unique_ptr<ILineServices>& plan) {
    std::int32_t type = 0;
    if (!reader.take(type)) return false;
    // True with plan still null means that the record has no plan line, which the caller must tell
    // apart from false, a malformed record.
    if (type == kNoPlanLine) return true;
    if (type != ILineServices::kSegmentLine && type != ILineServices::kPolyline) return false;
    // Only a polyline's vertices carry bulges, so the type just read decides whether a vertex
    // takes two items or one.
    const bool withBulges = type == ILineServices::kPolyline;
    Vertices vertices;
    if (!ReadLineVertices(reader, withBulges, vertices)) return false;
    if (withBulges) {
        plan = std::make_unique<CPolyline>();
    } else {
        plan = std::make_unique<CSegmentLine2d>();
    }
    addVertices(*plan, vertices);
    return true;
}

}  // namespace

bool CBaseGeometryFiller::Get(int index, CCompositCurve3d& curve) const {
    const CGeometryRecord* record = recordOf(index, CGeometryRecord::kCompositCurve3d);
    return record != nullptr && ReadCompositeItems(record->items, curve);
}

bool CBaseGeometryFiller::Get(int index, CFourOrderCurve& curve) const {
    const CGeometryRecord* record = recordOf(index, KeGe::kFourOrderCurve);
    return record != nullptr && ReadPieceItems(record->items, curve);
}

bool CBaseGeometryFiller::Get(int index, CSegmentLine3d& line) const {
    const CGeometryRecord* record = recordOf(index, CGeometryRecord::kSegmentLine3d);
    if (record == nullptr) return false;
    DumpItemReader reader(record->items);
    std::vector<CPoint3d> points;
    // The points go to a local list and the whole record is checked before Append, the one step
    // that changes the line.
    if (!readPoints3d(reader, points) || !reader.atEnd()) return false;
    line.Append(points);
    return true;
}

// The items are the plan type, the plan's vertices if it has one, a mark count and the marks. Each
// mark is stored as a 2D point whose x and y become the two DistMark arguments: the items -1, 1,
// (0, 5) give no plan and the one mark DistMark(0, 5).
bool CBaseGeometryFiller::Get(int index, CPolyline3d& line) const {
    const CGeometryRecord* record = recordOf(index, CGeometryRecord::kPolyline3d);
    if (record == nullptr) return false;
    DumpItemReader reader(record->items);
    std::unique_ptr<ILineServices> plan;
    std::size_t count = 0;
    if (!readPlanLine(reader, plan) || !reader.takeCount(1, count)) return false;
    std::vector<DistMark> marks;
    marks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        CPoint2d mark;
        if (!reader.take(mark)) return false;
        marks.emplace_back(mark.x, mark.y);
    }
    if (!reader.atEnd()) return false;
    // Plan line and marks are set together, so that marks never land on a wrong line.
    if (plan) return line.Set(*plan, marks, CContext::gTol);
    // This overload replaces the line's content instead of extending it, so the line is emptied
    // before Append.
    line.Clear();
    line.Append(marks);
    return true;
}

// Uses the same layout reader as an arc inside a composite curve, so a change to that layout
// affects both.
bool CBaseGeometryFiller::Get(int index, CCircArc3d& arc) const {
    const CGeometryRecord* record = recordOf(index, KeGe::kCircArc3d);
    return record != nullptr && ReadPieceItems(record->items, arc);
}

bool CBaseGeometryFiller::Get(int index, CLineSegment3d& segment) const {
    const CGeometryRecord* record = recordOf(index, KeGe::kLineSeg3d);
    return record != nullptr && ReadPieceItems(record->items, segment);
}

bool CBaseGeometryFiller::Get(int index, CRay3d& ray) const {
    CPoint3d origin;
    CVector3d direction;
    // Points and vectors have different item codes, so a record with two points is refused here
    // although both types hold three numbers.
    if (!readExactly(recordOf(index, KeGe::kRay3d), origin, direction)) return false;
    ray.set(origin, direction);
    return true;
}

// A line has the same items as a ray, a point and a vector; only the record kind keeps the two
// apart.
bool CBaseGeometryFiller::Get(int index, CLine3d& line) const {
    CPoint3d point;
    CVector3d direction;
    if (!readExactly(recordOf(index, KeGe::kLine3d), point, direction)) return false;
    line.set(point, direction);
    return true;
}

bool CBaseGeometryFiller::Get(int index, CPolyline& line) const {
    Vertices vertices;
    if (!readWholeLine(recordOf(index, CGeometryRecord::kPolyline), true, vertices)) return false;
    addVertices(line, vertices);
    return true;
}

bool CBaseGeometryFiller::Get(int index, CSegmentLine2d& line) const {
    Vertices vertices;
    if (!readWholeLine(recordOf(index, CGeometryRecord::kSegmentLine2d), false, vertices)) {
        return false;
    }
    // The second value of each pair stays 0 for a record without bulges and is ignored.
    for (const auto& vertex : vertices) line.Append(vertex.first);
    return true;
}

bool CBaseGeometryFiller::Get(int index, CCircArc2d& arc) const {
    CPoint2d centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    CVector2d refVec;
    bool clockWise = false;
    // Radius and both angles are reals in a row, so the code check cannot notice a swap; the order
    // of the arguments alone gives them their meaning.
    if (!readExactly(recordOf(index, KeGe::kCircArc2d), centre, radius, startAngle, endAngle,
                     refVec, clockWise)) {
        return false;
    }
    arc.set(centre, radius, startAngle, endAngle, refVec, clockWise);
    return true;
}

bool CBaseGeometryFiller::Get(int index, CLineSegment2d& segment) const {
    CPoint2d start;
    CPoint2d end;
    if (!readExactly(recordOf(index, KeGe::kLineSeg2d), start, end)) return false;
    segment.set(start, end);
    return true;
}

bool CBaseGeometryFiller::Get(int index, CRay2d& ray) const {
    CPoint2d origin;
    CVector2d direction;
    if (!readExactly(recordOf(index, KeGe::kRay2d), origin, direction)) return false;
    ray.set(origin, direction);
    return true;
}

bool CBaseGeometryFiller::Get(int index, CLine2d& line) const {
    CPoint2d point;
    CVector2d direction;
    if (!readExactly(recordOf(index, KeGe::kLine2d), point, direction)) return false;
    line.set(point, direction);
    return true;
}

bool CBaseGeometryFiller::Get(int index, CPoint3d& point) const {
    CPoint3d stored;
    if (!readExactly(recordOf(index, CGeometryRecord::kPoint3d), stored)) return false;
    point = stored;
    return true;
}

bool CBaseGeometryFiller::Get(int index, CPoint2d& point) const {
    CPoint2d stored;
    if (!readExactly(recordOf(index, CGeometryRecord::kPoint2d), stored)) return false;
    point = stored;
    return true;
}

}  // namespace kest::geometry
