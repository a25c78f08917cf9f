/*
 * Answers the curve and linear queries for a 3D segment from its start and end points, with
 * parameter 0 at the start and 1 at the end. Queries by length or by plan position are first
 * turned into that parameter and then passed to evalPoint. The XY projection methods drop z and
 * work on the segment's plan image. A segment whose ends coincide has no direction, so the methods
 * that divide by a length handle that case first.
 */
#include "geometry/curves/imp/ImpLineSeg3d.h"

#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

namespace {

bool inside(double value, double band) { return value < band && value > -band; }

}  // namespace

bool CImpLineSeg3d::isKindOf(KeGe::EntityId kind) const {
    // As in CImpLine3d, the ancestor kinds are spelled out and must follow any change of the
    // hierarchy.
    return kind == KeGe::kEntity3d || kind == KeGe::kCurve3d || kind == KeGe::kLinearEnt3d ||
           kind == KeGe::kLineSeg3d;
}

bool CImpLineSeg3d::isEqualTo(const CEntity3dImpl* other, const CTol& tol) const {
    const auto* segment = dynamic_cast<const CImpLineSeg3d*>(other);
    // The ends are compared in order, so the same segment running the other way is not equal.
    return segment != nullptr && start().isEqualTo(segment->start(), tol) &&
           end().isEqualTo(segment->end(), tol);
}

bool CImpLineSeg3d::isOn(const CPoint3d& point, const CTol& tol) const {
    return IsPointOnLine(start(), end(), point, tol.equalPoint());
}

std::unique_ptr<CEntity3dImpl> CImpLineSeg3d::copy() const {
    return std::make_unique<CImpLineSeg3d>(*this);
}

double CImpLineSeg3d::distanceTo(const CPoint3d& point, const CTol&) const {
    return point.distanceTo(start());
}

CPoint3d CImpLineSeg3d::closestPointTo(const CPoint3d& point, const CTol& tol) const {
    const double e = tol.equalPoint();
    const CVector3d along = end() - start();
    // Both are squared lengths, compared with the tolerance as they are.
    const double g = (point - start()).dotProduct(along);
    const double l = along.lengthSqrd();
    // Also catches a segment without length, where g is 0, before the division by l below.
    if (g < 0.0 || inside(g, e)) return start();
    if (g > l || inside(l - g, e)) return end();
    // For a segment from (0, 0, 0) to (10, 0, 0) and the point (4, 3, 0), g is 40 and l is 100, so
    // the result is (4, 0, 0).
    return start() + along * (g / l);
}

double CImpLineSeg3d::paramOf(const CPoint3d& point, const CTol& tol) const {
    const CVector3d along = end() - start();
    // Avoids dividing by zero when the ends coincide.
    if (along.isZeroLength(tol)) return 0.0;
    return (point - start()).length() / along.length();
}

bool CImpLineSeg3d::isClosed(const CTol&) const { return false; }

bool CImpLineSeg3d::isPlanar(CPlane& plane, const CTol&) const {
    plane.set(start(), direction().perpVector());
    return true;
}

bool CImpLineSeg3d::isLinear(CLine3d& line, const CTol&) const {
    line.set(start(), end());
    return true;
}

bool CImpLineSeg3d::isPeriodic(double& period) const {
    period = 0.0;
    return false;
}

double CImpLineSeg3d::length() const { return start().distanceTo(end()); }

bool CImpLineSeg3d::area(double, double, double& value, const CTol&) const {
    value = 0.0;
    return true;
}

bool CImpLineSeg3d::hasStartPoint(CPoint3d& point) const {
    point = start();
    return true;
}

bool CImpLineSeg3d::hasEndPoint(CPoint3d& point) const {
    point = end();
    return true;
}

CPoint3d CImpLineSeg3d::evalPoint(const CPoint2d& param) const {
    const CVector2d plan = end().convert2dXY() - start().convert2dXY();
    // A vertical segment has a single plan point, so no parameter can be derived from it; the
    // start stands for the whole segment.
    if (plan.isZeroLength(CContext::gTol)) return start();
    // From (0, 0, 0) to (4, 0, 8), the plan position (1, 0) gives 1 / 4 = 0.25 and the point (1,
    // 0, 2).
    return evalPoint(param.distanceTo(start().convert2dXY()) / plan.length());
}

CPoint3d CImpLineSeg3d::evalPoint(double param) const {
    const double e = CContext::gTol.equalPoint();
    // Near 0 and 1 the stored ends are returned exactly, free of rounding. Other parameters are
    // not clamped, so values outside 0 to 1 give points on the extension.
    if (inside(param, e)) return start();
    if (inside(param - 1.0, e)) return end();
    return start() + (end() - start()) * param;
}

void CImpLineSeg3d::getSamplePoints(int count, std::vector<CPoint3d>& points) const {
    // One point would make the divisor below zero. The list is left as it was, not cleared.
    if (count < 2) return;
    points.resize(count);
    // Both ends are included: 5 points are a quarter of the segment apart.
    const CVector3d step = (end() - start()) / (count - 1);
    for (int i = 0; i < count; ++i) points[i] = start() + step * i;
}

bool CImpLineSeg3d::IsPointOnProjectionXY(const CPoint2d& point) const {
    return IsPointOnLine(start().convert2dXY(), end().convert2dXY(), point,
                         CContext::gTol.equalPoint());
}

bool CImpLineSeg3d::GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const {
    onProjection = CLineSegment2d(start().convert2dXY(), end().convert2dXY())
                       .closestPointTo(point, CContext::gTol);
    return true;
}

bool CImpLineSeg3d::GetDistOnProjectionXY(const CPoint3d& point, double& distance) const {
    const double total = length();
    // A segment without length has only its start to measure from.
    distance =
        total == 0.0 ? 0.0 : distanceTo(point, CContext::gTol) / total * GetProjectionLength();
    return true;
}

double CImpLineSeg3d::GetProjectionLength() const {
    return start().convert2dXY().distanceTo(end().convert2dXY());
}

bool CImpLineSeg3d::GetPointByDist(double distance, CPoint3d& point) const {
    const double total = length();
    // An overshoot smaller than the tolerance still counts as the end, so rounding in a summed
    // distance does not cause a refusal. On refusal the point is not written.
    if (distance >= total && !inside(distance - total, CContext::gTol.equalPoint())) return false;
    // The parameter is a fraction of the length: distance 2 on a segment of length 8 is evaluated
    // at 0.25.
    point = total == 0.0 ? start() : evalPoint(distance / total);
    return true;
}

bool CImpLineSeg3d::isParallelTo(const CPlanarEnt& plane, const CTol&) const {
    return directionParallelToPlane(plane);
}

bool CImpLineSeg3d::isParallelTo(const CLinearEnt3d& other, const CTol&) const {
    // Unit directions keep the lengths of the two entities out of the comparison.
    return direction().isParallelTo(other.direction(), CContext::gTol);
}

bool CImpLineSeg3d::isPerpendicularTo(const CPlanarEnt& plane, const CTol&) const {
    return directionPerpendicularToPlane(plane);
}

bool CImpLineSeg3d::isPerpendicularTo(const CLinearEnt3d& other, const CTol&) const {
    return direction().isPerpendicularTo(other.direction(), CContext::gTol);
}

bool CImpLineSeg3d::isColinearTo(const CLinearEnt3d& other, const CTol& tol) const {
    return isParallelTo(other, tol);
}

void CImpLineSeg3d::getPerpPlane(const CPoint3d& point, CPlane& plane) const {
    plane.set(point, direction());
}

CPoint3d CImpLineSeg3d::pointOnLine() const { return start(); }

// The difference is a temporary, so normalising it leaves the stored ends unchanged.
CVector3d CImpLineSeg3d::direction() const { return (end() - start()).normalize(CContext::gTol); }

void CImpLineSeg3d::getLine(CLine3d& line) const { line.set(start(), end()); }

}  // namespace kest::geometry
