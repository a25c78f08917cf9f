/*
 * Forwards the calls made on a 2D curve to the CImpCurve2d behind it. Apart from assignment, a
 * public method fetches the implementation through curve(), passes its arguments on unchanged and
 * returns the answer, so the geometry and the treatment of odd input belong to the implementation.
 * The bounding-box methods differ a little, since they create the block that the implementation
 * fills. The class adds no data of its own, and its state is whatever the implementation holds.
 */
#include "geometry/curves/Curve2d.h"

#include "geometry/curves/imp/ImpCurve2d.h"

namespace kest::geometry {

// Passes no implementation up to CEntity2d, so the concrete curve has to see that a CImpCurve2d is
// in place before anything here calls curve().
CCurve2d::CCurve2d() = default;

// There are no members to copy at this level; what a copied curve shares or duplicates is decided
// by CEntity2d.
CCurve2d::CCurve2d(const CCurve2d& other) = default;

CCurve2d::~CCurve2d() = default;

// Every curve class installs a CImpCurve2d (or a class derived from it).
CImpCurve2d& CCurve2d::curve() { return static_cast<CImpCurve2d&>(imp()); }

// The cast is unchecked, as in the overload above. The result is const, so the const queries below
// can call just the const members of the implementation.
const CImpCurve2d& CCurve2d::curve() const { return static_cast<const CImpCurve2d&>(imp()); }

CCurve2d& CCurve2d::operator=(const CCurve2d& other) {
    // No interval or geometry is copied here, so a derived assignment has to transfer its own
    // fields as well. The self test merely skips needless work.
    if (this != &other) imp().setKind(other.type());
    return *this;
}

void CCurve2d::getInterval(CInterval& interval) const { curve().getInterval(interval); }

void CCurve2d::getInterval(CInterval& interval, CPoint2d& start, CPoint2d& end) const {
    curve().getInterval(interval, start, end);
}

// Changes this curve in place, not a copy, and returns it so that calls can be chained.
CCurve2d& CCurve2d::reverseParam() {
    curve().reverseParam();
    return *this;
}

CCurve2d& CCurve2d::setInterval() {
    curve().setInterval();
    return *this;
}

// Unlike the overload without arguments, this one reports success instead of returning the curve,
// so it ends a chain and its result should be looked at.
bool CCurve2d::setInterval(const CInterval& interval) { return curve().setInterval(interval); }

double CCurve2d::distanceTo(const CPoint2d& point, const CTol& tol) const {
    return curve().distanceTo(point, tol);
}

// The other curve is passed on as the public object, not as its implementation; the implementation
// has to go through the public interface to question it.
double CCurve2d::distanceTo(const CCurve2d& other, const CTol& tol) const {
    return curve().distanceTo(other, tol);
}

CPoint2d CCurve2d::closestPointTo(const CPoint2d& point, const CTol& tol) const {
    return curve().closestPointTo(point, tol);
}

// Gives two results: the return value, and pointOnOther for the second curve.
CPoint2d CCurve2d::closestPointTo(const CCurve2d& other, CPoint2d& pointOnOther,
                                  const CTol& tol) const {
    return curve().closestPointTo(other, pointOnOther, tol);
}

void CCurve2d::getClosestPointTo(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                                 const CTol& tol) const {
    curve().getClosestPointTo(point, pointOnCurve, tol);
}

void CCurve2d::getClosestPointTo(const CCurve2d& other, CPointOnCurve2d& pointOnThis,
                                 CPointOnCurve2d& pointOnOther, const CTol& tol) const {
    curve().getClosestPointTo(other, pointOnThis, pointOnOther, tol);
}

bool CCurve2d::getNormalPoint(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                              const CTol& tol) const {
    return curve().getNormalPoint(point, pointOnCurve, tol);
}

// The parameter comes back through param, whereas the overload below takes a parameter as its
// input.
bool CCurve2d::isOn(const CPoint2d& point, double& param, const CTol& tol) const {
    return curve().isOn(point, param, tol);
}

bool CCurve2d::isOn(double param, const CTol& tol) const { return curve().isOn(param, tol); }

double CCurve2d::paramOf(const CPoint2d& point, const CTol& tol) const {
    return curve().paramOf(point, tol);
}

// The curves arrive as void pointers, so the caller must cast each to its proper type before using
// or deleting it.
void CCurve2d::getTrimmedOffset(double distance, std::vector<void*>& offsetCurves,
                                KeGe::OffsetCrvExtType extensionType, const CTol& tol) const {
    curve().getTrimmedOffset(distance, offsetCurves, extensionType, tol);
}

bool CCurve2d::isClosed(const CTol& tol) const { return curve().isClosed(tol); }

bool CCurve2d::isPeriodic(double& period) const { return curve().isPeriodic(period); }

bool CCurve2d::isLinear(CLine2d& line, const CTol& tol) const {
    return curve().isLinear(line, tol);
}

double CCurve2d::length(double fromParam, double toParam, double tol) const {
    return curve().length(fromParam, toParam, tol);
}

// A tolerance given as the third argument compiles but becomes the flag: paramAtLength(0.0, 5.0,
// 0.001) means forward = true with the default tolerance.
double CCurve2d::paramAtLength(double datumParam, double length, bool forward, double tol) const {
    return curve().paramAtLength(datumParam, length, forward, tol);
}

bool CCurve2d::area(double startParam, double endParam, double& value, const CTol& tol) const {
    return curve().area(startParam, endParam, value, tol);
}

// The type of the first argument picks the overload: an EntityId receives just a kind, a CEntity2d
// pointer receives an object.
bool CCurve2d::isDegenerate(KeGe::EntityId& kind, const CTol& tol) const {
    return curve().isDegenerate(kind, tol);
}

bool CCurve2d::isDegenerate(CEntity2d*& entity, const CTol& tol) const {
    return curve().isDegenerate(entity, tol);
}

void CCurve2d::getSplitCurves(double param, CCurve2d*& first, CCurve2d*& second) const {
    curve().getSplitCurves(param, first, second);
}

bool CCurve2d::explode(std::vector<void*>& entities, std::vector<int>& newExplodedCurve,
                       const CInterval* interval) const {
    // A null interval is handed on as it is, so the implementation has to accept null as no
    // interval given.
    return curve().explode(entities, newExplodedCurve, interval);
}

void CCurve2d::getLocalClosestPoints(const CPoint2d& point, CPointOnCurve2d& pointOnCurve,
                                     const CInterval* interval, const CTol& tol) const {
    curve().getLocalClosestPoints(point, pointOnCurve, interval, tol);
}

// Both interval pointers have the same type, as do both result points, so a swapped pair compiles
// without a warning; this curve's comes first each time.
void CCurve2d::getLocalClosestPoints(const CCurve2d& other, CPointOnCurve2d& pointOnThis,
                                     CPointOnCurve2d& pointOnOther, const CInterval* thisInterval,
                                     const CInterval* otherInterval, const CTol& tol) const {
    curve().getLocalClosestPoints(other, pointOnThis, pointOnOther, thisInterval, otherInterval,
                                  tol);
}

// The implementation fills a block passed by reference; the local one turns that into a return
// value. The three methods below follow the same pattern.
CBoundBlock2d CCurve2d::boundBlock() const {
    CBoundBlock2d block;
    curve().boundBlock(block);
    return block;
}

CBoundBlock2d CCurve2d::boundBlock(const CInterval& range) const {
    CBoundBlock2d block;
    curve().boundBlock(range, block);
    return block;
}

CBoundBlock2d CCurve2d::orthoBoundBlock() const {
    CBoundBlock2d block;
    curve().orthoBoundBlock(block);
    return block;
}

CBoundBlock2d CCurve2d::orthoBoundBlock(const CInterval& range) const {
    CBoundBlock2d block;
    curve().orthoBoundBlock(range, block);
    return block;
}

bool CCurve2d::hasStartPoint(CPoint2d& start) const { return curve().hasStartPoint(start); }

bool CCurve2d::hasEndPoint(CPoint2d& end) const { return curve().hasEndPoint(end); }

CPoint2d CCurve2d::evalPoint(double param) const { return curve().evalPoint(param); }

// Besides the returned point, the implementation gets the caller's vector for the derivatives; it
// is not cleared here beforehand.
CPoint2d CCurve2d::evalPoint(double param, int derivativeCount,
                             std::vector<CVector2d>& derivatives) const {
    return curve().evalPoint(param, derivativeCount, derivatives);
}

// The first three arguments are all doubles, so their order matters: the two parameters of the
// range, then the approximation.
void CCurve2d::getSamplePoints(double fromParam, double toParam, double approximation,
                               std::vector<CPoint2d>& points, std::vector<double>& params) const {
    curve().getSamplePoints(fromParam, toParam, approximation, points, params);
}

void CCurve2d::getSamplePoints(int count, std::vector<CPoint2d>& points) const {
    curve().getSamplePoints(count, points);
}

}  // namespace kest::geometry
