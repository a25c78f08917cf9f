/*
 * Supplies the default bodies of the 2D curve operations, which throw through
 * throwNotImplemented2d except for isKindOf and the two getInterval overloads. Those three give an
 * answer, so a curve kind that leaves them alone can still be asked its kind and range. The
 * throwing bodies with a result type have no return statement and depend on throwNotImplemented2d
 * not coming back. No default calls another, so overriding one overload changes nothing for its
 * siblings.
 */
#include "geometry/curves/imp/ImpCurve2d.h"

#include "geometry/core/imp/NotImplemented.h"

namespace kest::geometry {

// Compares with two fixed kinds, not with the one given to the constructor: an object built with
// kCircArc2d would get false here for kCircArc2d, so a curve kind has to override this to
// recognise itself.
bool CImpCurve2d::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kCurve2d || kind == KeGe::kEntity2d;
}

bool CImpCurve2d::isEqualTo(const CImpEntity2d*, const CTol&) const { throwNotImplemented2d(); }

void CImpCurve2d::transformBy(const CMatrix2d&) { throwNotImplemented2d(); }

void CImpCurve2d::translateBy(const CVector2d&) { throwNotImplemented2d(); }

// CImpCircArc2d declares no rotateBy, so rotating a 2D arc ends here although its other moves have
// overrides.
void CImpCurve2d::rotateBy(double, const CPoint2d&) { throwNotImplemented2d(); }

void CImpCurve2d::mirror(const CLine2d&) { throwNotImplemented2d(); }

void CImpCurve2d::scaleBy(double, const CPoint2d&) { throwNotImplemented2d(); }

bool CImpCurve2d::isOn(const CPoint2d&, const CTol&) const { throwNotImplemented2d(); }

// The parameter form does not consult getInterval, even though the default range is unbounded; it
// throws as the point forms do.
bool CImpCurve2d::isOn(double, const CTol&) const { throwNotImplemented2d(); }

bool CImpCurve2d::isOn(const CPoint2d&, double&, const CTol&) const { throwNotImplemented2d(); }

// The points are not written, so a caller must not take them for ends of the curve.
void CImpCurve2d::getInterval(CInterval& interval, CPoint2d&, CPoint2d&) const { interval.set(); }

void CImpCurve2d::getInterval(CInterval& interval) const { interval.set(); }

void CImpCurve2d::reverseParam() { throwNotImplemented2d(); }

bool CImpCurve2d::setInterval(const CInterval&) { throwNotImplemented2d(); }

void CImpCurve2d::setInterval() { throwNotImplemented2d(); }

double CImpCurve2d::distanceTo(const CCurve2d&, const CTol&) const { throwNotImplemented2d(); }

double CImpCurve2d::distanceTo(const CPoint2d&, const CTol&) const { throwNotImplemented2d(); }

CPoint2d CImpCurve2d::closestPointTo(const CCurve2d&, CPoint2d&, const CTol&) const {
    throwNotImplemented2d();
}

CPoint2d CImpCurve2d::closestPointTo(const CPoint2d&, const CTol&) const {
    throwNotImplemented2d();
}

void CImpCurve2d::getClosestPointTo(const CCurve2d&, CPointOnCurve2d&, CPointOnCurve2d&,
                                    const CTol&) const {
    throwNotImplemented2d();
}

void CImpCurve2d::getClosestPointTo(const CPoint2d&, CPointOnCurve2d&, const CTol&) const {
    throwNotImplemented2d();
}

// The refusal arrives as an exception, not as false, so a false result can come only from an
// override.
bool CImpCurve2d::getNormalPoint(const CPoint2d&, CPointOnCurve2d&, const CTol&) const {
    throwNotImplemented2d();
}

double CImpCurve2d::paramOf(const CPoint2d&, const CTol&) const { throwNotImplemented2d(); }

void CImpCurve2d::getTrimmedOffset(double, std::vector<void*>&, KeGe::OffsetCrvExtType,
                                   const CTol&) const {
    throwNotImplemented2d();
}

// A kind without an override throws here, so lack of support cannot be mistaken for an open curve.
bool CImpCurve2d::isClosed(const CTol&) const { throwNotImplemented2d(); }

bool CImpCurve2d::isPeriodic(double&) const { throwNotImplemented2d(); }

bool CImpCurve2d::isLinear(CLine2d&, const CTol&) const { throwNotImplemented2d(); }

double CImpCurve2d::length(double, double, double) const { throwNotImplemented2d(); }

// CImpCircArc2d overrides length but not this, so a 2D arc can be measured, yet a length cannot be
// turned back into a parameter.
double CImpCurve2d::paramAtLength(double, double, bool, double) const { throwNotImplemented2d(); }

bool CImpCurve2d::area(double, double, double&, const CTol&) const { throwNotImplemented2d(); }

bool CImpCurve2d::isDegenerate(CEntity2d*&, const CTol&) const { throwNotImplemented2d(); }

bool CImpCurve2d::isDegenerate(KeGe::EntityId&, const CTol&) const { throwNotImplemented2d(); }

// Nothing is assigned before the throw, so the caller's two pointers keep the values they had.
void CImpCurve2d::getSplitCurves(double, CCurve2d*&, CCurve2d*&) const { throwNotImplemented2d(); }

bool CImpCurve2d::explode(std::vector<void*>&, std::vector<int>&, const CInterval*) const {
    throwNotImplemented2d();
}

void CImpCurve2d::getLocalClosestPoints(const CCurve2d&, CPointOnCurve2d&, CPointOnCurve2d&,
                                        const CInterval*, const CInterval*, const CTol&) const {
    throwNotImplemented2d();
}

void CImpCurve2d::getLocalClosestPoints(const CPoint2d&, CPointOnCurve2d&, const CInterval*,
                                        const CTol&) const {
    throwNotImplemented2d();
}

void CImpCurve2d::boundBlock(const CInterval&, CBoundBlock2d&) const { throwNotImplemented2d(); }

void CImpCurve2d::boundBlock(CBoundBlock2d&) const { throwNotImplemented2d(); }

void CImpCurve2d::orthoBoundBlock(const CInterval&, CBoundBlock2d&) const {
    throwNotImplemented2d();
}

void CImpCurve2d::orthoBoundBlock(CBoundBlock2d&) const { throwNotImplemented2d(); }

// CImpCircArc2d leaves this and hasEndPoint alone; the override it has for its ends is the
// three-argument getInterval.
bool CImpCurve2d::hasStartPoint(CPoint2d&) const { throwNotImplemented2d(); }

bool CImpCurve2d::hasEndPoint(CPoint2d&) const { throwNotImplemented2d(); }

CPoint2d CImpCurve2d::evalPoint(double, int, std::vector<CVector2d>&) const {
    throwNotImplemented2d();
}

CPoint2d CImpCurve2d::evalPoint(double) const { throwNotImplemented2d(); }

void CImpCurve2d::getSamplePoints(int, std::vector<CPoint2d>&) const { throwNotImplemented2d(); }

// Sampling by count and by range are independent: CImpCircArc2d overrides the count form alone, so
// this one throws for it.
void CImpCurve2d::getSamplePoints(double, double, double, std::vector<CPoint2d>&,
                                  std::vector<double>&) const {
    throwNotImplemented2d();
}

}  // namespace kest::geometry
