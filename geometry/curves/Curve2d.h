/*
 * Declares the interface shared by the 2D curves, so that callers can measure, sample, split or
 * bound a curve without knowing its kind. The class has no virtual operations of its own beyond
 * the destructor; the variation between kinds lies in the CImpCurve2d object reached through the
 * private curve(). Constructors are protected, so a curve is made as one of the derived classes
 * and then used through a CCurve2d reference or pointer.
 */
#pragma once
// Public base of the 2D curves; each operation is handed to the curve's implementation.

#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/core/KeGe.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/BoundBlock2d.h"
#include "geometry/curves/Entity2d.h"

namespace kest::geometry {

// A forward declaration is enough here, which keeps the implementation's header away from users of
// this one; the source file includes it because the cast and the calls need the full type.
class CImpCurve2d;
class CLine2d;
// Appears by reference alone, so a caller who creates one must include its own header.
class CPointOnCurve2d;

// Adds no data members, so derived classes and the implementation carry all the state beyond
// CEntity2d.
class CCurve2d : public CEntity2d {
public:
    // Virtual through CEntity2d, so the curves returned by getSplitCurves() can be deleted through
    // their CCurve2d pointers.
    ~CCurve2d() override;

    // Copies only the kind; each curve kind assigns its own data.
    CCurve2d& operator=(const CCurve2d& other);

    void getInterval(CInterval& interval) const;
    void getInterval(CInterval& interval, CPoint2d& start, CPoint2d& end) const;
    CCurve2d& reverseParam();
    CCurve2d& setInterval();
    bool setInterval(const CInterval& interval);

    // A default argument is evaluated at each call, so a call without a tolerance uses the values
    // gTol has at that moment.
    double distanceTo(const CPoint2d& point, const CTol& tol = CContext::gTol) const;
    double distanceTo(const CCurve2d& curve, const CTol& tol = CContext::gTol) const;
    CPoint2d closestPointTo(const CPoint2d& point, const CTol& tol = CContext::gTol) const;
    CPoint2d closestPointTo(const CCurve2d& curve, CPoint2d& pointOnOther,
                            const CTol& tol = CContext::gTol) const;
    void getClosestPointTo(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                           const CTol& tol = CContext::gTol) const;
    void getClosestPointTo(const CCurve2d& curve, CPointOnCurve2d& pointOnThis,
                           CPointOnCurve2d& pointOnOther, const CTol& tol = CContext::gTol) const;
    bool getNormalPoint(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                        const CTol& tol = CContext::gTol) const;

    using CEntity2d::isOn;
    // Declaring isOn here would hide the inherited overloads; the using-declaration above keeps
    // them callable on a curve.
    bool isOn(const CPoint2d& point, double& param, const CTol& tol = CContext::gTol) const;
    bool isOn(double param, const CTol& tol = CContext::gTol) const;
    double paramOf(const CPoint2d& point, const CTol& tol = CContext::gTol) const;

    void getTrimmedOffset(double distance, std::vector<void*>& offsetCurves,
                          KeGe::OffsetCrvExtType extensionType = KeGe::kFillet,
                          const CTol& tol = CContext::gTol) const;
    bool isClosed(const CTol& tol = CContext::gTol) const;
    bool isPeriodic(double& period) const;
    bool isLinear(CLine2d& line, const CTol& tol = CContext::gTol) const;
    // The tolerance here is a plain double, by default the equalPoint() of gTol, and not a CTol as
    // in most queries.
    double length(double fromParam, double toParam, double tol = CContext::gTol.equalPoint()) const;
    double paramAtLength(double datumParam, double length, bool forward = true,
                         double tol = CContext::gTol.equalPoint()) const;
    bool area(double startParam, double endParam, double& value,
              const CTol& tol = CContext::gTol) const;
    // Both overloads take a non-const reference, so the caller's variable must have exactly the
    // declared type; a pointer to a derived class does not bind to CEntity2d*&.
    bool isDegenerate(KeGe::EntityId& kind, const CTol& tol = CContext::gTol) const;
    // A new entity, owned by the caller.
    bool isDegenerate(CEntity2d*& entity, const CTol& tol = CContext::gTol) const;
    // Two new curves, owned by the caller.
    void getSplitCurves(double param, CCurve2d*& first, CCurve2d*& second) const;
    bool explode(std::vector<void*>& entities, std::vector<int>& newExplodedCurve,
                 const CInterval* interval = nullptr) const;
    // To pass a tolerance the caller must also fill the interval argument, if only with nullptr.
    void getLocalClosestPoints(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                               const CInterval* interval = nullptr,
                               const CTol& tol = CContext::gTol) const;
    void getLocalClosestPoints(const CCurve2d& curve, CPointOnCurve2d& pointOnThis,
                               CPointOnCurve2d& pointOnOther,
                               const CInterval* thisInterval = nullptr,
                               const CInterval* otherInterval = nullptr,
                               const CTol& tol = CContext::gTol) const;

    CBoundBlock2d boundBlock() const;
    CBoundBlock2d boundBlock(const CInterval& range) const;
    CBoundBlock2d orthoBoundBlock() const;
    CBoundBlock2d orthoBoundBlock(const CInterval& range) const;

    bool hasStartPoint(CPoint2d& start) const;
    bool hasEndPoint(CPoint2d& end) const;
    CPoint2d evalPoint(double param) const;
    CPoint2d evalPoint(double param, int derivativeCount,
                       std::vector<CVector2d>& derivatives) const;
    void getSamplePoints(double fromParam, double toParam, double approximation,
                         std::vector<CPoint2d>& points, std::vector<double>& params) const;
    void getSamplePoints(int count, std::vector<CPoint2d>& points) const;

protected:
    // Protected along with the copy constructor, so code outside the hierarchy can neither create
    // a bare CCurve2d nor slice a curve by copying it into one.
    CCurve2d();
    CCurve2d(const CCurve2d& other);

private:
    // Private, so derived classes reach their implementation through a cast of their own.
    CImpCurve2d& curve();
    const CImpCurve2d& curve() const;
};

}  // namespace kest::geometry
