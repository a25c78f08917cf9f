/*
 * Builds, combines, inverts and tests affine maps of the plane. Points multiply on the right as
 * columns, so in a product the right-hand factor acts first. The setTo builders here replace every
 * entry, and the static builders run them on a fresh matrix and return the result. Inversion works
 * from signed 2x2 minors of the whole matrix, while the shape tests and the decomposition into
 * scale, angle and mirroring read only the upper-left 2x2 part.
 */
#include "geometry/core/Matrix2d.h"

#include <cmath>
#include <type_traits>

namespace kest::geometry {

// Holds the layout to nine packed doubles with no padding or hidden members, so a matrix can be
// copied bytewise.
static_assert(std::is_trivially_copyable_v<CMatrix2d> && sizeof(CMatrix2d) == 9 * sizeof(double));

namespace {

CVector2d firstRow(const CMatrix2d& m) { return {m(0, 0), m(0, 1)}; }
CVector2d secondRow(const CMatrix2d& m) { return {m(1, 0), m(1, 1)}; }

// Determinant of the 2x2 minor of a 3x3 matrix without `row` and `column`.
double minor(const CMatrix2d& m, unsigned row, unsigned column) {
    // The two remaining indices are picked in ascending order: leaving out row 1 gives 0 and 2.
    // Swapping a pair would flip the sign of the minor.
    const unsigned r0 = row == 0 ? 1 : 0;
    const unsigned r1 = row == 2 ? 1 : 2;
    const unsigned c0 = column == 0 ? 1 : 0;
    const unsigned c1 = column == 2 ? 1 : 2;
    return m(r0, c0) * m(r1, c1) - m(r0, c1) * m(r1, c0);
}

}  // namespace

bool CMatrix2d::isEqualTo(const CMatrix2d& m, const CTol& tol) const {
    for (int i = 0; i < 9; ++i) {
        if (std::fabs(m_[i] - m.m_[i]) > tol.equalPoint()) return false;
    }
    return true;
}

double CMatrix2d::det() const { return m_[0] * m_[4] - m_[3] * m_[1]; }

double CMatrix2d::scale() const { return firstRow(*this).length(); }

bool CMatrix2d::isScaledOrtho(const CTol& tol) const {
    return firstRow(*this).isPerpendicularTo(secondRow(*this), tol);
}

bool CMatrix2d::isUniScaledOrtho(const CTol& tol) const { return isScaledOrtho(tol); }

bool CMatrix2d::isSingular(const CTol& tol) const {
    // These are columns, the images of the two unit axes. When they are parallel, the map flattens
    // the plane onto a line and cannot be undone.
    const CVector2d first(m_[0], m_[3]);
    const CVector2d second(m_[1], m_[4]);
    if (first.isParallelTo(second, CContext::gTol)) return true;
    return first.length() < tol.equalVector() && second.length() < tol.equalVector();
}

double CMatrix2d::cofactor(unsigned row, unsigned column) const {
    const double value = minor(*this, row, column);
    // Signs alternate like a checkerboard: cofactor(0, 1) is the negated minor, cofactor(1, 1) the
    // plain one.
    return (row + column) % 2 == 0 ? value : -value;
}

bool CMatrix2d::isConformal(double& scaleOut, double& angle, bool& isMirror,
                            CVector2d& reflex) const {
    const double t = CContext::gTol.equalVector();
    const CVector2d first = firstRow(*this);
    const CVector2d second = secondRow(*this);
    // Both rejections come before the first write, so on false the four outputs keep the caller's
    // values.
    if (first.length() < t || second.length() < t) return false;
    if (!first.isPerpendicularTo(second, CContext::gTol)) return false;
    const double determinant = det();
    // Scaling by s multiplies areas by s squared, hence the root. Rows (0, -2) and (2, 0) have
    // determinant 4, so the scale is 2, and the first column (0, 2) gives a quarter turn.
    scaleOut = std::sqrt(std::fabs(determinant));
    // A reflection in the X axis leaves the first column alone, so this column yields the angle
    // with or without mirroring.
    angle = CVector2d(m_[0], m_[3]).angle();
    isMirror = determinant < 0.0;
    reflex = isMirror ? CVector2d::kXAxis : CVector2d::kIdentity;
    return true;
}

CMatrix2d CMatrix2d::operator*(const CMatrix2d& m) const {
    // Collected in a separate matrix because the in-place products assign the result over one of
    // the operands.
    CMatrix2d product;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) {
            product(r, c) =
                (*this)(r, 0) * m(0, c) + (*this)(r, 1) * m(1, c) + (*this)(r, 2) * m(2, c);
        }
    }
    return product;
}

CMatrix2d CMatrix2d::inverse() const {
    // Expands the full 3x3 determinant along the top row; it equals det() when the bottom row is
    // 0, 0, 1.
    const double determinant =
        m_[0] * cofactor(0, 0) + m_[1] * cofactor(0, 1) + m_[2] * cofactor(0, 2);
    CMatrix2d result;
    for (unsigned r = 0; r < 3; ++r) {
        // The swapped indices transpose the cofactors, which makes them the adjugate.
        for (unsigned c = 0; c < 3; ++c) result(r, c) = cofactor(c, r) / determinant;
    }
    return result;
}

CMatrix2d CMatrix2d::transpose() const {
    CMatrix2d result;
    for (unsigned r = 0; r < 3; ++r) {
        for (unsigned c = 0; c < 3; ++c) result(r, c) = (*this)(c, r);
    }
    return result;
}

CMatrix2d& CMatrix2d::setTranslation(const CVector2d& v) {
    m_[2] = v.x;
    m_[5] = v.y;
    return *this;
}

CMatrix2d& CMatrix2d::setToTranslation(const CVector2d& v) {
    // The reset has to come first, since setTranslation leaves the other seven entries as they
    // were.
    return setToIdentity().setTranslation(v);
}

CMatrix2d& CMatrix2d::setToRotation(double angle, const CPoint2d& centre) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    setToIdentity();
    m_[0] = c;
    m_[1] = -s;
    // The translation is the centre minus the turned centre, which keeps the centre fixed. A
    // quarter turn about (1, 0) gives the translation (1, -1), and (1, 0) goes to (0, 1) and back
    // to (1, 0).
    m_[2] = centre.x * (1.0 - c) + centre.y * s;
    m_[3] = s;
    m_[4] = c;
    m_[5] = centre.y * (1.0 - c) - centre.x * s;
    return *this;
}

CMatrix2d& CMatrix2d::setToScaling(double factor, const CPoint2d& centre) {
    setToIdentity();
    m_[0] = factor;
    m_[4] = factor;
    // Keeps the centre in place: factor 3 about x = 2 gives -4, and 3 * 2 - 4 = 2.
    m_[2] = (1.0 - factor) * centre.x;
    m_[5] = (1.0 - factor) * centre.y;
    return *this;
}

// Sends p to 2 * point - p. In the plane this is a half turn with determinant 1, so isConformal
// does not report it as mirrored.
CMatrix2d& CMatrix2d::setToMirroring(const CPoint2d& point) {
    setToIdentity();
    m_[0] = -1.0;
    m_[4] = -1.0;
    m_[2] = 2.0 * point.x;
    m_[5] = 2.0 * point.y;
    return *this;
}

CMatrix2d& CMatrix2d::setCoordSystem(const CPoint2d& origin, const CVector2d& xAxis,
                                     const CVector2d& yAxis) {
    setToIdentity();
    m_[0] = xAxis.x;
    m_[3] = xAxis.y;
    m_[1] = yAxis.x;
    m_[4] = yAxis.y;
    m_[2] = origin.x;
    m_[5] = origin.y;
    return *this;
}

void CMatrix2d::getCoordSystem(CPoint2d& origin, CVector2d& xAxis, CVector2d& yAxis) const {
    origin.set(m_[2], m_[5]);
    xAxis.set(m_[0], m_[3]);
    yAxis.set(m_[1], m_[4]);
}

CMatrix2d& CMatrix2d::setToAlignCoordSys(const CPoint2d& fromOrigin, const CVector2d& fromXAxis,
                                         const CVector2d&, const CPoint2d& toOrigin,
                                         const CVector2d& toXAxis, const CVector2d&) {
    const double angle = toXAxis.angle() - fromXAxis.angle();
    CVector2d shift = toOrigin - fromOrigin;
    // The shift is applied before the rotation, so it is turned back in advance. Moving the origin
    // to (1, 0) with a quarter turn uses the shift (0, -1), which the rotation then carries to (1,
    // 0).
    shift.rotateBy(-angle);
    return *this = rotation(angle, fromOrigin) * translation(shift);
}

CMatrix2d CMatrix2d::translation(const CVector2d& v) { return CMatrix2d().setToTranslation(v); }

CMatrix2d CMatrix2d::rotation(double angle, const CPoint2d& centre) {
    return CMatrix2d().setToRotation(angle, centre);
}

CMatrix2d CMatrix2d::scaling(double factor, const CPoint2d& centre) {
    return CMatrix2d().setToScaling(factor, centre);
}

CMatrix2d CMatrix2d::mirroring(const CPoint2d& point) { return CMatrix2d().setToMirroring(point); }

CMatrix2d CMatrix2d::alignCoordSys(const CPoint2d& fromOrigin, const CVector2d& fromXAxis,
                                   const CVector2d& fromYAxis, const CPoint2d& toOrigin,
                                   const CVector2d& toXAxis, const CVector2d& toYAxis) {
    return CMatrix2d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, toOrigin, toXAxis,
                                          toYAxis);
}

}  // namespace kest::geometry
