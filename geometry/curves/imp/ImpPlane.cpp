/*
 * Implements an unbounded plane from four stored items: an origin, a normal and two axes, all kept
 * as points in one list. The vectors are stored as given, without normalising, and most queries go
 * through normal(), which makes a unit vector on each call. Distances, closest points and line
 * intersections all rest on signedDistanceTo. Relations to other entities read only their public
 * direction, normal or point.
 */
#include "geometry/curves/imp/ImpPlane.h"

#include <cmath>

#include "geometry/core/Interval.h"
#include "geometry/curves/LinearEnt3d.h"

namespace kest::geometry {

namespace {

// Both limits are excluded, so a value equal to the band counts as outside.
bool inside(double value, double band) { return value < band && value > -band; }

// Works on a copy because normalize changes the vector it is called on, and the stored vectors
// must keep their lengths.
CVector3d unit(const CVector3d& v, const CTol& tol = CContext::gTol) {
    return CVector3d(v).normalize(tol);
}

}  // namespace

// The order of the list must match the indices used by origin() and the stored-vector accessors;
// set() writes the same order.
CImpPlane::CImpPlane(const CPoint3d& origin, const CVector3d& normal, const CVector3d& uAxis,
                     const CVector3d& vAxis)
    : CPointAndVectors(KeGe::kPlane, {origin, normal.asPoint(), uAxis.asPoint(), vAxis.asPoint()}) {
}

void CImpPlane::set(const CPoint3d& origin, const CVector3d& normal, const CVector3d& uAxis,
                    const CVector3d& vAxis) {
    mutablePoints() = {origin, normal.asPoint(), uAxis.asPoint(), vAxis.asPoint()};
}

// Positive on the side the normal points to. With origin (0, 0, 5) and stored normal (0, 0, 2),
// the point (1, 1, 8) gives 8 - 5 = 3, since the normal is made a unit vector first.
double CImpPlane::signedDistanceTo(const CPoint3d& point) const {
    const CVector3d n = normal();
    return n.dotProduct(point.asVector()) - n.dotProduct(origin().asVector());
}

bool CImpPlane::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kPlane || CImpPlanarEnt::isKindOf(kind);
}

bool CImpPlane::isEqualTo(const CEntity3dImpl* other, const CTol& tol) const {
    const auto* plane = dynamic_cast<const CImpPlane*>(other);
    return plane != nullptr && origin().isEqualTo(plane->origin(), tol) &&
           storedNormal().isEqualTo(plane->storedNormal(), tol) &&
           storedU().isEqualTo(plane->storedU(), tol) && storedV().isEqualTo(plane->storedV(), tol);
}

bool CImpPlane::isOn(const CPoint3d& point, const CTol& tol) const {
    const CVector3d& n = storedNormal();
    // With a zero normal both products would be 0 and every point would pass, so such a plane
    // contains none.
    if (n.isZeroVec(CContext::gTol)) return false;
    return inside(n.dotProduct(origin().asVector()) - n.dotProduct(point.asVector()),
                  tol.equalPoint());
}

std::unique_ptr<CEntity3dImpl> CImpPlane::copy() const {
    return std::make_unique<CImpPlane>(*this);
}

// The results are distances along the unit axes, not multiples of the stored ones: with a U axis
// of (2, 0, 0), a point 6 along it gives 6, not 3.
CPoint2d CImpPlane::paramOf(const CPoint3d& point, const CTol& tol) const {
    const CVector3d offset = point - origin();
    return {offset.dotProduct(unit(storedU(), tol)), offset.dotProduct(unit(storedV(), tol))};
}

CPoint3d CImpPlane::closestPointTo(const CPoint3d& point, const CTol& tol) const {
    const double s = signedDistanceTo(point);
    // A point already within the tolerance comes back unchanged, so it picks up no rounding from
    // the projection.
    if (inside(s, tol.equalPoint())) return point;
    return point - normal() * s;
}

double CImpPlane::distanceTo(const CPoint3d& point, const CTol&) const {
    return std::fabs(signedDistanceTo(point));
}

bool CImpPlane::isNormalReversed() const {
    // Codirectional, not merely parallel: a reversed normal is parallel to the axes' product.
    return !unit(storedU().crossProduct(storedV())).isCodirectionalTo(normal(), CContext::gTol);
}

// asVector() refers to the stored point itself, so the negation changes the list in place. The
// axes stay as they are, while the sign of signedDistanceTo flips.
void CImpPlane::reverseNormal() { mutablePoints()[1].asVector().negate(); }

void CImpPlane::getEnvelope(CInterval& u, CInterval& v) const {
    u.set();
    v.set();
}

bool CImpPlane::isClosedInU(const CTol&) const { return false; }

bool CImpPlane::isClosedInV(const CTol&) const { return false; }

// The parameter is a plan position x, y, not the U and V distances that paramOf returns. It solves
// a*x + b*y + c*z + d = 0 for z: the level plane through (0, 0, 5) has c = 1 and d = -5, giving z
// = 5.
CPoint3d CImpPlane::evalPoint(const CPoint2d& param) const {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    getCoefficients(a, b, c, d);
    // Avoids dividing by a c that is zero or nearly so.
    if (inside(c, CContext::gTol.equalPoint())) return {param.x, param.y, 0.0};
    return {param.x, param.y, -(a * param.x + b * param.y + d) / c};
}

bool CImpPlane::intersectWith(const CLinearEnt3d& line, CPoint3d& point, const CTol& tol) const {
    const CVector3d along = line.direction();
    const CPoint3d base = line.pointOnLine();
    const double den = along.dotProduct(normal());
    // A line parallel to the plane stops here, even one lying in it, and the point is left
    // unwritten.
    if (inside(den, tol.equalPoint())) return false;
    // For the plane z = 0, base (0, 0, 10) and direction (0, 0, -1), the distance 10 over -1 gives
    // -10, and the point becomes (0, 0, 0).
    point = base - along * (signedDistanceTo(base) / den);
    return line.isOn(point, CContext::gTol);
}

bool CImpPlane::isParallelTo(const CPlanarEnt& other, const CTol&) const {
    return normal().isParallelTo(other.normal(), CContext::gTol);
}

// The normal stands for the plane, so the relation is swapped: a line parallel to the plane is
// perpendicular to its normal, and the other way round below.
bool CImpPlane::isParallelTo(const CLinearEnt3d& line, const CTol&) const {
    return normal().isPerpendicularTo(line.direction(), CContext::gTol);
}

bool CImpPlane::isPerpendicularTo(const CPlanarEnt& other, const CTol&) const {
    return normal().isPerpendicularTo(other.normal(), CContext::gTol);
}

bool CImpPlane::isPerpendicularTo(const CLinearEnt3d& line, const CTol&) const {
    return normal().isParallelTo(line.direction(), CContext::gTol);
}

bool CImpPlane::isCoplanarTo(const CPlanarEnt& other, const CTol& tol) const {
    return normal().isEqualTo(other.normal(), tol) && origin().isEqualTo(other.pointOnPlane(), tol);
}

// Uses the axes at their stored lengths, while the form with vectors returns them as unit vectors.
void CImpPlane::get(CPoint3d& pointOnUAxis, CPoint3d& originPoint, CPoint3d& pointOnVAxis) const {
    pointOnUAxis = origin() + storedU();
    originPoint = origin();
    pointOnVAxis = origin() + storedV();
}

void CImpPlane::get(CPoint3d& originPoint, CVector3d& uAxis, CVector3d& vAxis) const {
    originPoint = origin();
    uAxis = unit(storedU());
    vAxis = unit(storedV());
}

CPoint3d CImpPlane::pointOnPlane() const { return origin(); }

CVector3d CImpPlane::normal() const { return unit(storedNormal()); }

void CImpPlane::getCoefficients(double& a, double& b, double& c, double& d) const {
    const CVector3d n = normal();
    a = n.x;
    b = n.y;
    c = n.z;
    // Chosen so that a*x + b*y + c*z + d is 0 at the origin point and equals the signed distance
    // elsewhere.
    d = -n.dotProduct(origin().asVector());
}

void CImpPlane::getCoordSystem(CPoint3d& originPoint, CVector3d& uAxis, CVector3d& vAxis) const {
    get(originPoint, uAxis, vAxis);
}

}  // namespace kest::geometry
