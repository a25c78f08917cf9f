#pragma once
// Implementation of the 2D point entities: the point is asked for and moved through two
// operations of the kind; the frame operations are built on them.

#include "geometry/core/Point2d.h"
#include "geometry/curves/imp/ImpEntity2d.h"

namespace kest::geometry {

class CCurve2d;

class CImpPointEnt2d : public CImpEntity2d {
public:
    explicit CImpPointEnt2d(KeGe::EntityId kind = KeGe::kPointEnt2d) : CImpEntity2d(kind) {}

    bool isKindOf(KeGe::EntityId kind) const override;
    // Same kind, and the other's point within the tolerance of this one.
    bool isEqualTo(const CImpEntity2d* other, const CTol& tol) const override;
    void transformBy(const CMatrix2d& m) override;
    void translateBy(const CVector2d& v) override;
    void rotateBy(double angle, const CPoint2d& centre) override;
    void mirror(const CLine2d& line) override;
    void scaleBy(double factor, const CPoint2d& centre) override;
    // Within the distance, the distance itself included.
    bool isOn(const CPoint2d& point, const CTol& tol) const override;

    // A bare point entity has no point: both throw "abstract method".
    virtual CPoint2d point2d() const;
    virtual void setPoint2d(const CPoint2d& point);

private:
    template <class Move>
    void movePoint(Move move);
};

// A point given by a curve, which it does not own, and a parameter on it.
class CImpPointOnCurve2d : public CImpPointEnt2d {
public:
    CImpPointOnCurve2d(const CCurve2d* curve, double param)
        : CImpPointEnt2d(KeGe::kPointOnCurve2d), curve(curve), param(param) {}

    bool isKindOf(KeGe::EntityId kind) const override;
    // The curve's point at the parameter; the origin without a curve.
    CPoint2d point2d() const override;
    // Takes the parameter of the point on the unchanged curve.
    void setPoint2d(const CPoint2d& point) override;

    const CCurve2d* curve;
    double param;
};

}  // namespace kest::geometry
