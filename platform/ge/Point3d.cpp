/*
 * Implements the in-place arithmetic, transformations and plane projections of 3D points. Rotation
 * and mirroring build a matrix and go through `transformBy` to `setToProduct`. Perpendicular
 * projection and conversion to 2D are handed to the plane, whereas projection along a direction is
 * solved here.
 */
#include "platform/ge/Point3d.h"

#include <cmath>

#include "platform/ge/Matrix3d.h"
#include "platform/ge/Plane.h"

// The constexpr constructor makes this a constant initialization, so the value is ready before the
// plane constants in Plane.cpp are built from it.
const AcGePoint3d AcGePoint3d::kOrigin{0.0, 0.0, 0.0};

AcGePoint3d& AcGePoint3d::set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

AcGePoint3d& AcGePoint3d::setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p) {
    const double xx = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
    const double yy = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
    const double zz = m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3);
    const double w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
    // Divides out the fourth coordinate, which differs from 1 only when the matrix's bottom row
    // contributes. At w = 0 the sums are stored as they are.
    if (w != 1.0 && w != 0.0) return set(xx / w, yy / w, zz / w);
    return set(xx, yy, zz);
}

AcGePoint3d& AcGePoint3d::setToSum(const AcGePoint3d& p, const AcGeVector3d& v) {
    return set(p.x + v.x, p.y + v.y, p.z + v.z);
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& matrix) {
    const AcGePoint3d copy = *this;
    return setToProduct(matrix, copy);
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis,
                                   const AcGePoint3d& wrtPoint) {
    return transformBy(AcGeMatrix3d::rotation(angle, axis, wrtPoint));
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& wrtPoint) {
    // The right-hand side is complete before the assignment, so the old coordinates are used
    // throughout. The fixed point itself stays put, and a negative factor lands on its opposite
    // side.
    return *this = wrtPoint + (*this - wrtPoint) * factor;
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) {
    return transformBy(AcGeMatrix3d::mirroring(plane));
}

AcGePoint3d& AcGePoint3d::operator*=(double s) { return set(x * s, y * s, z * s); }
AcGePoint3d& AcGePoint3d::operator/=(double s) { return set(x / s, y / s, z / s); }
AcGePoint3d& AcGePoint3d::operator+=(const AcGeVector3d& v) {
    return set(x + v.x, y + v.y, z + v.z);
}
AcGePoint3d& AcGePoint3d::operator-=(const AcGeVector3d& v) {
    return set(x - v.x, y - v.y, z - v.z);
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const {
    return plane.closestPointTo(*this);
}

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& direction) const {
    const AcGeVector3d n = plane.normal();
    const double along = direction.dotProduct(n);
    // A direction lying in the plane never reaches it, and the divide below would blow up. The dot
    // product is compared as it is, so the length of the direction matters as well as its angle.
    if (std::fabs(along) <= AcGeContext::gTol.equalVector()) return *this;
    // Solves for the step at which the offset to the plane vanishes. For the plane z = 0, point
    // (1, 2, 6) and direction (1, 0, -2), along is -2 and t is -6 / -2 = 3, giving (4, 2, 0). A
    // negative t is accepted, so the direction's sign does not matter.
    const double t = (plane.pointOnPlane() - *this).dotProduct(n) / along;
    return *this + direction * t;
}

// Height above the plane is lost, and the result is measured in the plane's axis lengths.
AcGePoint2d AcGePoint3d::convert2d(const AcGePlane& plane) const { return plane.paramOf(*this); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
    return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d operator*(const AcGeMatrix3d& matrix, const AcGePoint3d& point) {
    AcGePoint3d result;
    return result.setToProduct(matrix, point);
}
