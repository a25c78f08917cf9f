#pragma once
// 4x4 affine matrix of space, row-major; the translation is column 3.

#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {

class CLine3d;
class CPlane;

class CMatrix3d {
public:
    constexpr CMatrix3d()
        : m_{1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0} {}

    CMatrix3d& setToIdentity() { return *this = CMatrix3d(); }

    // No range check.
    double operator()(unsigned row, unsigned column) const { return m_[4 * row + column]; }
    double& operator()(unsigned row, unsigned column) { return m_[4 * row + column]; }

    // Every entry within the equal-point tolerance (inclusive).
    bool isEqualTo(const CMatrix3d& m, const CTol& tol = CContext::gTol) const;
    bool operator==(const CMatrix3d& m) const { return isEqualTo(m); }
    bool operator!=(const CMatrix3d& m) const { return !isEqualTo(m); }

    // Of the upper-left 3x3 part.
    double det() const;
    // Largest length of the columns of the upper-left 3x3 part.
    double scale() const;
    // Largest magnitude among the upper-left 3x3 entries, at least the smallest normal double.
    double norm() const;
    bool isScaledOrtho(const CTol& tol = CContext::gTol) const;
    bool isUniScaledOrtho(const CTol& tol = CContext::gTol) const;
    bool isSingular(const CTol& tol = CContext::gTol) const;
    double cofactor(unsigned row, unsigned column) const;

    CMatrix3d operator*(const CMatrix3d& m) const;
    CMatrix3d& operator*=(const CMatrix3d& m) { return *this = *this * m; }
    CMatrix3d& postMultBy(const CMatrix3d& m) { return *this *= m; }
    CMatrix3d& preMultBy(const CMatrix3d& m) { return *this = m * *this; }
    CMatrix3d& setToProduct(const CMatrix3d& a, const CMatrix3d& b) { return *this = a * b; }

    // Adjugate over the determinant; a singular matrix gives non-finite entries.
    CMatrix3d& invert() { return *this = inverse(); }
    CMatrix3d inverse() const;
    CMatrix3d& transposeIt() { return *this = transpose(); }
    CMatrix3d transpose() const;

    // Sets or reads only the translation entries.
    CMatrix3d& setTranslation(const CVector3d& v);
    CVector3d translation() const { return {m_[3], m_[7], m_[11]}; }

    CMatrix3d& setToTranslation(const CVector3d& v);
    // Anticlockwise about the axis through `centre`.
    CMatrix3d& setToRotation(double angle, const CVector3d& axis,
                             const CPoint3d& centre = CPoint3d::kOrigin);
    CMatrix3d& setToScaling(double factor, const CPoint3d& centre = CPoint3d::kOrigin);
    // Point reflection.
    CMatrix3d& setToMirroring(const CPoint3d& point);
    // Reflection in the plane.
    CMatrix3d& setToMirroring(const CPlane& plane);
    // Reflection through the line: a half turn about it.
    CMatrix3d& setToMirroring(const CLine3d& line);
    // Plane coordinates: columns of the plane-to-world matrix are the plane's unit axes and
    // normal and its origin; world-to-plane is its inverse. A bare normal stands for the
    // plane through the origin.
    CMatrix3d& setToPlaneToWorld(const CPlane& plane);
    CMatrix3d& setToPlaneToWorld(const CVector3d& normal);
    CMatrix3d& setToWorldToPlane(const CPlane& plane);
    CMatrix3d& setToWorldToPlane(const CVector3d& normal);
    CMatrix3d& setCoordSystem(const CPoint3d& origin, const CVector3d& xAxis,
                              const CVector3d& yAxis, const CVector3d& zAxis);
    void getCoordSystem(CPoint3d& origin, CVector3d& xAxis, CVector3d& yAxis,
                        CVector3d& zAxis) const;
    // Computed by the CAD hook; without one the matrix is left as it is.
    CMatrix3d& setToAlignCoordSys(const CPoint3d& fromOrigin, const CVector3d& fromXAxis,
                                  const CVector3d& fromYAxis, const CVector3d& fromZAxis,
                                  const CPoint3d& toOrigin, const CVector3d& toXAxis,
                                  const CVector3d& toYAxis, const CVector3d& toZAxis);

    static CMatrix3d translation(const CVector3d& v);
    static CMatrix3d rotation(double angle, const CVector3d& axis,
                              const CPoint3d& centre = CPoint3d::kOrigin);
    static CMatrix3d scaling(double factor, const CPoint3d& centre = CPoint3d::kOrigin);
    static CMatrix3d mirroring(const CPoint3d& point);
    static CMatrix3d mirroring(const CPlane& plane);
    static CMatrix3d mirroring(const CLine3d& line);
    static CMatrix3d planeToWorld(const CPlane& plane);
    static CMatrix3d planeToWorld(const CVector3d& normal);
    static CMatrix3d worldToPlane(const CPlane& plane);
    static CMatrix3d worldToPlane(const CVector3d& normal);
    // The identity when no CAD hook is installed.
    static CMatrix3d alignCoordSys(const CPoint3d& fromOrigin, const CVector3d& fromXAxis,
                                   const CVector3d& fromYAxis, const CVector3d& fromZAxis,
                                   const CPoint3d& toOrigin, const CVector3d& toXAxis,
                                   const CVector3d& toYAxis, const CVector3d& toZAxis);

private:
    double m_[16];
};

// Translation included.
CVector3d operator*(const CMatrix3d& m, const CVector3d& v);

}  // namespace kest::geometry
