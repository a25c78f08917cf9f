/*
 * Builds and queries planes stored as an origin, two spanning axes and a unit normal. The
 * constructors with arguments forward to a `set` overload, and the three-point and coefficient
 * overloads reduce their input before calling one of the two that write the fields. Queries about
 * distance work from the origin and normal alone, while parameter queries use the axes.
 */
#include "platform/ge/Plane.h"

#include <cmath>

#include "platform/ge/Matrix3d.h"

// A const object may be defined without an initializer here because each field has a default in
// the class, and those defaults describe XY.
const AcGePlane AcGePlane::kXYPlane;
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis,
                                    AcGeVector3d::kZAxis);
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                    AcGeVector3d::kXAxis);

AcGePlane::AcGePlane() = default;

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis,
                     const AcGeVector3d& vAxis) {
    set(origin, uAxis, vAxis);
}

AcGePlane::AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& origin, const AcGePoint3d& p2) {
    set(p1, origin, p2);
}

AcGePlane::AcGePlane(double a, double b, double c, double d) { set(a, b, c, d); }

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
    m_origin = origin;
    m_normal = normal.normal();
    // The normal must already be stored, since both axes are derived from it.
    m_uAxis = AcGeArbitraryXAxis(m_normal);
    m_vAxis = m_normal.crossProduct(m_uAxis).normal();
    return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis,
                          const AcGeVector3d& vAxis) {
    // The axes are kept at the length and angle given, so they set the units of the plane's
    // parameters. Only the normal is brought to unit length, and swapping the axes reverses it.
    m_origin = origin;
    m_uAxis = uAxis;
    m_vAxis = vAxis;
    m_normal = uAxis.crossProduct(vAxis).normal();
    return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& p1, const AcGePoint3d& origin, const AcGePoint3d& p2) {
    // p1 gets parameters (1, 0) and p2 gets (0, 1), whatever their distances from the origin.
    return set(origin, p1 - origin, p2 - origin);
}

AcGePlane& AcGePlane::set(double a, double b, double c, double d) {
    const AcGeVector3d n(a, b, c);
    const double lengthSqrd = n.lengthSqrd();
    // Takes the point of the plane nearest the world origin. For 2z - 6 = 0 the squared length is
    // 4, the factor 6 / 4 = 1.5, and the origin (0, 0, 3). A zero normal would divide by zero, so
    // it falls back to the world origin.
    const AcGePoint3d origin =
        lengthSqrd > 0.0 ? AcGePoint3d::kOrigin + n * (-d / lengthSqrd) : AcGePoint3d::kOrigin;
    return set(origin, n);
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis,
                               AcGeVector3d& vAxis) const {
    origin = m_origin;
    uAxis = m_uAxis;
    vAxis = m_vAxis;
}

void AcGePlane::getCoefficients(double& a, double& b, double& c, double& d) const {
    a = m_normal.x;
    b = m_normal.y;
    c = m_normal.z;
    // The stored normal has unit length, so coefficients passed to `set` come back scaled: (0, 0,
    // 2, -6) returns as (0, 0, 1, -3).
    d = -m_normal.dotProduct(m_origin.asVector());
}

AcGePoint3d AcGePlane::evalPoint(const AcGePoint2d& parameter) const {
    return m_origin + m_uAxis * parameter.x + m_vAxis * parameter.y;
}

AcGePoint2d AcGePlane::paramOf(const AcGePoint3d& point) const {
    // The axes need not be perpendicular: solve with their Gram matrix.
    const AcGeVector3d d = point - m_origin;
    const double uu = m_uAxis.dotProduct(m_uAxis);
    const double uv = m_uAxis.dotProduct(m_vAxis);
    const double vv = m_vAxis.dotProduct(m_vAxis);
    const double du = d.dotProduct(m_uAxis);
    const double dv = d.dotProduct(m_vAxis);
    // With u = (2, 0, 0), v = (1, 1, 0) and d = (5, 3, 0), the products are uu 4, uv 2, vv 2, du
    // 10, dv 8, and det is 4, giving parameters (1, 3). Any part of d along the normal vanishes in
    // du and dv, so a point off the plane gets the parameters of its foot.
    const double det = uu * vv - uv * uv;
    if (det == 0.0) return AcGePoint2d::kOrigin;
    return {(du * vv - dv * uv) / det, (dv * uu - du * uv) / det};
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& point) const {
    return (point - m_origin).dotProduct(m_normal);
}

double AcGePlane::distanceTo(const AcGePoint3d& point) const {
    return std::fabs(signedDistanceTo(point));
}

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& point) const {
    return point - m_normal * signedDistanceTo(point);
}

bool AcGePlane::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
    return distanceTo(point) <= tol.equalPoint();
}

bool AcGePlane::isParallelTo(const AcGePlane& other, const AcGeTol& tol) const {
    return m_normal.isParallelTo(other.m_normal, tol);
}

bool AcGePlane::isCoplanarTo(const AcGePlane& other, const AcGeTol& tol) const {
    // Once the planes are parallel, testing one point of the other plane is enough.
    return isParallelTo(other, tol) && isOn(other.m_origin, tol);
}

bool AcGePlane::isEqualTo(const AcGePlane& other, const AcGeTol& tol) const {
    // Compares the frames, not just the surfaces: the same plane with a shifted origin or turned
    // axes is unequal.
    return m_origin.isEqualTo(other.m_origin, tol) && m_uAxis.isEqualTo(other.m_uAxis, tol) &&
           m_vAxis.isEqualTo(other.m_vAxis, tol);
}

AcGePlane& AcGePlane::reverseNormal() {
    // Flipping one axis together with the normal keeps the normal equal to u cross v. The second
    // parameter of each point changes sign as a result.
    m_vAxis.negate();
    m_normal.negate();
    return *this;
}

AcGePlane& AcGePlane::transformBy(const AcGeMatrix3d& matrix) {
    AcGePoint3d origin = m_origin;
    AcGeVector3d u = m_uAxis;
    AcGeVector3d v = m_vAxis;
    // The normal is recomputed from the moved axes rather than transformed, so it stays
    // perpendicular to them under shear or uneven scaling.
    return set(origin.transformBy(matrix), u.transformBy(matrix), v.transformBy(matrix));
}
