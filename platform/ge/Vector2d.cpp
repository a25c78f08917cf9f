/*
 * Implements 2D vector arithmetic, angles and direction tests. Results are stored through `set`,
 * whose arguments are computed from the old coordinates first. The direction tests reject vectors
 * too short to have a direction, then compare unit copies, so that length does not affect the
 * outcome.
 */
#include "platform/ge/Vector2d.h"

#include <cmath>
#include <numbers>

#include "platform/ge/Matrix2d.h"

const AcGeVector2d AcGeVector2d::kIdentity{0.0, 0.0};
const AcGeVector2d AcGeVector2d::kXAxis{1.0, 0.0};
const AcGeVector2d AcGeVector2d::kYAxis{0.0, 1.0};

AcGeVector2d& AcGeVector2d::set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
}

AcGeVector2d& AcGeVector2d::setToProduct(const AcGeMatrix2d& m, const AcGeVector2d& v) {
    // The matrix's third column is left out because translation moves points, not directions.
    // There is no homogeneous divide either, unlike the point version.
    return set(m(0, 0) * v.x + m(0, 1) * v.y, m(1, 0) * v.x + m(1, 1) * v.y);
}

AcGeVector2d& AcGeVector2d::setToProduct(const AcGeVector2d& v, double scale) {
    return set(v.x * scale, v.y * scale);
}

AcGeVector2d& AcGeVector2d::setToSum(const AcGeVector2d& a, const AcGeVector2d& b) {
    return set(a.x + b.x, a.y + b.y);
}

AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& matrix) {
    const AcGeVector2d copy = *this;
    return setToProduct(matrix, copy);
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Positive angles turn counterclockwise: (1, 0) by a quarter turn becomes (0, 1), up to
    // rounding.
    return set(x * c - y * s, x * s + y * c);
}

AcGeVector2d& AcGeVector2d::negate() { return set(-x, -y); }

AcGeVector2d& AcGeVector2d::operator*=(double scale) { return set(x * scale, y * scale); }
AcGeVector2d& AcGeVector2d::operator/=(double scale) { return set(x / scale, y / scale); }
AcGeVector2d& AcGeVector2d::operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
AcGeVector2d& AcGeVector2d::operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }

double AcGeVector2d::angle() const {
    const double a = std::atan2(y, x);
    // atan2 returns negative angles for the lower half-plane, which are moved up a full turn: (0,
    // -1) goes from -pi/2 to 3pi/2.
    return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& other) const {
    // Unsigned, from 0 to pi, and the same in either order. Both arguments carry the product of
    // the two lengths, which cancels, so no normalizing is needed. atan2 also stays accurate near
    // 0 and pi, where an arccosine loses digits.
    return std::atan2(std::fabs(x * other.y - y * other.x), dotProduct(other));
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
    AcGeVector2d copy = *this;
    return copy.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
    const double len = length();
    // A vector at or below the tolerance is left as it is, so callers cannot assume unit length
    // afterwards.
    if (len > tol.equalVector()) *this /= len;
    return *this;
}

double AcGeVector2d::length() const { return std::hypot(x, y); }

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const {
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    // Uses the same threshold as `normalize`, so past this check both copies really are scaled to
    // unit length.
    if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
    const AcGeVector2d a = normal(tol);
    const AcGeVector2d b = v.normal(tol);
    // The cross product of unit vectors is the sine of their angle, so opposite directions also
    // count: (1, 0) and (-3, 0) are parallel.
    return std::fabs(a.x * b.y - a.y * b.x) <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
    // Opposite unit vectors differ by length 2, so unlike the parallel test this one refuses them.
    return (normal(tol) - v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
    // The dot product of unit vectors is the cosine, which is 0 at a right angle.
    return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    // Compares the vectors as given, so direction and length must both match.
    return (*this - v).length() <= tol.equalVector();
}

AcGeVector2d operator*(const AcGeMatrix2d& matrix, const AcGeVector2d& vector) {
    AcGeVector2d result;
    return result.setToProduct(matrix, vector);
}
