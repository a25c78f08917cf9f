/*
 * Declares the operations common to the 3D curves: intervals, distances, projections, parameters,
 * lengths, splitting and sampling. Calls go through the private curve() to an implementation
 * object, so one non-virtual interface serves every kind of curve, and CCircArc3d shows how a kind
 * adds its own methods on top. Results come back in three ways: by value, through reference
 * arguments often paired with a bool, or as new objects that the caller must delete.
 */
#pragma once
// Public base of the 3D curves; each operation is handed to the curve's implementation.

#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/core/KeGe.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/BoundBlock3d.h"
#include "geometry/curves/Entity3d.h"

namespace kest::geometry {

// Naming the implementation without its definition lets curve() be declared here while the header
// that defines it stays out of the callers' builds.
class CImpCurve3d;
class CLine3d;
class CPlane;
// Used by reference only, so callers who need an object of this type have to include its header
// themselves.
class CPointOnCurve3d;

// Has no fields of its own; the state lives in the implementation object held at CEntity3d level.
class CCurve3d : public CEntity3d {
public:
    // Overrides the virtual destructor of CEntity3d, so split curves and projected entities can be
    // deleted through the base pointers they are returned as.
    ~CCurve3d() override;

    // Not virtual: through a CCurve3d reference this version runs, even when both objects are arcs
    // with an assignment of their own.
    CCurve3d& operator=(const CCurve3d& other);

    void getInterval(CInterval& interval) const;
    void getInterval(CInterval& interval, CPoint3d& start, CPoint3d& end) const;
    CCurve3d& reverseParam();
    // The default interval of the curve's kind.
    CCurve3d& setInterval();
    // False leaves it to the caller to react; no exception or other signal is added at this level.
    bool setInterval(const CInterval& interval);

    // Omitting the tolerance binds to the global gTol itself, evaluated at the call, so there is
    // no separate copy that could become outdated.
    double distanceTo(const CPoint3d& point, const CTol& tol = CContext::gTol) const;
    double distanceTo(const CCurve3d& curve, const CTol& tol = CContext::gTol) const;
    CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol = CContext::gTol) const;
    // Has no output for the second curve, which its 2D counterpart does have.
    CPoint3d closestPointTo(const CCurve3d& curve, const CTol& tol = CContext::gTol) const;
    void getClosestPointTo(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                           const CTol& tol = CContext::gTol) const;
    void getClosestPointTo(const CCurve3d& curve, CPointOnCurve3d& pointOnThis,
                           CPointOnCurve3d& pointOnOther, const CTol& tol = CContext::gTol) const;
    // In this group the direction comes right after the point or curve, before the outputs.
    CPoint3d projClosestPointTo(const CPoint3d& point, const CVector3d& direction,
                                const CTol& tol = CContext::gTol) const;
    CPoint3d projClosestPointTo(const CCurve3d& curve, const CVector3d& direction,
                                CPoint3d& pointOnOther, const CTol& tol = CContext::gTol) const;
    void getProjClosestPointTo(const CPoint3d& point, const CVector3d& direction,
                               CPointOnCurve3d& pointOnCurve,
                               const CTol& tol = CContext::gTol) const;
    void getProjClosestPointTo(const CCurve3d& curve, const CVector3d& direction,
                               CPointOnCurve3d& pointOnThis, CPointOnCurve3d& pointOnOther,
                               const CTol& tol = CContext::gTol) const;
    bool getNormalPoint(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                        const CTol& tol = CContext::gTol) const;

    // Overloads with a range limit the request to that interval; those without leave the extent to
    // the implementation.
    CBoundBlock3d boundBlock() const;
    CBoundBlock3d boundBlock(const CInterval& range) const;
    CBoundBlock3d orthoBoundBlock() const;
    CBoundBlock3d orthoBoundBlock(const CInterval& range) const;

    // New entities, owned by the caller.
    CEntity3d* project(const CPlane& plane, const CVector3d& direction,
                       const CTol& tol = CContext::gTol) const;
    // Takes no direction, unlike project(); the caller deletes the result in the same way.
    CEntity3d* orthoProject(const CPlane& plane, const CTol& tol = CContext::gTol) const;

    using CEntity3d::isOn;
    // The using-declaration above is needed because these overloads would otherwise hide the isOn
    // versions of CEntity3d.
    bool isOn(const CPoint3d& point, double& param, const CTol& tol = CContext::gTol) const;
    bool isOn(double param, const CTol& tol = CContext::gTol) const;
    double paramOf(const CPoint3d& point, const CTol& tol = CContext::gTol) const;
    bool isClosed(const CTol& tol = CContext::gTol) const;
    bool isPlanar(CPlane& plane, const CTol& tol = CContext::gTol) const;
    bool isLinear(CLine3d& line, const CTol& tol = CContext::gTol) const;
    bool isCoplanarWith(const CCurve3d& curve, CPlane& plane,
                        const CTol& tol = CContext::gTol) const;
    bool isPeriodic(double& period) const;

    // The overloads differ by argument count, and there is no default for the range, so length()
    // with a single parameter does not compile.
    double length() const;
    double length(double fromParam, double toParam, double tol = CContext::gTol.equalPoint()) const;
    // To change the tolerance, a caller has to write out forward first, because arguments are
    // filled by position.
    double paramAtLength(double datumParam, double length, bool forward = true,
                         double tol = CContext::gTol.equalPoint()) const;
    bool area(double startParam, double endParam, double& value,
              const CTol& tol = CContext::gTol) const;
    bool isDegenerate(KeGe::EntityId& kind, const CTol& tol = CContext::gTol) const;
    // A new entity, owned by the caller.
    bool isDegenerate(CEntity3d*& entity, const CTol& tol = CContext::gTol) const;
    // Two new curves, owned by the caller.
    void getSplitCurves(double param, CCurve3d*& first, CCurve3d*& second) const;
    // The entities are untyped pointers; deleting one as void* would be undefined behaviour, so it
    // must be cast back first.
    bool explode(std::vector<void*>& entities, std::vector<int>& newExplodedCurve,
                 const CInterval* interval = nullptr) const;
    // Leaving out the interval passes nullptr; a tolerance can be given only after an interval
    // argument.
    void getLocalClosestPoints(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                               const CInterval* interval = nullptr,
                               const CTol& tol = CContext::gTol) const;
    void getLocalClosestPoints(const CCurve3d& curve, CPointOnCurve3d& pointOnThis,
                               CPointOnCurve3d& pointOnOther,
                               const CInterval* thisInterval = nullptr,
                               const CInterval* otherInterval = nullptr,
                               const CTol& tol = CContext::gTol) const;

    bool hasStartPoint(CPoint3d& start) const;
    bool hasEndPoint(CPoint3d& end) const;
    CPoint3d evalPoint(double param) const;
    // The derivatives are vectors while the result is a point, so the two come back separately.
    CPoint3d evalPoint(double param, int derivativeCount,
                       std::vector<CVector3d>& derivatives) const;
    CPoint3d evalPoint(const CPoint2d& param) const;
    void getSamplePoints(int count, std::vector<CPoint3d>& points) const;
    void getSamplePoints(int count, std::vector<CPoint3d>& points,
                         std::vector<double>& params) const;
    // The first three arguments are doubles and convert freely into each other's places, so check
    // their order. forceResampling is off unless asked for.
    void getSamplePoints(double fromParam, double toParam, double approximation,
                         std::vector<CPoint3d>& points, std::vector<double>& params,
                         bool forceResampling = false) const;

    // Questions about the curve's projection onto the XY plane.
    bool IsPointOnProjectionXY(const CPoint2d& point) const;
    bool GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const;
    // The distance is returned through the reference and the bool tells whether there is one, so
    // test it first.
    bool GetDistOnProjectionXY(const CPoint3d& point, double& distance) const;
    double GetProjectionLength() const;
    // False when the distance lies outside the curve.
    bool GetPointByDist(double distance, CPoint3d& point) const;

protected:
    CCurve3d();
    // For derived classes that create their own implementation: CCircArc3d passes a new
    // CImpCircArc3d, which must derive from CImpCurve3d for curve() to work. Being explicit, it
    // never turns a bare pointer into a curve by conversion.
    explicit CCurve3d(CEntity3dImpl* imp);
    // Protected, so a curve cannot be copied as a bare CCurve3d and lose its kind; concrete
    // classes such as CCircArc3d offer a public copy.
    CCurve3d(const CCurve3d& other);

private:
    // Returns a reference, not a pointer, so callers in this class do not test for null.
    CImpCurve3d& curve();
    const CImpCurve3d& curve() const;
};

}  // namespace kest::geometry
