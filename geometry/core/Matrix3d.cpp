/*
 * Builds, combines, inverts and tests affine maps of space. Points multiply on the right as
 * columns, so the right-hand factor of a product acts first. Most builders reset to the identity,
 * fill the 3x3 part and finish with setTranslation, which touches only the last column; alignment
 * is instead handed to the CAD interface. Inversion uses signed 3x3 minors of the whole matrix,
 * and the shape tests compare the first three columns, which are the images of the axes.
 */
#include "geometry/core/Matrix3d.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <type_traits>

#include "geometry/core/CadInterface.h"

namespace kest::geometry {

// Sixteen packed doubles and nothing else: adding a virtual function or another field would stop
// the build here.
static_assert(std::is_trivially_copyable_v<CMatrix3d> && sizeof(CMatrix3d) == 16 * sizeof(double));

namespace {

// Leaves out the bottom entry, so the result is a direction in space: where the map sends unit
// axis c, without the translation.
CVector3d column(const CMatrix3d& m, unsigned c) { return {m(0, c), m(1, c), m(2, c)}; }

// Determinant of the 3x3 minor of a 4x4 matrix without `row` and `column`.
double minor(const CMatrix3d& m, unsigned row, unsigned column) {
    unsigned rows[3];
    unsigned columns[3];
    for (unsigned i = 0, r = 0, c = 0; i < 4; ++i) {
        // Gathers the three remaining indices in ascending order; leaving out row 1 gives 0, 2, 3.
        // Both arguments must be below 4, otherwise nothing is left out and a fourth index is
        // written past the end of the array.
        if (i != row) rows[r++] = i;
        if (i != column) columns[c++] = i;
    }
    auto at = [&](unsigned r, unsigned c) { return m(rows[r], columns[c]); };
    // Expansion along the first remaining row, with the signs plus, minus, plus.
    return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
           at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
           at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

}  // namespace

bool CMatrix3d::isEqualTo(const CMatrix3d& m, const CTol& tol) const {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(m_[i] - m.m_[i]) > tol.equalPoint()) return false;
    }
    return true;
}

// Leaving out row 3 and column 3 keeps just the linear part, so the translation has no influence.
// A negative value means the map reverses handedness.
double CMatrix3d::det() const { return minor(*this, 3, 3); }

double CMatrix3d::scale() const {
    return std::max(
        {column(*this, 0).length(), column(*this, 1).length(), column(*this, 2).length()});
}

double CMatrix3d::norm() const {
    // Starting above zero keeps the result usable as a divisor even when the whole linear part is
    // zero.
    double largest = DBL_MIN;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) largest = std::max(largest, std::fabs((*this)(r, c)));
    }
    return largest;
}

bool CMatrix3d::isScaledOrtho(const CTol& tol) const {
    const CVector3d c0 = column(*this, 0);
    const CVector3d c1 = column(*this, 1);
    const CVector3d c2 = column(*this, 2);
    // All three pairs need testing: in space, two axes can both be perpendicular to a third
    // without being perpendicular to each other.
    return c0.isPerpendicularTo(c1, tol) && c1.isPerpendicularTo(c2, tol) &&
           c0.isPerpendicularTo(c2, tol);
}

bool CMatrix3d::isUniScaledOrtho(const CTol& tol) const {
    const double l0 = column(*this, 0).length();
    return isScaledOrtho(tol) && column(*this, 1).length() == l0 && column(*this, 2).length() == l0;
}

bool CMatrix3d::isSingular(const CTol& tol) const {
    const CVector3d c0 = column(*this, 0);
    const CVector3d c1 = column(*this, 1);
    const CVector3d c2 = column(*this, 2);
    if (c0.length() == 0.0 && c1.length() == 0.0 && c2.length() == 0.0) return true;
    return c0.isParallelTo(c1, tol) && c1.isParallelTo(c2, tol) && c0.isParallelTo(c2, tol);
}

double CMatrix3d::cofactor(unsigned row, unsigned column) const {
    const double value = minor(*this, row, column);
    // An odd index sum negates the minor: cofactor(0, 3) is negated, cofactor(1, 3) is not.
    return (row + column) % 2 == 0 ? value : -value;
}

CMatrix3d CMatrix3d::operator*(const CMatrix3d& m) const {
    // The operands are still being read while entries are written, and operator*= assigns back
    // onto its left operand, so the sums go into a separate matrix.
    CMatrix3d product;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            product(r, c) = (*this)(r, 0) * m(0, c) + (*this)(r, 1) * m(1, c) +
                            (*this)(r, 2) * m(2, c) + (*this)(r, 3) * m(3, c);
        }
    }
    return product;
}

CMatrix3d CMatrix3d::inverse() const {
    double determinant = 0.0;
    // In row-major order the first four entries are the top row, along which the full 4x4
    // determinant is expanded. With a bottom row of 0, 0, 0, 1 it equals det().
    for (unsigned c = 0; c < 4; ++c) determinant += m_[c] * cofactor(0, c);
    CMatrix3d result;
    for (unsigned r = 0; r < 4; ++r) {
        // Row and column are exchanged on purpose: the inverse needs the transposed cofactors.
        for (unsigned c = 0; c < 4; ++c) result(r, c) = cofactor(c, r) / determinant;
    }
    return result;
}

CMatrix3d CMatrix3d::transpose() const {
    CMatrix3d result;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) result(r, c) = (*this)(c, r);
    }
    return result;
}

CMatrix3d& CMatrix3d::setTranslation(const CVector3d& v) {
    m_[3] = v.x;
    m_[7] = v.y;
    m_[11] = v.z;
    return *this;
}

CMatrix3d& CMatrix3d::setToTranslation(const CVector3d& v) {
    return setToIdentity().setTranslation(v);
}

CMatrix3d& CMatrix3d::setToRotation(double angle, const CVector3d& axis, const CPoint3d& centre) {
    // Normalizes a copy, leaving the caller's axis unchanged. The entries below form a pure
    // rotation only for a unit axis; another length would bring in scaling.
    const CVector3d k = CVector3d(axis).normalize(CContext::gTol);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // Besides restoring the bottom row, this clears the translation, so the product with the
    // centre at the end yields the turned centre alone.
    setToIdentity();
    // Rodrigues' rotation formula. For the axis (0, 0, 1) it reduces to c, -s in the first row and
    // s, c in the second, with z unchanged.
    m_[0] = k.x * k.x * t + c;
    m_[1] = k.x * k.y * t - k.z * s;
    m_[2] = k.x * k.z * t + k.y * s;
    m_[4] = k.x * k.y * t + k.z * s;
    m_[5] = k.y * k.y * t + c;
    m_[6] = k.y * k.z * t - k.x * s;
    m_[8] = k.x * k.z * t - k.y * s;
    m_[9] = k.y * k.z * t + k.x * s;
    m_[10] = k.z * k.z * t + c;
    // The origin turned about the axis through the centre: c - R c.
    return setTranslation(centre.asVector() - CVector3d().setToProduct(*this, centre.asVector()));
}

CMatrix3d& CMatrix3d::setToScaling(double factor, const CPoint3d& centre) {
    setToIdentity();
    m_[0] = m_[5] = m_[10] = factor;
    // The centre stays fixed: factor 0.5 about x = 4 gives the translation 2, and 0.5 * 4 + 2 = 4.
    return setTranslation(centre.asVector() * (1.0 - factor));
}

CMatrix3d& CMatrix3d::setToMirroring(const CPoint3d& point) {
    setToIdentity();
    // Three negated axes give determinant -1, so unlike its counterpart in the plane this
    // reflection reverses handedness and is no rotation.
    m_[0] = m_[5] = m_[10] = -1.0;
    return setTranslation(point.asVector() * 2.0);
}

CMatrix3d& CMatrix3d::setCoordSystem(const CPoint3d& origin, const CVector3d& xAxis,
                                     const CVector3d& yAxis, const CVector3d& zAxis) {
    setToIdentity();
    const CVector3d* axes[] = {&xAxis, &yAxis, &zAxis};
    for (unsigned c = 0; c < 3; ++c) {
        // Component r of axis c goes to row r of column c. The axes are stored as given, neither
        // normalized nor checked for being perpendicular, so any scaling or skew in them becomes
        // part of the map.
        for (unsigned r = 0; r < 3; ++r) (*this)(r, c) = (*axes[c])[r];
    }
    return setTranslation(origin.asVector());
}

void CMatrix3d::getCoordSystem(CPoint3d& origin, CVector3d& xAxis, CVector3d& yAxis,
                               CVector3d& zAxis) const {
    // Reads back exactly what setCoordSystem stores; the bottom row is ignored.
    xAxis = column(*this, 0);
    yAxis = column(*this, 1);
    zAxis = column(*this, 2);
    origin.set(m_[3], m_[7], m_[11]);
}

CMatrix3d& CMatrix3d::setToAlignCoordSys(const CPoint3d& fromOrigin, const CVector3d& fromXAxis,
                                         const CVector3d& fromYAxis, const CVector3d& fromZAxis,
                                         const CPoint3d& toOrigin, const CVector3d& toXAxis,
                                         const CVector3d& toYAxis, const CVector3d& toZAxis) {
    // The interface is fetched anew on each call and may be null. The matrix is not reset
    // beforehand, so without an interface the caller gets back its earlier contents.
    if (ICadInterface* cad = GetCADInterface()) {
        cad->AlignCoordSys(*this, fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis,
                           toYAxis, toZAxis);
    }
    return *this;
}

CMatrix3d CMatrix3d::translation(const CVector3d& v) { return CMatrix3d().setToTranslation(v); }

CMatrix3d CMatrix3d::rotation(double angle, const CVector3d& axis, const CPoint3d& centre) {
    return CMatrix3d().setToRotation(angle, axis, centre);
}

CMatrix3d CMatrix3d::scaling(double factor, const CPoint3d& centre) {
    return CMatrix3d().setToScaling(factor, centre);
}

CMatrix3d CMatrix3d::mirroring(const CPoint3d& point) { return CMatrix3d().setToMirroring(point); }

CMatrix3d CMatrix3d::alignCoordSys(const CPoint3d& fromOrigin, const CVector3d& fromXAxis,
                                   const CVector3d& fromYAxis, const CVector3d& fromZAxis,
                                   const CPoint3d& toOrigin, const CVector3d& toXAxis,
                                   const CVector3d& toYAxis, const CVector3d& toZAxis) {
    // Starting from a fresh matrix gives the result defined contents even when no interface fills
    // it in.
    return CMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin,
                                          toXAxis, toYAxis, toZAxis);
}

}  // namespace kest::geometry
