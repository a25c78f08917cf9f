#pragma once
// Plane curves: points by parameter, the parameter of a point, nearest points and lengths
// between parameters.

#include "platform/ge/Entity2d.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Tol.h"

class AcGeCurve2d : public AcGeEntity2d {
public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCurve2d || AcGeEntity2d::isKindOf(kind);
    }

    // The parameters of the curve's ends; infinite for an unbounded end.
    virtual void getInterval(double& start, double& end) const = 0;
    virtual AcGePoint2d evalPoint(double param) const = 0;
    // The parameter of the curve's point nearest to the given one.
    virtual double paramOf(const AcGePoint2d& point,
                           const AcGeTol& tol = AcGeContext::gTol) const = 0;
    virtual AcGePoint2d closestPointTo(const AcGePoint2d& point,
                                       const AcGeTol& tol = AcGeContext::gTol) const = 0;
    // Non-negative whatever the order of the parameters.
    virtual double length(double fromParam, double toParam) const = 0;
    virtual bool hasStartPoint(AcGePoint2d& point) const;
    virtual bool hasEndPoint(AcGePoint2d& point) const;

    double distanceTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    // `count` points at equal steps of the parameter, both ends included (the points replace
    // the array's); nothing for an unbounded curve or a count below 2.
    void getSamplePoints(int count, AcGePoint2dArray& points) const;
    // Within the point tolerance of the curve; `param` is then the parameter there.
    bool isOn(const AcGePoint2d& point, double& param,
              const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;

protected:
    AcGeCurve2d() = default;

    // The distance within which a point counts as on the curve near `point`: the
    // tolerance, or what doubles resolve at such coordinates when that is coarser.
    static double pointTolerance(const AcGeTol& tol, const AcGePoint2d& point);
};
