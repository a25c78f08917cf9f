#pragma once
// Points as 2D entities: the abstract base and the point given by a curve and a parameter.

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/Entity2d.h"

namespace kest::geometry {

class CCurve2d;
class CImpPointEnt2d;
class CImpPointOnCurve2d;

class CPointEnt2d : public CEntity2d {
public:
    ~CPointEnt2d() override;

    CPoint2d point2d() const;
    operator CPoint2d() const;
    // Copies only the kind.
    CPointEnt2d& operator=(const CPointEnt2d& other);

protected:
    CPointEnt2d();
    CPointEnt2d(const CPointEnt2d& other);

    const CImpPointEnt2d& pointImp() const;
};

// The point is evaluated from the curve each time; the curve must outlive every use.
class CPointOnCurve2d : public CPointEnt2d {
public:
    // On the X axis line at parameter 0.
    CPointOnCurve2d();
    explicit CPointOnCurve2d(const CCurve2d& curve);
    CPointOnCurve2d(const CCurve2d& curve, double param);
    // Shares the curve.
    CPointOnCurve2d(const CPointOnCurve2d& other);
    // Copies only the kind; the curve and the parameter stay.
    CPointOnCurve2d& operator=(const CPointOnCurve2d& other);

    const CCurve2d* curve() const;
    double parameter() const;
    CPoint2d point() const;
    CPoint2d point(double param);
    CPoint2d point(const CCurve2d& curve, double param);
    // The first vector the curve reports for the order; the zero vector when it reports none.
    CVector2d deriv(int order) const;
    CVector2d deriv(int order, double param);
    CVector2d deriv(int order, const CCurve2d& curve, double param);
    bool isSingular(const CTol& tol = CContext::gTol) const;
    // The length of the first derivative; false at a singular point.
    bool curvature(double& value);
    bool curvature(double param, double& value);
    CPointOnCurve2d& setCurve(const CCurve2d& curve);
    CPointOnCurve2d& setParameter(double param);

private:
    CImpPointOnCurve2d& onCurve();
    const CImpPointOnCurve2d& onCurve() const;
};

}  // namespace kest::geometry
