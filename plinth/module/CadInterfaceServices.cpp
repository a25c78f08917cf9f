// The CAD kernel's answers the geometry library asks the hook for: arcs through three
// points, their intersections and transformations, plan projections and plane crossings.

#include <cmath>
#include <numbers>

#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "platform/ge/CircArc3d.h"
#include "platform/ge/Matrix3d.h"
#include "plinth/module/ArcPlanProjection.h"
#include "plinth/module/CadInterfaceImpl.h"
#include "plinth/module/GeConversions.h"

namespace kest {
namespace {

using cad::ToAcGe;
using cad::ToKest;
using geometry::CPoint2d;
using geometry::CPoint3d;
using geometry::CVector2d;
using geometry::CVector3d;

// One full turn in radians, the end angle FullCircleOf gives the kernel.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Fits the arc that starts at `start`, passes through `onArc` and finishes at `end`. Three points
// on one straight line, such as (0,0,0), (1,0,0), (2,0,0), have no circle, and the kernel reports
// that through its error code. On false the arc holds nothing usable, so callers leave before
// reading it.
bool ArcThrough(const CPoint3d& start, const CPoint3d& onArc, const CPoint3d& end,
                AcGeCircArc3d& arc) {
    AcGe::ErrorCondition error = AcGe::kOk;
    arc.set(ToAcGe(start), ToAcGe(onArc), ToAcGe(end), error);
    return error == AcGe::kOk;
}

// Closes an arc to its whole circle, keeping centre, normal, reference vector and radius. The
// intersection methods cross this circle first and let AppendOnArcs apply the arc's ends
// afterwards, so the angular limits are decided in one place.
AcGeCircArc3d FullCircleOf(const AcGeCircArc3d& arc) {
    return AcGeCircArc3d(arc.center(), arc.normal(), arc.refVec(), arc.radius(), 0.0, kTwoPi);
}

// Rebuilds a kernel arc from the loose fields the geometry library passes. The angles are radians
// measured from refVec, so they are meaningful only together with that vector and the normal.
AcGeCircArc3d ArcOfFields(const CPoint3d& centre, const CVector3d& normal, const CVector3d& refVec,
                          double radius, double startAngle, double endAngle) {
    return AcGeCircArc3d(ToAcGe(centre), ToAcGe(normal), ToAcGe(refVec), radius, startAngle,
                         endAngle);
}

// Appends the crossings that lie on every given arc; the count is how many were appended.
template <class... Arcs>
bool AppendOnArcs(int found, const AcGePoint3d& first, const AcGePoint3d& second, int& count,
                  std::vector<CPoint3d>& points, const Arcs&... arcs) {
    // The count starts afresh on each call, but `points` is not cleared: new crossings go behind
    // whatever the caller already collected.
    count = 0;
    for (const AcGePoint3d* point : {&first, &second}) {
        // Stops after the number of points the kernel really filled in. With found = 1 the first
        // pass sees 1 and lowers it to 0, and the second pass breaks, so the unset second point is
        // never tested.
        if (found-- <= 0) break;
        // The fold demands that the point lie on each arc passed in. With found = 2, the first
        // point on the arc and the second on the rest of its circle, one point is appended and
        // count ends at 1.
        if ((arcs.isOn(*point) && ...)) {
            points.push_back(ToKest(*point));
            ++count;
        }
    }
    // A circle that was crossed only outside the arc gives false, just like one that was not
    // crossed.
    return count != 0;
}

}  // namespace

bool CCADInterfaceImpl::IntersectArc3PWithLine(const CPoint3d& start, const CPoint3d& middle,
                                               const CPoint3d& end,
                                               const geometry::CLineSegment3d& line, int& count,
                                               std::vector<CPoint3d>& points) {
    // Set before the early returns, so a caller reads 0 after a failure as well.
    count = 0;
    AcGeCircArc3d arc;
    if (!ArcThrough(start, middle, end, arc)) return false;
    // The segment only carries the line's point and direction: the whole line counts.
    const AcGeLine3d carrier(ToAcGe(line.startPoint()),
                             ToAcGe(line.endPoint()) - ToAcGe(line.startPoint()));
    AcGePoint3d first;
    AcGePoint3d second;
    int found = 0;
    // Crosses the whole circle with the endless line; only the next step brings the arc's ends in.
    if (!FullCircleOf(arc).intersectWith(carrier, found, first, second)) return false;
    return AppendOnArcs(found, first, second, count, points, arc);
}

// Unlike IntersectArc3PWithLine, this respects the ends of the straight part too: the kernel
// limits crossings to the bounded segment, and AppendOnArcs then limits them to the arc.
bool CCADInterfaceImpl::IntersectArcWithSegment(const geometry::CCircArc3d& arc,
                                                const geometry::CLineSegment3d& segment, int& count,
                                                std::vector<CPoint3d>& points) {
    count = 0;
    AcGeCircArc3d onArc;
    if (!ArcThrough(arc.start(), arc.middle(), arc.finish(), onArc)) return false;
    const AcGeLineSeg3d bounded(ToAcGe(segment.startPoint()), ToAcGe(segment.endPoint()));
    AcGePoint3d first;
    AcGePoint3d second;
    int found = 0;
    if (!FullCircleOf(onArc).intersectWith(bounded, found, first, second)) return false;
    return AppendOnArcs(found, first, second, count, points, onArc);
}

bool CCADInterfaceImpl::IntersectArcWithArc(const geometry::CCircArc3d& first,
                                            const geometry::CCircArc3d& second, int& count,
                                            std::vector<CPoint3d>& points) {
    count = 0;
    AcGeCircArc3d arc1;
    AcGeCircArc3d arc2;
    if (!ArcThrough(first.start(), first.middle(), first.finish(), arc1) ||
        !ArcThrough(second.start(), second.middle(), second.finish(), arc2))
        return false;
    // The loosened tolerance serves only the crossing of the two circles, where near-tangent or
    // slightly out-of-plane circles may still meet. AppendOnArcs calls isOn without it.
    AcGeTol loose;
    loose.setEqualPoint(0.01);
    loose.setEqualVector(0.01);
    AcGePoint3d p1;
    AcGePoint3d p2;
    int found = 0;
    if (!FullCircleOf(arc1).intersectWith(FullCircleOf(arc2), found, p1, p2, loose)) return false;
    // Both arcs are passed, so a crossing of the circles counts only where the two arcs themselves
    // run.
    return AppendOnArcs(found, p1, p2, count, points, arc1, arc2);
}

// Builds the matrix that carries the first coordinate system onto the second. With equal axes and
// origins (0,0,0) and (5,0,0) it is a plain shift by 5 along x. The axes are not checked, and the
// return value is true for any input.
bool CCADInterfaceImpl::AlignCoordSys(CMatrix3d& matrix, const CPoint3d& fromOrigin,
                                      const CVector3d& fromXAxis, const CVector3d& fromYAxis,
                                      const CVector3d& fromZAxis, const CPoint3d& toOrigin,
                                      const CVector3d& toXAxis, const CVector3d& toYAxis,
                                      const CVector3d& toZAxis) {
    AcGeMatrix3d aligned;
    aligned.setToAlignCoordSys(ToAcGe(fromOrigin), ToAcGe(fromXAxis), ToAcGe(fromYAxis),
                               ToAcGe(fromZAxis), ToAcGe(toOrigin), ToAcGe(toXAxis),
                               ToAcGe(toYAxis), ToAcGe(toZAxis));
    matrix = ToKest(aligned);
    return true;
}

// The six pointers are both input and output and must not be null. On false nothing has been
// written, so the caller still holds its old arc.
bool CCADInterfaceImpl::TransformArc3d(CPoint3d* centre, CVector3d* normal, CVector3d* refVec,
                                       double* radius, double* startAngle, double* endAngle,
                                       const CMatrix3d& matrix) {
    const AcGeMatrix3d transform = ToAcGe(matrix);
    // Only a uniform scaling keeps a circle a circle.
    if (!transform.isUniScaledOrtho()) return false;
    // The kernel moves the arc as a whole and all six fields are read back together, because the
    // angles depend on the normal and reference vector that come with them. A uniform scaling by 2
    // turns radius 3 into 6.
    AcGeCircArc3d arc = ArcOfFields(*centre, *normal, *refVec, *radius, *startAngle, *endAngle);
    arc.transformBy(transform);
    *centre = ToKest(arc.center());
    *normal = ToKest(arc.normal());
    *refVec = ToKest(arc.refVec());
    *radius = arc.radius();
    *startAngle = arc.startAng();
    *endAngle = arc.endAng();
    return true;
}

// Returns the arc as separate fields, the form TransformArc3d and the projection methods take. For
// (1,0,0), (0,1,0), (-1,0,0) the centre is the origin and the radius 1. The outputs stay untouched
// when the points give no arc.
bool CCADInterfaceImpl::ArcBy3Points(const CPoint3d& start, const CPoint3d& onArc,
                                     const CPoint3d& end, CPoint3d* centre, CVector3d* normal,
                                     CVector3d* refVec, double* radius, double* startAngle,
                                     double* endAngle) {
    AcGeCircArc3d arc;
    if (!ArcThrough(start, onArc, end, arc)) return false;
    *centre = ToKest(arc.center());
    *normal = ToKest(arc.normal());
    *refVec = ToKest(arc.refVec());
    *radius = arc.radius();
    *startAngle = arc.startAng();
    *endAngle = arc.endAng();
    return true;
}

bool CCADInterfaceImpl::IsPointOnArcProjectionXY(const CPoint3d& centre, const CVector3d& normal,
                                                 const CVector3d& refVec, const double& radius,
                                                 const double& startAngle, const double& endAngle,
                                                 const CPoint2d& point) {
    return cad::IsOnPlanProjection(
        ArcOfFields(centre, normal, refVec, radius, startAngle, endAngle), ToAcGe(point));
}

bool CCADInterfaceImpl::GetPointOnArcProjectionXY(const CPoint3d& centre, const CVector3d& normal,
                                                  const CVector3d& refVec, const double& radius,
                                                  const double& startAngle, const double& endAngle,
                                                  const CPoint2d& point, CPoint2d& onProjection) {
    // An arc without a positive radius has no projection to search; onProjection then keeps its
    // old value.
    if (radius <= 0.0) return false;
    // The point need not be near the arc: success means that a nearest point was computed, not
    // that the two coincide.
    onProjection = ToKest(cad::NearestOnPlanProjection(
        ArcOfFields(centre, normal, refVec, radius, startAngle, endAngle), ToAcGe(point)));
    return true;
}

bool CCADInterfaceImpl::GetArcProjectionLength(const CPoint3d& centre, const CVector3d& normal,
                                               const CVector3d& refVec, const double& radius,
                                               const double& startAngle, const double& endAngle,
                                               double& length) {
    length = cad::PlanProjectionLength(
        ArcOfFields(centre, normal, refVec, radius, startAngle, endAngle));
    return true;
}

// Finds the line shared by two planes, each given by a point and a normal. The normals may have
// any length other than zero, since their squared lengths enter the formula below.
bool CCADInterfaceImpl::IntersectPlanes(const CPoint3d& firstPoint, const CVector3d& firstNormal,
                                        const CPoint3d& secondPoint, const CVector3d& secondNormal,
                                        CPoint3d& linePoint, CVector3d& lineDirection) {
    const AcGeVector3d n1 = ToAcGe(firstNormal);
    const AcGeVector3d n2 = ToAcGe(secondNormal);
    const AcGeVector3d common = n1.crossProduct(n2);
    // Parallel planes have no single common line, and this covers coinciding planes and a zero
    // normal as well. It must come before the divisions, because det goes to zero in the same
    // cases.
    if (common.isZeroLength() || n1.isParallelTo(n2)) return false;
    // The point of the common line nearest the origin: a blend of the two normals.
    const double h1 = n1.dotProduct(ToAcGe(firstPoint).asVector());
    // h1 and h2 are the planes' offsets: n·p has the same value for every point p of a plane, so
    // the choice of given point does not matter.
    const double h2 = n2.dotProduct(ToAcGe(secondPoint).asVector());
    const double n11 = n1.dotProduct(n1);
    const double n22 = n2.dotProduct(n2);
    const double n12 = n1.dotProduct(n2);
    const double det = n11 * n22 - n12 * n12;
    // Solves n1·x = h1 and n2·x = h2 for x = a n1 + b n2. For x = 2 with normal (1,0,0) and y = 3
    // with normal (0,2,0): h1 = 2, h2 = 6, det = 4, the factors are 2 and 1.5, and the point is
    // (2,3,0).
    const AcGeVector3d onBoth =
        n1 * ((h1 * n22 - h2 * n12) / det) + n2 * ((h2 * n11 - h1 * n12) / det);
    linePoint = CPoint3d(onBoth.x, onBoth.y, onBoth.z);
    lineDirection = ToKest(common.normal());
    return true;
}

// The angles stay: they are measured from the reference vector, which moves with the arc.
bool CCADInterfaceImpl::TransformArc2d(CPoint2d* centre, double* radius, double* /*startAngle*/,
                                       double* /*endAngle*/, CVector2d* refVec, bool* isClockWise,
                                       const CMatrix2d& matrix) {
    // The arc runs c + r (cos t ref + sin t side), with side the reference vector turned a
    // quarter towards the running direction; angles count along the running direction.
    const double turn = *isClockWise ? -1.0 : 1.0;
    const CVector2d ref = *refVec;
    const double length = std::hypot(ref.x, ref.y);
    // A zero reference vector gives no direction to measure angles from, and dividing by its
    // length would fail.
    if (length == 0.0) return false;
    const double rx = ref.x / length * *radius;
    const double ry = ref.y / length * *radius;
    // For a reference along +x and radius r, side is (0, r) when the arc runs counter-clockwise
    // and (0, -r) when it runs clockwise.
    const double sx = -ry * turn;
    const double sy = rx * turn;
    // Applies only the 2x2 part: these are directions from the centre, which a translation must
    // not shift. The centre itself gets the last column added further down.
    auto linear = [&](double x, double y) {
        return CVector2d(matrix(0, 0) * x + matrix(0, 1) * y, matrix(1, 0) * x + matrix(1, 1) * y);
    };
    const CVector2d along = linear(rx, ry);
    const CVector2d side = linear(sx, sy);
    const double newRadius = std::hypot(along.x, along.y);
    // The images of the two radii must stay equally long and perpendicular, within a relative
    // 1e-9. Stretching x alone by 2 makes a unit arc's radii 2 and 1, which is refused. The test
    // precedes every write, so a refused arc is unchanged.
    const double sideLength = std::hypot(side.x, side.y);
    // Only a uniform scaling keeps a circle a circle.
    if (newRadius == 0.0 || std::abs(newRadius - sideLength) > 1e-9 * newRadius ||
        std::abs(along.x * side.x + along.y * side.y) > 1e-9 * newRadius * newRadius)
        return false;
    *centre = CPoint2d(matrix(0, 0) * centre->x + matrix(0, 1) * centre->y + matrix(0, 2),
                       matrix(1, 0) * centre->x + matrix(1, 1) * centre->y + matrix(1, 2));
    *radius = newRadius;
    *refVec = CVector2d(along.x / newRadius, along.y / newRadius);
    *isClockWise = along.x * side.y - along.y * side.x < 0.0;
    // A mirror reverses the running direction through the sign of the cross product. Negating x
    // for a counter-clockwise arc with reference (1,0) and radius 2 gives along (-2,0) and side
    // (0,2), hence -4 and clockwise.
    return true;
}

bool CCADInterfaceImpl::IntersectPlaneWithArc3P(const CPoint3d& planePoint,
                                                const CVector3d& planeNormal, const CPoint3d& start,
                                                const CPoint3d& middle, const CPoint3d& end,
                                                std::vector<CPoint3d>& points) {
    AcGeCircArc3d arc;
    // A plane needs a normal with a direction, so a zero one is turned away before AcGePlane is
    // built from it.
    if (!ArcThrough(start, middle, end, arc) || ToAcGe(planeNormal).isZeroLength()) return false;
    AcGePoint3d first;
    AcGePoint3d second;
    int found = 0;
    if (!FullCircleOf(arc).intersectWith(AcGePlane(ToAcGe(planePoint), ToAcGe(planeNormal)), found,
                                         first, second))
        return false;
    // This method's interface has no count, so the number only satisfies AppendOnArcs; the caller
    // sees the appended points and the return value.
    int count = 0;
    return AppendOnArcs(found, first, second, count, points, arc);
}

bool CCADInterfaceImpl::SmoothLineMethod0(const std::vector<CPoint2d>& points, double, double,
                                          double, std::vector<CPoint2d>& smoothed) {
    smoothed = points;
    return false;
}

bool CCADInterfaceImpl::SmoothLineMethod1(const std::vector<CPoint2d>& points, double, double,
                                          std::vector<CPoint2d>& smoothed) {
    smoothed = points;
    return false;
}

}  // namespace kest
