/*
 * Carries out the operations of a bounded 2D segment directly on its two stored end points. Length
 * and direction are worked out afresh on each call, so a change to the ends needs no further
 * update. Moves and transformations treat both ends alike, and the points between follow because
 * evaluation interpolates between the ends. Relations to another linear entity read it through its
 * public calls and pass the geometry to shared helpers.
 */
#include "geometry/curves/imp/ImpLineSegment2d.h"

#include "geometry/core/Matrix2d.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/BoundBlock2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/imp/SegmentTests.h"

namespace kest::geometry {

// The kind is copied along with the ends because isEqualTo compares kinds as well as points.
void CImpLineSegment2d::assign(const CImpLineSegment2d& other) {
    setKind(other.kind());
    start = other.start;
    end = other.end;
}

bool CImpLineSegment2d::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kLineSeg2d || CImpCurve2d::isKindOf(kind);
}

// A null pointer or an entity of an unrelated class fails the cast and gives false, so callers
// need no check of their own.
bool CImpLineSegment2d::isEqualTo(const CImpEntity2d* other, const CTol& tol) const {
    const auto* segment = dynamic_cast<const CImpLineSegment2d*>(other);
    return segment != nullptr && segment->kind() == kind() &&
           segment->start.isEqualTo(start, tol) && segment->end.isEqualTo(end, tol);
}

void CImpLineSegment2d::transformBy(const CMatrix2d& m) {
    start.transformBy(m);
    end.transformBy(m);
}

void CImpLineSegment2d::translateBy(const CVector2d& v) {
    start += v;
    end += v;
}

void CImpLineSegment2d::rotateBy(double angle, const CPoint2d& centre) {
    start.rotateBy(angle, centre);
    end.rotateBy(angle, centre);
}

void CImpLineSegment2d::mirror(const CLine2d& line) {
    start.mirror(line);
    end.mirror(line);
}

void CImpLineSegment2d::scaleBy(double factor, const CPoint2d& centre) {
    start.scaleBy(factor, centre);
    end.scaleBy(factor, centre);
}

bool CImpLineSegment2d::isOn(const CPoint2d& point, const CTol& tol) const {
    const double e = tol.equalPoint();
    return isPointOnSegment(start, end, point, e, e);
}

void CImpLineSegment2d::getInterval(CInterval& interval, CPoint2d& from, CPoint2d& to) const {
    interval.set(0.0, 1.0);
    from = start;
    to = end;
}

void CImpLineSegment2d::getInterval(CInterval& interval) const { interval.set(0.0, 1.0); }

// The argument is ignored and the range stays 0 to 1, as getInterval reports; the answer is true
// whatever interval is passed.
bool CImpLineSegment2d::setInterval(const CInterval&) { return true; }

void CImpLineSegment2d::setInterval() {}

double CImpLineSegment2d::distanceTo(const CPoint2d& point, const CTol& tol) const {
    return point.distanceTo(closestPointTo(point, tol));
}

CPoint2d CImpLineSegment2d::closestPointTo(const CPoint2d& point, const CTol&) const {
    return ClosestPointTo(start.x, start.y, end.x, end.y, point.x, point.y);
}

// With A (0, 0) and B (4, 0), the point (0, 2) gives 2 / 4 = 0.5 although it is off the segment,
// and (-2, 0) gives 0.5 as well.
double CImpLineSegment2d::paramOf(const CPoint2d& point, const CTol& tol) const {
    const double length = start.distanceTo(end);
    // Keeps coincident ends from causing a division by zero; a segment shorter than the tolerance
    // answers 0 for any point.
    if (length < tol.equalPoint()) return 0.0;
    return start.distanceTo(point) / length;
}

bool CImpLineSegment2d::isClosed(const CTol&) const { return false; }

bool CImpLineSegment2d::isPeriodic(double&) const { return false; }

bool CImpLineSegment2d::isLinear(CLine2d& line, const CTol&) const {
    line.set(start, end);
    return true;
}

// The segment is straight, so the distance between the two evaluated points is the length,
// whichever parameter is larger. With ends (0, 0) and (10, 0), parameters 0.2 and 0.7 give 5.
double CImpLineSegment2d::length(double fromParam, double toParam, double) const {
    return evalPoint(toParam).distanceTo(evalPoint(fromParam));
}

bool CImpLineSegment2d::area(double, double, double& value, const CTol&) const {
    value = 0.0;
    return true;
}

// The caller's block is extended by both ends and is not reset first.
void CImpLineSegment2d::boundBlock(CBoundBlock2d& block) const {
    block.extend(start);
    block.extend(end);
}

bool CImpLineSegment2d::hasStartPoint(CPoint2d& point) const {
    point = start;
    return true;
}

bool CImpLineSegment2d::hasEndPoint(CPoint2d& point) const {
    point = end;
    return true;
}

// The parameter is not clamped: with ends (0, 0) and (10, 0), 1.5 gives (15, 0), beyond B.
CPoint2d CImpLineSegment2d::evalPoint(double param) const { return start + (end - start) * param; }

bool CImpLineSegment2d::intersectWith(const CLinearEntity2d& other, CPoint2d& point,
                                      const CTol& tol) const {
    const double e = tol.equalPoint();
    switch (other.type()) {
        case KeGe::kLine2d:
            return IntersectSegmentWithLine(start, end, other.pointOnLine(), other.direction(),
                                            point, tol);
        case KeGe::kLineSeg2d: {
            CPoint2d otherStart;
            CPoint2d otherEnd;
            other.hasStartPoint(otherStart);
            other.hasEndPoint(otherEnd);
            return IntersectSegmentWithSegmentEndsFirst(start, end, otherStart, otherEnd, point, e);
        }
        // A ray is refused with an error and not answered with false, so a caller cannot mistake
        // it for a miss.
        case KeGe::kRay2d:
            throwNotImplementedSegmentWithRay();
        default:
            return false;
    }
}

// The caller's tolerance is ignored here and in isPerpendicularTo; the global one decides.
bool CImpLineSegment2d::isParallelTo(const CLinearEntity2d& other, const CTol&) const {
    return direction().isParallelTo(other.direction(), CContext::gTol);
}

bool CImpLineSegment2d::isPerpendicularTo(const CLinearEntity2d& other, const CTol&) const {
    return direction().isPerpendicularTo(other.direction(), CContext::gTol);
}

bool CImpLineSegment2d::isColinearTo(const CLinearEntity2d& other, const CTol& tol) const {
    return sharesCarrier(start, direction(), other, tol);
}

// The perpendicular comes from the raw difference of the ends and not from direction(), so it is
// not normalised first.
void CImpLineSegment2d::getPerpLine(const CPoint2d& point, CLine2d& line) const {
    line.set(point, (end - start).perpVector());
}

CPoint2d CImpLineSegment2d::pointOnLine() const { return start; }

// Points from A to B, so exchanging the ends reverses it.
CVector2d CImpLineSegment2d::direction() const { return (end - start).normal(CContext::gTol); }

void CImpLineSegment2d::getLine(CLine2d& line) const { line.set(start, end); }

}  // namespace kest::geometry
