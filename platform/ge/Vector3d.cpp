/*
 * Carries out the space vector operations that are too long for the header. Every method that
 * changes the vector ends in set, directly or through another operator, and returns the vector
 * itself. Products with a matrix go through setToProduct. The direction tests normalize both
 * vectors first, so their tolerance limits an angle-like quantity and does not depend on the
 * lengths.
 */
#include "platform/ge/Vector3d.h"

#include <cmath>
#include <numbers>

#include "platform/ge/Matrix3d.h"
#include "platform/ge/Plane.h"

// The constexpr constructor lets these constants be initialized at compile time, so static objects
// in other source files can use them during their own start-up.
const AcGeVector3d AcGeVector3d::kIdentity{0.0, 0.0, 0.0};
const AcGeVector3d AcGeVector3d::kXAxis{1.0, 0.0, 0.0};
const AcGeVector3d AcGeVector3d::kYAxis{0.0, 1.0, 0.0};
const AcGeVector3d AcGeVector3d::kZAxis{0.0, 0.0, 1.0};

// The three values arrive by value, so they are all computed before the first field is written.
// Callers rely on this when they pass expressions over x, y and z of the same vector.
AcGeVector3d& AcGeVector3d::set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

// Reads only columns 0 to 2 of the first three rows. The vector v may be this one, since all three
// sums are finished before set writes.
AcGeVector3d& AcGeVector3d::setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v) {
    return set(m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
               m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
               m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z);
}

AcGeVector3d& AcGeVector3d::setToProduct(const AcGeVector3d& v, double s) {
    return set(v.x * s, v.y * s, v.z * s);
}

AcGeVector3d& AcGeVector3d::setToSum(const AcGeVector3d& a, const AcGeVector3d& b) {
    return set(a.x + b.x, a.y + b.y, a.z + b.z);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& matrix) {
    const AcGeVector3d copy = *this;
    return setToProduct(matrix, copy);
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
    return transformBy(AcGeMatrix3d::rotation(angle, axis));
}

// Reflects in the plane through the origin by taking away twice the part along the normal, which
// may have any length above the tolerance. With normal (0, 0, 5), n is (0, 0, 1); for (1, 2, 3)
// the dot product is 3, so (0, 0, 6) is subtracted and (1, 2, -3) remains.
AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
    const AcGeVector3d n = normalToPlane.normal();
    return *this -= n * (2.0 * dotProduct(n));
}

AcGeVector3d& AcGeVector3d::negate() { return set(-x, -y, -z); }

AcGeVector3d& AcGeVector3d::operator*=(double s) { return set(x * s, y * s, z * s); }
AcGeVector3d& AcGeVector3d::operator/=(double s) { return set(x / s, y / s, z / s); }
AcGeVector3d& AcGeVector3d::operator+=(const AcGeVector3d& v) {
    return set(x + v.x, y + v.y, z + v.z);
}
AcGeVector3d& AcGeVector3d::operator-=(const AcGeVector3d& v) {
    return set(x - v.x, y - v.y, z - v.z);
}

// The cross product's length and the dot product both carry the factor of the two lengths, so
// neither vector needs normalizing. The arc tangent also stays accurate near 0 and pi, where an
// arc cosine loses digits.
double AcGeVector3d::angleTo(const AcGeVector3d& other) const {
    return std::atan2(crossProduct(other).length(), dotProduct(other));
}

double AcGeVector3d::angleTo(const AcGeVector3d& other, const AcGeVector3d& reference) const {
    const double a = angleTo(other);
    // The cross product's side relative to the reference tells which way the turn goes. From X to
    // -Y about Z it is (0, 0, -1), so the result is 2 pi - pi/2 = 3 pi/2. Opposite vectors have a
    // zero cross product and keep pi.
    if (reference.dotProduct(crossProduct(other)) >= 0.0) return a;
    return 2.0 * std::numbers::pi - a;
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
    AcGeVector3d copy = *this;
    return copy.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
    const double len = length();
    // A vector no longer than the tolerance is left unchanged, which avoids dividing by zero. The
    // result is therefore not always of unit length, and callers that depend on that must test
    // isZeroLength first.
    if (len > tol.equalVector()) *this /= len;
    return *this;
}

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

AcGeVector3d AcGeVector3d::perpVector() const { return AcGeArbitraryXAxis(*this); }

// Removes the part along the normal: (1, 2, 3) with a normal along Z gives (1, 2, 0).
AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
    const AcGeVector3d n = planeNormal.normal();
    return *this - n * dotProduct(n);
}

// Converts two points that lie this vector apart and subtracts them, so the plane's own position
// cancels out and only its axes count.
AcGeVector2d AcGeVector3d::convert2d(const AcGePlane& plane) const {
    const AcGePoint3d origin = plane.pointOnPlane();
    const AcGePoint2d a = (origin + *this).convert2d(plane);
    const AcGePoint2d b = origin.convert2d(plane);
    return a - b;
}

unsigned int AcGeVector3d::largestElement() const {
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    const double az = std::fabs(z);
    // Ties go to the lower index: (2, -2, 1) gives 0 and (1, -3, 3) gives 1.
    if (ax >= ay && ax >= az) return 0;
    return ay >= az ? 1 : 2;
}

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const {
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    // Without this test a near-zero vector, which normal leaves short, would have a tiny cross
    // product and pass as parallel to everything.
    if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
    // The length is the sine of the angle between the two, so opposite directions count as
    // parallel as well.
    return normal(tol).crossProduct(v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
    // Measures the gap between the tips of the unit vectors: 0 for the same direction and 2 for
    // opposite ones, which therefore fail here though they pass isParallelTo.
    return (normal(tol) - v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
    // The dot product of unit vectors is the cosine of their angle, near 0 at a right angle.
    return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    // Compares the distance between the tips, not each coordinate by itself.
    return (*this - v).length() <= tol.equalVector();
}

AcGeVector3d operator*(const AcGeMatrix3d& matrix, const AcGeVector3d& vector) {
    AcGeVector3d result;
    return result.setToProduct(matrix, vector);
}
