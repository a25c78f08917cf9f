/*
 * Answers the curve and linear queries for an infinite 3D line from two stored entries, the base
 * point and the vector. The vector's length is the parameter scale: evalPoint, paramOf and the
 * ranged length count in vectors, while direction() supplies a unit copy where true lengths or
 * angles matter. Distances to another line and line intersections both go through closestApproach,
 * and the distance to a point goes through closestPointTo.
 */
#include "geometry/curves/imp/ImpLine3d.h"

#include <cmath>

#include "geometry/core/Interval.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

namespace {

// Both bounds are strict, so the band must be positive: with a band of 0 even the value 0 is
// outside, and the divisions guarded by this test would go ahead.
bool inside(double value, double band) { return value < band && value > -band; }

// The closest points of this line P + s*D and the other Q + t*V; the result is their offset.
CVector3d closestApproach(const CPoint3d& p, const CVector3d& d, const CPoint3d& q,
                          const CVector3d& v, double tol, CPoint3d& onThis, CPoint3d& onOther) {
    // At the closest points the offset w + s*D - t*V is perpendicular to both D and V. That gives
    // f + s*a - t*b = 0 and e + s*b - t*c = 0, which the code below solves.
    const CVector3d w = p - q;
    const double a = d.dotProduct(d);
    const double b = d.dotProduct(v);
    const double c = v.dotProduct(v);
    const double e = v.dotProduct(w);
    const double f = d.dotProduct(w);
    // Equals |D|^2 * |V|^2 * sin^2 of the angle between the lines, so it vanishes for parallel
    // lines and also grows or shrinks with the vectors' lengths.
    const double den = a * c - b * b;
    double s = 0.0;
    double t = 0.0;
    if (inside(den, tol)) {
        // Parallel lines have no single closest pair, so s stays 0 and the base point is matched
        // with a point of the other line. Both quotients express the same t for parallel vectors;
        // the larger divisor is used.
        t = c < b ? f / b : e / c;
    } else {
        // For P (0, 0, 0), D (1, 0, 0), Q (3, 4, 5) and V (0, 1, 0): a = c = 1, b = 0, e = -4, f =
        // -3, so s = 3 and t = -4. The points are (3, 0, 0) and (3, 0, 5), and the offset is (0,
        // 0, -5).
        s = (b * e - c * f) / den;
        t = (a * e - b * f) / den;
    }
    onThis = p + d * s;
    onOther = q + v * t;
    return w + d * s - v * t;
}

}  // namespace

CImpLine3d::CImpLine3d(const CPoint3d& point, const CVector3d& vector)
    : CPointAndVectors(KeGe::kLine3d, {point, vector.asPoint()}) {}

void CImpLine3d::set(const CPoint3d& point, const CVector3d& vector) {
    // The order matters: base() reads entry 0 and vector() entry 1.
    mutablePoints() = {point, vector.asPoint()};
}

bool CImpLine3d::isKindOf(KeGe::EntityId kind) const {
    // The ancestor kinds are listed here without asking the base class, so a new kind in the
    // hierarchy has to be added by hand.
    return kind == KeGe::kEntity3d || kind == KeGe::kCurve3d || kind == KeGe::kLine3d ||
           kind == KeGe::kLinearEnt3d;
}

bool CImpLine3d::isEqualTo(const CEntity3dImpl* other, const CTol& tol) const {
    // The cast gives null both for a null argument and for another kind of entity, so one test
    // covers both.
    const auto* line = dynamic_cast<const CImpLine3d*>(other);
    return line != nullptr && base().isEqualTo(line->base(), tol) &&
           vector().isEqualTo(line->vector(), tol);
}

bool CImpLine3d::isOn(const CPoint3d& point, const CTol& tol) const {
    const CVector3d w = point - base();
    if (w.isZeroVec(tol)) return true;
    // This must come before the cross product, which is zero for every point when the vector is
    // zero. Such a line holds just its base point, accepted above.
    if (vector().isZeroVec(tol)) return false;
    const CVector3d cross = vector().crossProduct(w);
    const double e = tol.equalPoint();
    return inside(cross.x, e) && inside(cross.y, e) && inside(cross.z, e);
}

std::unique_ptr<CEntity3dImpl> CImpLine3d::copy() const {
    return std::make_unique<CImpLine3d>(*this);
}

void CImpLine3d::getInterval(CInterval& interval, CPoint3d&, CPoint3d&) const { interval.set(); }

void CImpLine3d::getInterval(CInterval& interval) const { interval.set(); }

void CImpLine3d::reverseParam() {}

bool CImpLine3d::setInterval(const CInterval&) { return false; }

void CImpLine3d::setInterval() {}

double CImpLine3d::distanceTo(const CCurve3d& curve, const CTol& tol) const {
    const auto* line = dynamic_cast<const CLine3d*>(&curve);
    if (curve.type() != KeGe::kLine3d || line == nullptr) return -1.0;
    CPoint3d onThis;
    CPoint3d onOther;
    return closestApproach(base(), vector(), line->pointOnLine(), line->direction(),
                           tol.equalPoint(), onThis, onOther)
        .length();
}

double CImpLine3d::distanceTo(const CPoint3d& point, const CTol& tol) const {
    return point.distanceTo(closestPointTo(point, tol));
}

CPoint3d CImpLine3d::closestPointTo(const CPoint3d& point, const CTol&) const {
    const CVector3d& d = vector();
    // Dividing by D.D makes a vector of any length work, but not a zero one. For base (0, 0, 0), D
    // (2, 0, 0) and point (6, 5, 0) the factor is 12 / 4 = 3 and the foot is (6, 0, 0).
    return base() + d * ((point - base()).dotProduct(d) / d.dotProduct(d));
}

bool CImpLine3d::isOn(double, const CTol&) const { return true; }

bool CImpLine3d::isOn(const CPoint3d& point, double& param, const CTol& tol) const {
    // The parameter is written only for a point on the line, which is also what paramOf needs for
    // a meaningful result.
    if (!isOn(point, tol)) return false;
    param = paramOf(point, tol);
    return true;
}

double CImpLine3d::paramOf(const CPoint3d& point, const CTol& tol) const {
    if (vector().isZeroLength(tol)) return 0.0;
    const CVector3d offset = point - base();
    const double ratio = offset.length() / vector().length();
    // For base (0, 0, 0) and vector (2, 0, 0), the point (6, 0, 0) gives 3 and (-6, 0, 0) gives
    // -3.
    return offset.isCodirectionalTo(vector(), CContext::gTol) ? ratio : -ratio;
}

bool CImpLine3d::isClosed(const CTol&) const { return false; }

bool CImpLine3d::isPlanar(CPlane& plane, const CTol&) const {
    // Many planes contain a line; perpVector picks the normal of one of them.
    plane.set(base(), vector().perpVector());
    return true;
}

bool CImpLine3d::isLinear(CLine3d& line, const CTol&) const {
    line.set(base(), vector());
    return true;
}

bool CImpLine3d::isCoplanarWith(const CCurve3d& curve, CPlane& plane, const CTol&) const {
    CPlane own;
    isPlanar(own, CContext::gTol);
    CPlane others;
    if (!curve.isPlanar(others, CContext::gTol)) return false;
    const CVector3d ownNormal = own.normal();
    const CVector3d otherNormal = others.normal();
    if (ownNormal.isZeroVec(CContext::gTol)) {
        plane.set(base(), ownNormal);
    } else if (otherNormal.isZeroVec(CContext::gTol) ||
               ownNormal.isEqualTo(otherNormal, CContext::gTol)) {
        plane.set(base(), otherNormal);
    } else {
        return false;
    }
    return true;
}

bool CImpLine3d::isPeriodic(double& period) const {
    period = 0.0;
    return false;
}

double CImpLine3d::length(double fromParam, double toParam, double) const {
    return vector().length() * std::fabs(toParam - fromParam);
}

double CImpLine3d::length() const { return 0.0; }

double CImpLine3d::paramAtLength(double, double, bool, double) const { return 0.0; }

bool CImpLine3d::area(double, double, double& value, const CTol&) const {
    value = 0.0;
    return true;
}

bool CImpLine3d::hasStartPoint(CPoint3d& start) const {
    start = CPoint3d::kOrigin;
    return false;
}

bool CImpLine3d::hasEndPoint(CPoint3d& end) const {
    end = CPoint3d::kOrigin;
    return false;
}

CPoint3d CImpLine3d::evalPoint(const CPoint2d& param) const {
    const double e = CContext::gTol.equalPoint();
    const CVector3d& d = vector();
    // A vertical line stands above one plan point: the given position at the base's height.
    double t = 0.0;
    // x decides t unless the line does not move in x, then y does; this avoids dividing by nearly
    // zero. For base (1, 0, 10), vector (2, 0, 4) and position (3, 0), t is 1 and the result (3,
    // 0, 14).
    if (!inside(d.x, e)) {
        t = (param.x - base().x) / d.x;
    } else if (!inside(d.y, e)) {
        t = (param.y - base().y) / d.y;
    }
    return {param.x, param.y, base().z + t * d.z};
}

CPoint3d CImpLine3d::evalPoint(double param, int, std::vector<CVector3d>&) const {
    return evalPoint(param);
}

CPoint3d CImpLine3d::evalPoint(double param) const { return base() + vector() * param; }

bool CImpLine3d::GetPointByDist(double distance, CPoint3d& point) const {
    // The unit direction makes this a true length: with vector (2, 0, 0), distance 6 moves 6
    // units, while evalPoint(6) moves 12.
    point = base() + direction() * distance;
    return true;
}

bool CImpLine3d::intersectWith(const CPlanarEnt& plane, CPoint3d& point, const CTol& tol) const {
    const CVector3d along = direction();
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    plane.getCoefficients(a, b, c, d);
    const CVector3d coefficients(a, b, c);
    const double den = coefficients.dotProduct(along);
    // A line parallel to the plane is refused even if it lies in it, and the point is not written.
    if (inside(den, tol.equalPoint())) return false;
    // Solves a*x + b*y + c*z + d = 0 along the line. For the plane z = 5, with coefficients (0, 0,
    // 1, -5), base (1, 2, 0) and direction (0, 0, 1), the quotient is -5 and the point (1, 2, 5).
    point = base() - along * ((coefficients.dotProduct(base().asVector()) + d) / den);
    return true;
}

bool CImpLine3d::intersectWith(const CLinearEnt3d& other, CPoint3d& point, const CTol& tol) const {
    CPoint3d onThis;
    CPoint3d onOther;
    const double e = tol.equalPoint();
    const CVector3d gap = closestApproach(base(), vector(), other.pointOnLine(), other.direction(),
                                          e, onThis, onOther);
    // The gap is a length: its square is compared with the square of the tolerance.
    if (gap.lengthSqrd() > e * e) return false;
    // Lines within tolerance may still miss each other slightly, so the middle of the gap is
    // returned. Coincident lines also get here, whereas CImpLine refuses them.
    point = (onThis + onOther.asVector()) * 0.5;
    return true;
}

bool CImpLine3d::isOn(const CPlane& plane, const CTol&) const {
    const CVector3d normal = plane.normal();
    if (normal.isZeroVec(CContext::gTol)) return true;
    // Both tests are needed: a parallel line beside the plane fails the first, and a line crossing
    // it at the base point fails the second.
    return plane.isOn(base(), CContext::gTol) && vector().isPerpendicularTo(normal, CContext::gTol);
}

bool CImpLine3d::isParallelTo(const CPlanarEnt& plane, const CTol&) const {
    return directionParallelToPlane(plane);
}

bool CImpLine3d::isParallelTo(const CLinearEnt3d& other, const CTol& tol) const {
    return vector().isParallelTo(other.direction(), tol);
}

bool CImpLine3d::isPerpendicularTo(const CPlanarEnt& plane, const CTol&) const {
    return directionPerpendicularToPlane(plane);
}

bool CImpLine3d::isPerpendicularTo(const CLinearEnt3d& other, const CTol& tol) const {
    return vector().isPerpendicularTo(other.direction(), tol);
}

bool CImpLine3d::isColinearTo(const CLinearEnt3d& other, const CTol& tol) const {
    return isParallelTo(other, tol);
}

void CImpLine3d::getPerpPlane(const CPoint3d& point, CPlane& plane) const {
    plane.set(point, direction());
}

CPoint3d CImpLine3d::pointOnLine() const { return base(); }

// Normalises a copy, because changing the stored vector would rescale every parameter of the line.
CVector3d CImpLine3d::direction() const { return CVector3d(vector()).normalize(CContext::gTol); }

void CImpLine3d::getLine(CLine3d& line) const { line.set(base(), vector()); }

}  // namespace kest::geometry
