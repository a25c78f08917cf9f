#pragma once
// The data and the shared operations of the 2D line and ray: a base point P and a vector v,
// stored as passed (neither normalised nor checked), the point of parameter t being P + t*v.

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/imp/ImpLinearEntity2d.h"

namespace kest::geometry {

class CImpVectorLine2d : public CImpLinearEntity2d {
public:
    CImpVectorLine2d(KeGe::EntityId kind, const CPoint2d& base, const CVector2d& vector)
        : CImpLinearEntity2d(kind), base(base), vector(vector) {}

    void set(const CPoint2d& point, const CVector2d& along) {
        base = point;
        vector = along;
    }
    void assign(const CImpVectorLine2d& other);

    // Same kind, same base point and same vector: a line through other points or with another
    // vector length is not equal.
    bool isEqualTo(const CImpEntity2d* other, const CTol& tol) const override;
    void transformBy(const CMatrix2d& m) override;
    void translateBy(const CVector2d& v) override;
    void rotateBy(double angle, const CPoint2d& centre) override;
    void mirror(const CLine2d& line) override;
    void scaleBy(double factor, const CPoint2d& centre) override;

    // Measured to the projection on the carrier line, whatever the kind's extent.
    double distanceTo(const CPoint2d& point, const CTol& tol) const override;
    CPoint2d closestPointTo(const CPoint2d& point, const CTol& tol) const override;
    bool isClosed(const CTol& tol) const override;
    bool isPeriodic(double& period) const override;
    bool isLinear(CLine2d& line, const CTol& tol) const override;
    double paramAtLength(double datumParam, double length, bool forward, double tol) const override;
    bool area(double startParam, double endParam, double& value, const CTol& tol) const override;

    bool isParallelTo(const CLinearEntity2d& other, const CTol& tol) const override;
    bool isPerpendicularTo(const CLinearEntity2d& other, const CTol& tol) const override;
    bool isColinearTo(const CLinearEntity2d& other, const CTol& tol) const override;
    void getPerpLine(const CPoint2d& point, CLine2d& line) const override;
    CPoint2d pointOnLine() const override;
    CVector2d direction() const override;
    void getLine(CLine2d& line) const override;

    CPoint2d base;
    CVector2d vector;
};

}  // namespace kest::geometry
