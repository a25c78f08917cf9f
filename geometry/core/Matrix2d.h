#pragma once
// 3x3 affine matrix of the plane, row-major; the translation is column 2.

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"

namespace kest::geometry {

class CLine2d;

class CMatrix2d {
public:
    static const CMatrix2d kIdentity;

    constexpr CMatrix2d() : m_{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0} {}

    CMatrix2d& setToIdentity() { return *this = CMatrix2d(); }

    // No range check.
    double operator()(unsigned row, unsigned column) const { return m_[3 * row + column]; }
    double& operator()(unsigned row, unsigned column) { return m_[3 * row + column]; }

    // Every entry within the equal-point tolerance (inclusive).
    bool isEqualTo(const CMatrix2d& m, const CTol& tol = CContext::gTol) const;
    bool operator==(const CMatrix2d& m) const { return isEqualTo(m); }
    bool operator!=(const CMatrix2d& m) const { return !isEqualTo(m); }

    // Of the upper-left 2x2 part.
    double det() const;
    // Length of the first row.
    double scale() const;
    bool isScaledOrtho(const CTol& tol = CContext::gTol) const;
    bool isUniScaledOrtho(const CTol& tol = CContext::gTol) const;
    // The column parallel test uses the global tolerance; the short-columns test the given one.
    bool isSingular(const CTol& tol = CContext::gTol) const;
    double cofactor(unsigned row, unsigned column) const;
    // A scaled rotation, possibly after a mirroring: the matrix is
    // scale x rotation(angle) x (reflection in `reflex` when `isMirror`). Written on success;
    // `reflex` is the X axis when mirrored, the zero vector otherwise.
    bool isConformal(double& scale, double& angle, bool& isMirror, CVector2d& reflex) const;

    CMatrix2d operator*(const CMatrix2d& m) const;
    CMatrix2d& operator*=(const CMatrix2d& m) { return *this = *this * m; }
    CMatrix2d& postMultBy(const CMatrix2d& m) { return *this *= m; }
    CMatrix2d& preMultBy(const CMatrix2d& m) { return *this = m * *this; }
    CMatrix2d& setToProduct(const CMatrix2d& a, const CMatrix2d& b) { return *this = a * b; }

    // Adjugate over the full determinant; a singular matrix gives non-finite entries.
    CMatrix2d& invert() { return *this = inverse(); }
    CMatrix2d inverse() const;
    CMatrix2d& transposeIt() { return *this = transpose(); }
    CMatrix2d transpose() const;

    // Sets or reads only the translation entries.
    CMatrix2d& setTranslation(const CVector2d& v);
    CVector2d translation() const { return {m_[2], m_[5]}; }

    CMatrix2d& setToTranslation(const CVector2d& v);
    CMatrix2d& setToRotation(double angle, const CPoint2d& centre = CPoint2d::kOrigin);
    CMatrix2d& setToScaling(double factor, const CPoint2d& centre = CPoint2d::kOrigin);
    // Point reflection.
    CMatrix2d& setToMirroring(const CPoint2d& point);
    // Reflection in the line.
    CMatrix2d& setToMirroring(const CLine2d& line);
    CMatrix2d& setCoordSystem(const CPoint2d& origin, const CVector2d& xAxis,
                              const CVector2d& yAxis);
    void getCoordSystem(CPoint2d& origin, CVector2d& xAxis, CVector2d& yAxis) const;
    // Maps the source origin onto the target origin, turning by the angle between the x axes.
    // The y axes are not consulted: no scaling or reflection is produced.
    CMatrix2d& setToAlignCoordSys(const CPoint2d& fromOrigin, const CVector2d& fromXAxis,
                                  const CVector2d& fromYAxis, const CPoint2d& toOrigin,
                                  const CVector2d& toXAxis, const CVector2d& toYAxis);

    static CMatrix2d translation(const CVector2d& v);
    static CMatrix2d rotation(double angle, const CPoint2d& centre = CPoint2d::kOrigin);
    static CMatrix2d scaling(double factor, const CPoint2d& centre = CPoint2d::kOrigin);
    static CMatrix2d mirroring(const CPoint2d& point);
    static CMatrix2d mirroring(const CLine2d& line);
    static CMatrix2d alignCoordSys(const CPoint2d& fromOrigin, const CVector2d& fromXAxis,
                                   const CVector2d& fromYAxis, const CPoint2d& toOrigin,
                                   const CVector2d& toXAxis, const CVector2d& toYAxis);

private:
    double m_[9];
};

inline constexpr CMatrix2d CMatrix2d::kIdentity{};

CPoint2d operator*(const CMatrix2d& m, const CPoint2d& p);
// Translation included, as for a point.
CVector2d operator*(const CMatrix2d& m, const CVector2d& v);

}  // namespace kest::geometry
