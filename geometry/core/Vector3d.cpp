/*
 * Compares, normalises, projects, measures and turns the 3D vector value. The predicates first
 * settle exact zero vectors where a later division by a length needs it, then compare against the
 * equal-vector tolerance. Projections subtract a multiple of another vector, and rotations and
 * mirrors are computed directly, without building a matrix. Flags are handled unevenly: normalize
 * writes one on each call, the projections write one just when they refuse, and the parallel,
 * codirectional and perpendicular tests leave it as the caller set it.
 */
#include "geometry/core/Vector3d.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "geometry/core/Matrix3d.h"

namespace kest::geometry {

// CPoint3d and CVector3d hand out each other's storage by reinterpret_cast, which relies on this
// being exactly three packed doubles.
static_assert(std::is_trivially_copyable_v<CVector3d> && sizeof(CVector3d) == 3 * sizeof(double));

namespace {

// Strict on both sides, so a zero or negative band holds nothing, not even 0.
bool inside(double value, double band) { return value < band && value > -band; }

bool allInside(const CVector3d& v, double band) {
    return inside(v.x, band) && inside(v.y, band) && inside(v.z, band);
}

// Tests the squared length, so components small enough for their squares to underflow, such as
// 1e-170, count as zero too. Code that passes this test can divide by length().
bool isExactZero(const CVector3d& v) { return v.lengthSqrd() == 0.0; }

bool allNegative(const CVector3d& v) { return v.x < 0.0 && v.y < 0.0 && v.z < 0.0; }

double sumOfDifferences(const CVector3d& a, const CVector3d& b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

}  // namespace

CVector3d CVector3d::perpVector() const {
    const CVector3d unit = CVector3d(*this).normalize(CContext::gTol);
    // Tested on the unit copy, so the limit of 1e-6 concerns direction and not length. Close to
    // the Z axis (-y, x, 0) would almost vanish, so the perpendicular is taken in the XZ plane
    // instead: (0, 0, 2) gives (2, 0, 0), then (1, 0, 0).
    const bool alongZ = std::fabs(unit.x) <= 1e-6 && std::fabs(unit.y) <= 1e-6;
    CVector3d perp = alongZ ? CVector3d(z, 0.0, -x) : CVector3d(-y, x, 0.0);
    return perp.normalize(CContext::gTol);
}

int CVector3d::largestElement() const {
    int index = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::fabs((*this)[i]) > std::fabs((*this)[index])) index = i;
    }
    return index;
}

bool CVector3d::isEqualTo(const CVector3d& v, const CTol& tol) const {
    return sumOfDifferences(*this, v) < tol.equalVector();
}

bool CVector3d::isZeroLength(const CTol& tol) const { return length() < tol.equalVector(); }

bool CVector3d::isZeroVec(const CTol& tol) const { return allInside(*this, tol.equalVector()); }

bool CVector3d::isUnitLength(const CTol& tol) const {
    // normalize leaves the zero vector as it is, so without this test it would match its own unit
    // copy and pass.
    if (isZeroVec(tol)) return false;
    const CVector3d unit = CVector3d(*this).normalize(tol);
    return sumOfDifferences(*this, unit) < tol.equalVector();
}

CVector3d& CVector3d::normalize(const CTol& tol) {
    KeGe::ErrorCondition ignored;
    return normalize(tol, ignored);
}

CVector3d& CVector3d::normalize(const CTol& tol, KeGe::ErrorCondition& flag) {
    const double len = length();
    // The second condition accepts lengths whose reciprocal is still a finite double, which the
    // multiplication below needs.
    if (len > tol.equalVector() || len * DBL_MAX > 1.0) {
        *this *= 1.0 / len;
        flag = KeGe::kOk;
    } else {
        flag = KeGe::kThisZeroLength;
    }
    return *this;
}

CVector3d CVector3d::normal(const CTol& tol) const {
    const double len = length();
    // Stricter than normalize: at the default tolerance a vector of length 1e-10 comes back
    // unchanged here but is scaled there.
    return len > tol.equalVector() ? *this / len : *this;
}

bool CVector3d::isParallelTo(const CVector3d& v, const CTol& tol) const {
    const bool thisZero = isExactZero(*this);
    const bool otherZero = isExactZero(v);
    // A zero vector is parallel to another zero vector and to nothing else.
    if (thisZero || otherZero) return thisZero && otherZero;
    const CVector3d u = *this / length();
    const CVector3d w = v / v.length();
    const double t = tol.equalVector();
    // The difference of the unit vectors vanishes for equal directions, their sum for opposite
    // ones.
    return allInside(u - w, t) || allInside(u + w, t);
}

bool CVector3d::isParallelTo(const CVector3d& v, const CTol& tol, KeGe::ErrorCondition&) const {
    return isParallelTo(v, tol);
}

bool CVector3d::isCodirectionalTo(const CVector3d& v, const CTol& tol) const {
    const bool thisZero = isExactZero(*this);
    const bool otherZero = isExactZero(v);
    if (thisZero || otherZero) return thisZero && otherZero;
    // The dot product reaches the product of the lengths when the directions agree and falls below
    // it otherwise: the X and Y axes give 0 - 1 = -1. The gap is not divided by the lengths, so it
    // grows with them.
    return inside(dotProduct(v) - length() * v.length(), tol.equalVector());
}

bool CVector3d::isCodirectionalTo(const CVector3d& v, const CTol& tol,
                                  KeGe::ErrorCondition&) const {
    return isCodirectionalTo(v, tol);
}

bool CVector3d::isPerpendicularTo(const CVector3d& v, const CTol& tol) const {
    const double lengths = length() * v.length();
    const double dot = dotProduct(v);
    // A zero vector is perpendicular to everything; leaving here also avoids dividing by zero
    // lengths.
    if (lengths == 0.0 || dot == 0.0) return true;
    return std::fabs(dot) / lengths < tol.equalVector();
}

bool CVector3d::isPerpendicularTo(const CVector3d& v, const CTol& tol,
                                  KeGe::ErrorCondition&) const {
    return isPerpendicularTo(v, tol);
}

CVector3d CVector3d::orthoProject(const CVector3d& v) const {
    // Dividing by the squared length lets `v` have any length: (3, 4, 0) against (2, 0, 0) gives
    // the factor 6 / 4 = 1.5 and leaves (0, 4, 0).
    return *this - v * (dotProduct(v) / v.lengthSqrd());
}

CVector3d CVector3d::orthoProject(const CVector3d& v, const CTol& tol,
                                  KeGe::ErrorCondition& flag) const {
    // On success the flag is not written, so the caller has to initialise it.
    if (v.lengthSqrd() < tol.equalVector()) {
        flag = KeGe::kArgZeroLength;
        return *this;
    }
    return orthoProject(v);
}

CVector3d CVector3d::project(const CVector3d& n, const CVector3d& d, const CTol& tol,
                             KeGe::ErrorCondition& flag) const {
    const double normalSqrd = n.lengthSqrd();
    if (normalSqrd < tol.equalVector()) {
        flag = KeGe::kArgZeroLength;
        return *this;
    }
    const double along = d.dotProduct(n);
    // A direction lying in the plane cannot carry the vector onto it.
    if (allInside(n * (along / normalSqrd), CContext::gTol.equalVector())) {
        flag = KeGe::kArgZeroLength;
        return *this;
    }
    // The length of `d` cancels out. For (1, 2, 3), normal (0, 0, 1) and direction (1, 0, 1) the
    // factor is 3 / 1, which gives (-2, 2, 0).
    return *this - d * (dotProduct(n) / along);
}

double CVector3d::angleTo(const CVector3d& v) const {
    if (isExactZero(*this)) return allNegative(v) ? std::numbers::pi : 0.0;
    if (isExactZero(v)) return allNegative(*this) ? std::numbers::pi : 0.0;
    const double c = dotProduct(v) / std::sqrt(lengthSqrd() * v.lengthSqrd());
    // Rounding can push the quotient beyond 1 in magnitude, where acos would return NaN.
    if (c >= 1.0) return 0.0;
    if (c <= -1.0) return std::numbers::pi;
    return std::acos(c);
}

double CVector3d::angleTo(const CVector3d& v, const CVector3d& reference) const {
    const double a = angleTo(v);
    // A cross product pointing away from `reference` means a turn of more than pi: from X to -Y
    // seen from Z gives 3pi/2.
    return crossProduct(v).dotProduct(reference) < 0.0 ? 2.0 * std::numbers::pi - a : a;
}

CVector3d& CVector3d::setToProduct(const CMatrix3d& m, const CVector3d& v) {
    return set(m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
               m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
               m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z);
}

// Passing *this as the source works because the three sums are evaluated before set stores the
// first.
CVector3d& CVector3d::transformBy(const CMatrix3d& m) { return setToProduct(m, *this); }

CVector3d& CVector3d::rotateBy(double angle, const CVector3d& axis) {
    // The rotation formula is multiplied through by the squared axis length and divided by it at
    // the end, so the axis needs no normalising. Axis (0, 0, 2) and a quarter turn take (1, 0, 0)
    // to (0, 4, 0) / 4 = (0, 1, 0). The replacement of 0 by 1 keeps that division defined.
    double q = axis.lengthSqrd();
    if (q == 0.0) q = 1.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const CVector3d turned = *this * (c * q) + axis * (axis.dotProduct(*this) * (1.0 - c)) +
                             axis.crossProduct(*this) * (std::sqrt(q) * s);
    return *this = turned / q;
}

CVector3d& CVector3d::mirror(const CVector3d& n) { return *this -= n * (2.0 * dotProduct(n)); }

CMatrix3d CVector3d::rotateTo(const CVector3d& target, const CVector3d&) const {
    const CVector3d cross = crossProduct(target);
    // Without a usable cross product there is no axis to turn about. It is compared unscaled, so
    // very short vectors end here as well.
    if (allInside(cross, CContext::gTol.equalVector())) return CMatrix3d();
    return CMatrix3d::rotation(angleTo(target), cross / cross.length());
}

CVector3d::operator CMatrix3d() const { return CMatrix3d::translation(*this); }

// Adds the translation column, unlike setToProduct and transformBy, so the vector is treated as a
// point.
CVector3d operator*(const CMatrix3d& m, const CVector3d& v) {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3),
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3),
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3)};
}

}  // namespace kest::geometry
