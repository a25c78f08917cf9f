/*
 * Sets out the operations a 3D curve implementation answers: parameter range, distances and
 * closest points, bounds, projection, shape tests, lengths, evaluation and sampling. The class
 * adds no data of its own, so a curve kind brings its geometry and overrides what it can answer.
 * Results travel through reference arguments, with a bool telling whether they hold. CImpLine3d
 * and CImpLineSeg3d show the two typical cases, an unbounded curve and one with two ends.
 */
#pragma once
// Implementation base of the 3D curves. Every operation a curve kind does not override
// refuses with the 3D "not implemented" error, before changing anything.

#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/core/KeGe.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/BoundBlock3d.h"
#include "geometry/curves/imp/Entity3dImpl.h"

namespace kest::geometry {

// These types appear below only as references and pointers, so declarations are enough. A member
// that held or returned one by value would need its header.
class CCurve3d;
class CEntity3d;
class CLine3d;
class CPlane;
class CPointOnCurve3d;

class CImpCurve3d : public CEntity3dImpl {
public:
    using CEntity3dImpl::CEntity3dImpl;
    using CEntity3dImpl::isOn;

    // An unbounded curve has no ends to report: CImpLine3d writes only the interval, and start and
    // end keep what the caller put there.
    virtual void getInterval(CInterval& interval, CPoint3d& start, CPoint3d& end) const;
    virtual void getInterval(CInterval& interval) const;
    virtual void reverseParam();
    virtual bool setInterval(const CInterval& interval);
    virtual void setInterval();
    // A negative result is not a distance: CImpLine3d answers -1 for a curve it cannot measure, so
    // test the sign before looking for a minimum.
    virtual double distanceTo(const CCurve3d& curve, const CTol& tol) const;
    virtual double distanceTo(const CPoint3d& point, const CTol& tol) const;
    // Overriding one overload hides the others of that name in the subclass. CImpLine3d brings
    // them back with a using declaration.
    virtual CPoint3d closestPointTo(const CCurve3d& curve, const CTol& tol) const;
    virtual CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol) const;
    virtual void getClosestPointTo(const CCurve3d& curve, CPointOnCurve3d& pointOnThis,
                                   CPointOnCurve3d& pointOnOther, const CTol& tol) const;
    virtual void getClosestPointTo(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                                   const CTol& tol) const;
    virtual CPoint3d projClosestPointTo(const CCurve3d& curve, const CVector3d& direction,
                                        CPoint3d& pointOnOther, const CTol& tol) const;
    virtual CPoint3d projClosestPointTo(const CPoint3d& point, const CVector3d& direction,
                                        const CTol& tol) const;
    virtual void getProjClosestPointTo(const CCurve3d& curve, const CVector3d& direction,
                                       CPointOnCurve3d& pointOnThis, CPointOnCurve3d& pointOnOther,
                                       const CTol& tol) const;
    virtual void getProjClosestPointTo(const CPoint3d& point, const CVector3d& direction,
                                       CPointOnCurve3d& pointOnCurve, const CTol& tol) const;
    virtual bool getNormalPoint(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                                const CTol& tol) const;
    virtual CBoundBlock3d boundBlock(const CInterval& range) const;
    virtual CBoundBlock3d boundBlock() const;
    virtual CBoundBlock3d orthoBoundBlock(const CInterval& range) const;
    virtual CBoundBlock3d orthoBoundBlock() const;
    // A new entity, owned by the caller.
    virtual CEntity3d* project(const CPlane& plane, const CVector3d& direction,
                               const CTol& tol) const;
    virtual CEntity3d* orthoProject(const CPlane& plane, const CTol& tol) const;
    // These two overloads would hide the inherited isOn, which the using declaration at the top
    // keeps callable.
    virtual bool isOn(double param, const CTol& tol) const;
    virtual bool isOn(const CPoint3d& point, double& param, const CTol& tol) const;
    virtual double paramOf(const CPoint3d& point, const CTol& tol) const;
    virtual bool isClosed(const CTol& tol) const;
    virtual bool isPlanar(CPlane& plane, const CTol& tol) const;
    virtual bool isLinear(CLine3d& line, const CTol& tol) const;
    virtual bool isCoplanarWith(const CCurve3d& curve, CPlane& plane, const CTol& tol) const;
    virtual bool isPeriodic(double& period) const;
    // The first form measures between two parameters, the second the whole curve. CImpLine3d gives
    // 0 for the whole, so a zero does not prove a curve degenerate.
    virtual double length(double fromParam, double toParam, double tol) const;
    virtual double length() const;
    virtual double paramAtLength(double datumParam, double length, bool forward, double tol) const;
    virtual bool area(double startParam, double endParam, double& value, const CTol& tol) const;
    virtual bool isDegenerate(CEntity3d*& entity, const CTol& tol) const;
    virtual bool isDegenerate(KeGe::EntityId& kind, const CTol& tol) const;
    virtual void getSplitCurves(double param, CCurve3d*& first, CCurve3d*& second) const;
    virtual bool explode(std::vector<void*>& entities, std::vector<int>& newExplodedCurve,
                         const CInterval* interval) const;
    virtual void getLocalClosestPoints(const CCurve3d& curve, CPointOnCurve3d& pointOnThis,
                                       CPointOnCurve3d& pointOnOther, const CInterval* thisInterval,
                                       const CInterval* otherInterval, const CTol& tol) const;
    virtual void getLocalClosestPoints(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                                       const CInterval* interval, const CTol& tol) const;
    // Read the point only after a true result: the infinite line returns false and still
    // overwrites it with the origin.
    virtual bool hasStartPoint(CPoint3d& start) const;
    virtual bool hasEndPoint(CPoint3d& end) const;
    // The 2D argument is a plan position, not a pair of parameters: the line and the segment
    // return a point in space for that x and y.
    virtual CPoint3d evalPoint(const CPoint2d& param) const;
    virtual CPoint3d evalPoint(double param, int derivativeCount,
                               std::vector<CVector3d>& derivatives) const;
    virtual CPoint3d evalPoint(double param) const;
    virtual void getSamplePoints(int count, std::vector<CPoint3d>& points,
                                 std::vector<double>& params) const;
    virtual void getSamplePoints(int count, std::vector<CPoint3d>& points) const;
    virtual void getSamplePoints(double fromParam, double toParam, double approximation,
                                 std::vector<CPoint3d>& points, std::vector<double>& params,
                                 bool forceResampling) const;
    virtual bool IsPointOnProjectionXY(const CPoint2d& point) const;
    virtual bool GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const;
    virtual bool GetDistOnProjectionXY(const CPoint3d& point, double& distance) const;
    virtual double GetProjectionLength() const;
    // The distance is a length along the curve, not a parameter, and the segment returns false
    // beyond its end.
    virtual bool GetPointByDist(double distance, CPoint3d& point) const;
};

}  // namespace kest::geometry
