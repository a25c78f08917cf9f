/*
 * Forwards the calls made on a 3D curve to its CImpCurve3d, and leaves assignment to CEntity3d. A
 * concrete curve either hands its implementation to the protected constructor, as CCircArc3d does,
 * or leaves that to the default path; from then on curve() casts the stored object and each method
 * passes its arguments through as they came. No argument is checked, normalised or defaulted at
 * this level, so a rule about ranges, null intervals or zero directions has to be kept by the
 * implementation.
 */
#include "geometry/curves/Curve3d.h"

#include "geometry/curves/imp/ImpCurve3d.h"

namespace kest::geometry {

// Gives CEntity3d no implementation, so the derived class must see that a CImpCurve3d is there
// before a method of this file runs.
CCurve3d::CCurve3d() = default;

// The parameter has the general entity type, so the compiler does not stop a class from passing
// something other than a CImpCurve3d; the casts in curve() depend on the caller getting this
// right.
CCurve3d::CCurve3d(CEntity3dImpl* imp) : CEntity3d(imp) {}

// Copies the CEntity3d part, which is all there is, as this class has no members.
CCurve3d::CCurve3d(const CCurve3d& other) = default;

CCurve3d::~CCurve3d() = default;

// Every curve class installs a CImpCurve3d (or a class derived from it).
CImpCurve3d& CCurve3d::curve() { return static_cast<CImpCurve3d&>(imp()); }

// Serves the const methods, which make up nearly the whole file; just reverseParam() and the
// setInterval() pair need the overload above.
const CImpCurve3d& CCurve3d::curve() const { return static_cast<const CImpCurve3d&>(imp()); }

CCurve3d& CCurve3d::operator=(const CCurve3d& other) {
    // Works at entity level, and the wrapper exists to return a CCurve3d&. CCircArc3d does not
    // come through here: its own assignment copies with assignArc().
    CEntity3d::operator=(other);
    return *this;
}

void CCurve3d::getInterval(CInterval& interval) const { curve().getInterval(interval); }

void CCurve3d::getInterval(CInterval& interval, CPoint3d& start, CPoint3d& end) const {
    curve().getInterval(interval, start, end);
}

CCurve3d& CCurve3d::reverseParam() {
    curve().reverseParam();
    return *this;
}

// Returns the curve for chaining, while the overload with an interval returns a bool that tells
// whether it was accepted.
CCurve3d& CCurve3d::setInterval() {
    curve().setInterval();
    return *this;
}

bool CCurve3d::setInterval(const CInterval& interval) { return curve().setInterval(interval); }

double CCurve3d::distanceTo(const CPoint3d& point, const CTol& tol) const {
    return curve().distanceTo(point, tol);
}

double CCurve3d::distanceTo(const CCurve3d& other, const CTol& tol) const {
    return curve().distanceTo(other, tol);
}

CPoint3d CCurve3d::closestPointTo(const CPoint3d& point, const CTol& tol) const {
    return curve().closestPointTo(point, tol);
}

// Yields one point and says nothing about where it meets the other curve; getClosestPointTo()
// gives results for both.
CPoint3d CCurve3d::closestPointTo(const CCurve3d& other, const CTol& tol) const {
    return curve().closestPointTo(other, tol);
}

void CCurve3d::getClosestPointTo(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                                 const CTol& tol) const {
    curve().getClosestPointTo(point, pointOnCurve, tol);
}

void CCurve3d::getClosestPointTo(const CCurve3d& other, CPointOnCurve3d& pointOnThis,
                                 CPointOnCurve3d& pointOnOther, const CTol& tol) const {
    curve().getClosestPointTo(other, pointOnThis, pointOnOther, tol);
}

// The direction goes on at whatever length the caller gave it, since nothing is normalised here.
CPoint3d CCurve3d::projClosestPointTo(const CPoint3d& point, const CVector3d& direction,
                                      const CTol& tol) const {
    return curve().projClosestPointTo(point, direction, tol);
}

// Needs two outputs, one returned and one in pointOnOther, unlike the plain closestPointTo() for
// two curves above.
CPoint3d CCurve3d::projClosestPointTo(const CCurve3d& other, const CVector3d& direction,
                                      CPoint3d& pointOnOther, const CTol& tol) const {
    return curve().projClosestPointTo(other, direction, pointOnOther, tol);
}

void CCurve3d::getProjClosestPointTo(const CPoint3d& point, const CVector3d& direction,
                                     CPointOnCurve3d& pointOnCurve, const CTol& tol) const {
    curve().getProjClosestPointTo(point, direction, pointOnCurve, tol);
}

// The two results have the same type, so swapping them compiles; the one for this curve comes
// first.
void CCurve3d::getProjClosestPointTo(const CCurve3d& other, const CVector3d& direction,
                                     CPointOnCurve3d& pointOnThis, CPointOnCurve3d& pointOnOther,
                                     const CTol& tol) const {
    curve().getProjClosestPointTo(other, direction, pointOnThis, pointOnOther, tol);
}

bool CCurve3d::getNormalPoint(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                              const CTol& tol) const {
    return curve().getNormalPoint(point, pointOnCurve, tol);
}

// The implementation returns the block by value, so no local is needed as in the 2D class.
CBoundBlock3d CCurve3d::boundBlock() const { return curve().boundBlock(); }

CBoundBlock3d CCurve3d::boundBlock(const CInterval& range) const {
    return curve().boundBlock(range);
}

CBoundBlock3d CCurve3d::orthoBoundBlock() const { return curve().orthoBoundBlock(); }

CBoundBlock3d CCurve3d::orthoBoundBlock(const CInterval& range) const {
    return curve().orthoBoundBlock(range);
}

// The raw pointer from the implementation is passed straight on, so nothing in this class frees
// it.
CEntity3d* CCurve3d::project(const CPlane& plane, const CVector3d& direction,
                             const CTol& tol) const {
    return curve().project(plane, direction, tol);
}

CEntity3d* CCurve3d::orthoProject(const CPlane& plane, const CTol& tol) const {
    return curve().orthoProject(plane, tol);
}

// Here param is an output; in the next overload it is the value being tested.
bool CCurve3d::isOn(const CPoint3d& point, double& param, const CTol& tol) const {
    return curve().isOn(point, param, tol);
}

bool CCurve3d::isOn(double param, const CTol& tol) const { return curve().isOn(param, tol); }

double CCurve3d::paramOf(const CPoint3d& point, const CTol& tol) const {
    return curve().paramOf(point, tol);
}

bool CCurve3d::isClosed(const CTol& tol) const { return curve().isClosed(tol); }

bool CCurve3d::isPlanar(CPlane& plane, const CTol& tol) const {
    return curve().isPlanar(plane, tol);
}

bool CCurve3d::isLinear(CLine3d& line, const CTol& tol) const {
    return curve().isLinear(line, tol);
}

// The other curve is handed over as a CCurve3d, so the implementation questions it through this
// same public interface.
bool CCurve3d::isCoplanarWith(const CCurve3d& other, CPlane& plane, const CTol& tol) const {
    return curve().isCoplanarWith(other, plane, tol);
}

bool CCurve3d::isPeriodic(double& period) const { return curve().isPeriodic(period); }

// A separate path in the implementation, not the ranged overload called with the ends of the
// interval.
double CCurve3d::length() const { return curve().length(); }

double CCurve3d::length(double fromParam, double toParam, double tol) const {
    return curve().length(fromParam, toParam, tol);
}

// The flag sits before the tolerance, and a double converts to bool: paramAtLength(0.0, 5.0, 0.01)
// asks for forward = true and leaves tol at its default.
double CCurve3d::paramAtLength(double datumParam, double length, bool forward, double tol) const {
    return curve().paramAtLength(datumParam, length, forward, tol);
}

bool CCurve3d::area(double startParam, double endParam, double& value, const CTol& tol) const {
    return curve().area(startParam, endParam, value, tol);
}

bool CCurve3d::isDegenerate(KeGe::EntityId& kind, const CTol& tol) const {
    return curve().isDegenerate(kind, tol);
}

// The pointer is handed over by reference, so the implementation can replace it; an object it
// already pointed to is not released here.
bool CCurve3d::isDegenerate(CEntity3d*& entity, const CTol& tol) const {
    return curve().isDegenerate(entity, tol);
}

void CCurve3d::getSplitCurves(double param, CCurve3d*& first, CCurve3d*& second) const {
    curve().getSplitCurves(param, first, second);
}

// Both vectors are passed on without being cleared, and interval may be null.
bool CCurve3d::explode(std::vector<void*>& entities, std::vector<int>& newExplodedCurve,
                       const CInterval* interval) const {
    return curve().explode(entities, newExplodedCurve, interval);
}

void CCurve3d::getLocalClosestPoints(const CPoint3d& point, CPointOnCurve3d& pointOnCurve,
                                     const CInterval* interval, const CTol& tol) const {
    curve().getLocalClosestPoints(point, pointOnCurve, interval, tol);
}

// Each curve has an interval of its own, and either may be null independently of the other.
void CCurve3d::getLocalClosestPoints(const CCurve3d& other, CPointOnCurve3d& pointOnThis,
                                     CPointOnCurve3d& pointOnOther, const CInterval* thisInterval,
                                     const CInterval* otherInterval, const CTol& tol) const {
    curve().getLocalClosestPoints(other, pointOnThis, pointOnOther, thisInterval, otherInterval,
                                  tol);
}

bool CCurve3d::hasStartPoint(CPoint3d& start) const { return curve().hasStartPoint(start); }

bool CCurve3d::hasEndPoint(CPoint3d& end) const { return curve().hasEndPoint(end); }

CPoint3d CCurve3d::evalPoint(double param) const { return curve().evalPoint(param); }

CPoint3d CCurve3d::evalPoint(double param, int derivativeCount,
                             std::vector<CVector3d>& derivatives) const {
    return curve().evalPoint(param, derivativeCount, derivatives);
}

// Chosen when the argument is a CPoint2d; a plain double goes to the overloads above.
CPoint3d CCurve3d::evalPoint(const CPoint2d& param) const { return curve().evalPoint(param); }

void CCurve3d::getSamplePoints(int count, std::vector<CPoint3d>& points) const {
    curve().getSamplePoints(count, points);
}

// Differs from the overload above in also handing over a vector for the parameters.
void CCurve3d::getSamplePoints(int count, std::vector<CPoint3d>& points,
                               std::vector<double>& params) const {
    curve().getSamplePoints(count, points, params);
}

// The number of points is not an input here, so callers must size their work by what comes back in
// the vectors.
void CCurve3d::getSamplePoints(double fromParam, double toParam, double approximation,
                               std::vector<CPoint3d>& points, std::vector<double>& params,
                               bool forceResampling) const {
    curve().getSamplePoints(fromParam, toParam, approximation, points, params, forceResampling);
}

bool CCurve3d::IsPointOnProjectionXY(const CPoint2d& point) const {
    return curve().IsPointOnProjectionXY(point);
}

bool CCurve3d::GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const {
    return curve().GetPointOnProjectionXY(point, onProjection);
}

// Takes a 3D point, whereas the two projection queries above take a 2D one.
bool CCurve3d::GetDistOnProjectionXY(const CPoint3d& point, double& distance) const {
    return curve().GetDistOnProjectionXY(point, distance);
}

double CCurve3d::GetProjectionLength() const { return curve().GetProjectionLength(); }

// The bool must be tested before the point is used, as the distance may not lie on the curve.
bool CCurve3d::GetPointByDist(double distance, CPoint3d& point) const {
    return curve().GetPointByDist(distance, point);
}

}  // namespace kest::geometry
