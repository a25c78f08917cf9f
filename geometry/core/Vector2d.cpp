/*
 * Compares, scales, measures and transforms the 2D vector value. Tests take their tolerance from
 * the caller and mostly work on unit copies, so normalize and normal sit beneath them. Overloads
 * without a flag either do the work themselves or pass a throwaway flag to the one that reports.
 * Angles go through angleTo, which settles zero vectors and rounding before the arc cosine.
 * Transforms compute both new components before storing either.
 */
#include "geometry/core/Vector2d.h"

#include <cmath>
#include <numbers>
#include <type_traits>

#include "geometry/core/Matrix2d.h"

namespace kest::geometry {

// Fixes the layout at two packed doubles that may be copied bytewise; an added member or virtual
// function stops the build.
static_assert(std::is_trivially_copyable_v<CVector2d> && sizeof(CVector2d) == 2 * sizeof(double));

namespace {

// Rounding can push the cosine just past 1 or just off 0; snap those back.
double snappedArcCos(double c) {
    // The cosine changes so slowly near 1 that this makes angles below about 1.4e-6 radians
    // exactly 0.
    if (std::fabs(c - 1.0) < 1e-12) c = 1.0;
    if (std::fabs(c) < 1e-12) c = 0.0;
    return std::acos(c);
}

bool isExactZero(const CVector2d& v) { return v.x == 0.0 && v.y == 0.0; }

bool bothNegative(const CVector2d& v) { return v.x < 0.0 && v.y < 0.0; }

}  // namespace

// Sums the two differences and compares strictly: offsets of 6e-10 in both x and y add up to
// 1.2e-9 and fail a tolerance of 1e-9.
bool CVector2d::isEqualTo(const CVector2d& v, const CTol& tol) const {
    return std::fabs(x - v.x) + std::fabs(y - v.y) < tol.equalVector();
}

bool CVector2d::isZeroLength(const CTol& tol) const { return length() < tol.equalVector(); }

bool CVector2d::isUnitLength(const CTol& tol) const {
    const CVector2d unit = normal(tol);
    return std::fabs(x - unit.x) + std::fabs(y - unit.y) < CContext::gTol.equalVector();
}

CVector2d& CVector2d::normalize(const CTol& tol) {
    KeGe::ErrorCondition ignored;
    return normalize(tol, ignored);
}

// A vector no longer than the tolerance keeps its value and is reported through the flag, which
// avoids dividing by a vanishing length.
CVector2d& CVector2d::normalize(const CTol& tol, KeGe::ErrorCondition& flag) {
    const double len = length();
    if (len > tol.equalVector()) {
        x /= len;
        y /= len;
        flag = KeGe::kOk;
    } else {
        flag = KeGe::kThisZeroLength;
    }
    return *this;
}

CVector2d CVector2d::normal(const CTol& tol) const {
    CVector2d copy = *this;
    return copy.normalize(tol);
}

bool CVector2d::isParallelTo(const CVector2d& v, const CTol& tol) const {
    // Two exact zero vectors count as parallel here, whereas the flagged overload refuses them.
    if (lengthSqrd() == 0.0 && v.lengthSqrd() == 0.0) return true;
    KeGe::ErrorCondition ignored;
    return isParallelTo(v, tol, ignored);
}

bool CVector2d::isParallelTo(const CVector2d& v, const CTol& tol,
                             KeGe::ErrorCondition& flag) const {
    flag = KeGe::kOk;
    const double t = tol.equalVector();
    // The squared length is compared, so at 1e-9 vectors up to about 3.2e-5 long are refused.
    if (lengthSqrd() <= t) {
        flag = KeGe::kThisZeroLength;
        return false;
    }
    if (v.lengthSqrd() <= t) {
        flag = KeGe::kArgZeroLength;
        return false;
    }
    const CVector2d u = *this / length();
    const CVector2d w = v / v.length();
    // The cross product of unit vectors is the sine of their angle; its magnitude lets opposite
    // directions pass as parallel.
    return std::fabs(u.x * w.y - u.y * w.x) < t;
}

bool CVector2d::isCodirectionalTo(const CVector2d& v, const CTol& tol) const {
    return (normal(tol) - v.normal(tol)).lengthSqrd() < tol.equalVector();
}

bool CVector2d::isCodirectionalTo(const CVector2d& v, const CTol& tol,
                                  KeGe::ErrorCondition& flag) const {
    flag = KeGe::kOk;
    if (length() <= tol.equalVector()) {
        flag = KeGe::kThisZeroLength;
        return false;
    }
    if (v.length() <= tol.equalVector()) {
        flag = KeGe::kArgZeroLength;
        return false;
    }
    return isCodirectionalTo(v, tol);
}

bool CVector2d::isPerpendicularTo(const CVector2d& v, const CTol& tol) const {
    return std::fabs(dotProduct(v)) < tol.equalVector();
}

bool CVector2d::isPerpendicularTo(const CVector2d& v, const CTol& tol,
                                  KeGe::ErrorCondition&) const {
    return isPerpendicularTo(v, tol);
}

double CVector2d::angle() const {
    // The zero vector has no direction and gets 3pi/2 by convention.
    if (isExactZero(*this)) return 1.5 * std::numbers::pi;
    const double a = angleTo(kXAxis);
    // angleTo is unsigned, so the lower half plane is unfolded: (0, -1) gives pi/2 and becomes
    // 3pi/2.
    return y < 0.0 ? 2.0 * std::numbers::pi - a : a;
}

double CVector2d::angleTo(const CVector2d& v) const {
    if (isExactZero(*this)) return bothNegative(v) ? std::numbers::pi : 0.0;
    if (isExactZero(v)) return bothNegative(*this) ? std::numbers::pi : 0.0;
    const double dot = dotProduct(v);
    const double c = dot / std::sqrt(lengthSqrd() * v.lengthSqrd());
    // Rounding can carry the quotient past 1 in magnitude, where acos yields NaN; the sign of the
    // dot product then picks 0 or pi.
    if (std::fabs(c) > 1.0) return dot >= 0.0 ? 0.0 : std::numbers::pi;
    return snappedArcCos(c);
}

CVector2d& CVector2d::setToProduct(const CMatrix2d& m, const CVector2d& v) {
    return set(m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2), m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2));
}

CVector2d& CVector2d::transformBy(const CMatrix2d& m) {
    return set(m(0, 0) * x + m(0, 1) * y, m(1, 0) * x + m(1, 1) * y);
}

CVector2d& CVector2d::rotateBy(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return set(x * c - y * s, x * s + y * c);
}

CVector2d& CVector2d::mirror(const CVector2d& u) {
    // For a direction at angle a these are cos 2a and sin 2a. The line (0, 1) gives -1 and 0, so
    // (3, 4) becomes (-3, 4).
    const double cos2 = u.x * u.x - u.y * u.y;
    const double sin2 = 2.0 * u.x * u.y;
    return set(x * cos2 + y * sin2, x * sin2 - y * cos2);
}

CVector2d::operator CMatrix2d() const { return CMatrix2d::translation(*this); }

CVector2d operator*(const CMatrix2d& m, const CVector2d& v) {
    CVector2d result;
    return result.setToProduct(m, v);
}

}  // namespace kest::geometry
