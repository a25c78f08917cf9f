/*
 * Gives the 3D curve operations default bodies that throw through throwNotImplemented3d; even
 * getInterval, which CImpCurve2d answers, refuses here. A 3D curve kind therefore supports just
 * what it overrides, as CImpCircArc3d does for its lengths, ends, samples and plan-view queries.
 * The bodies neither read their arguments nor write their outputs. Those with a result type have
 * no return statement, so throwNotImplemented3d must not return.
 */
#include "geometry/curves/imp/ImpCurve3d.h"

#include "geometry/core/imp/NotImplemented.h"

namespace kest::geometry {

// CImpCircArc3d overrides neither form, so asking a 3D arc for its range throws; its ends come
// from hasStartPoint and hasEndPoint.
void CImpCurve3d::getInterval(CInterval&, CPoint3d&, CPoint3d&) const { throwNotImplemented3d(); }

void CImpCurve3d::getInterval(CInterval&) const { throwNotImplemented3d(); }

void CImpCurve3d::reverseParam() { throwNotImplemented3d(); }

bool CImpCurve3d::setInterval(const CInterval&) { throwNotImplemented3d(); }

void CImpCurve3d::setInterval() { throwNotImplemented3d(); }

// CImpCircArc3d overrides the point form but not this one, so the distance from an arc to another
// curve still throws.
double CImpCurve3d::distanceTo(const CCurve3d&, const CTol&) const { throwNotImplemented3d(); }

double CImpCurve3d::distanceTo(const CPoint3d&, const CTol&) const { throwNotImplemented3d(); }

// Unlike the 2D form, this has no parameter for the point on the other curve; getClosestPointTo
// has an output for each.
CPoint3d CImpCurve3d::closestPointTo(const CCurve3d&, const CTol&) const {
    throwNotImplemented3d();
}

CPoint3d CImpCurve3d::closestPointTo(const CPoint3d&, const CTol&) const {
    throwNotImplemented3d();
}

void CImpCurve3d::getClosestPointTo(const CCurve3d&, CPointOnCurve3d&, CPointOnCurve3d&,
                                    const CTol&) const {
    throwNotImplemented3d();
}

void CImpCurve3d::getClosestPointTo(const CPoint3d&, CPointOnCurve3d&, const CTol&) const {
    throwNotImplemented3d();
}

CPoint3d CImpCurve3d::projClosestPointTo(const CCurve3d&, const CVector3d&, CPoint3d&,
                                         const CTol&) const {
    throwNotImplemented3d();
}

CPoint3d CImpCurve3d::projClosestPointTo(const CPoint3d&, const CVector3d&, const CTol&) const {
    throwNotImplemented3d();
}

void CImpCurve3d::getProjClosestPointTo(const CCurve3d&, const CVector3d&, CPointOnCurve3d&,
                                        CPointOnCurve3d&, const CTol&) const {
    throwNotImplemented3d();
}

void CImpCurve3d::getProjClosestPointTo(const CPoint3d&, const CVector3d&, CPointOnCurve3d&,
                                        const CTol&) const {
    throwNotImplemented3d();
}

bool CImpCurve3d::getNormalPoint(const CPoint3d&, CPointOnCurve3d&, const CTol&) const {
    throwNotImplemented3d();
}

// The box is returned by value, where the 2D form fills a reference, so CBoundBlock3d must be a
// complete type for these four definitions to compile.
CBoundBlock3d CImpCurve3d::boundBlock(const CInterval&) const { throwNotImplemented3d(); }

CBoundBlock3d CImpCurve3d::boundBlock() const { throwNotImplemented3d(); }

CBoundBlock3d CImpCurve3d::orthoBoundBlock(const CInterval&) const { throwNotImplemented3d(); }

CBoundBlock3d CImpCurve3d::orthoBoundBlock() const { throwNotImplemented3d(); }

// The refusal is not a null pointer, so a caller that only tests the result for null does not
// handle it.
CEntity3d* CImpCurve3d::project(const CPlane&, const CVector3d&, const CTol&) const {
    throwNotImplemented3d();
}

CEntity3d* CImpCurve3d::orthoProject(const CPlane&, const CTol&) const { throwNotImplemented3d(); }

bool CImpCurve3d::isOn(double, const CTol&) const { throwNotImplemented3d(); }

bool CImpCurve3d::isOn(const CPoint3d&, double&, const CTol&) const { throwNotImplemented3d(); }

// CImpCircArc3d has no override, so a point on a 3D arc cannot be turned into a parameter this
// way; its distanceTo gives the length from the start instead.
double CImpCurve3d::paramOf(const CPoint3d&, const CTol&) const { throwNotImplemented3d(); }

// A full circle held by CImpCircArc3d throws here as well, since that class does not override the
// test.
bool CImpCurve3d::isClosed(const CTol&) const { throwNotImplemented3d(); }

bool CImpCurve3d::isPlanar(CPlane&, const CTol&) const { throwNotImplemented3d(); }

bool CImpCurve3d::isLinear(CLine3d&, const CTol&) const { throwNotImplemented3d(); }

bool CImpCurve3d::isCoplanarWith(const CCurve3d&, CPlane&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpCurve3d::isPeriodic(double&) const { throwNotImplemented3d(); }

// CImpCircArc3d overrides only the form without arguments; its using declaration keeps this range
// form callable on an arc, where it throws.
double CImpCurve3d::length(double, double, double) const { throwNotImplemented3d(); }

double CImpCurve3d::length() const { throwNotImplemented3d(); }

double CImpCurve3d::paramAtLength(double, double, bool, double) const { throwNotImplemented3d(); }

bool CImpCurve3d::area(double, double, double&, const CTol&) const { throwNotImplemented3d(); }

bool CImpCurve3d::isDegenerate(CEntity3d*&, const CTol&) const { throwNotImplemented3d(); }

bool CImpCurve3d::isDegenerate(KeGe::EntityId&, const CTol&) const { throwNotImplemented3d(); }

// The two pointers are left as the caller set them, so they must not be used or deleted as results
// after the throw.
void CImpCurve3d::getSplitCurves(double, CCurve3d*&, CCurve3d*&) const { throwNotImplemented3d(); }

bool CImpCurve3d::explode(std::vector<void*>&, std::vector<int>&, const CInterval*) const {
    throwNotImplemented3d();
}

// CImpCircArc3d replaces this with an empty body, so for an arc the call returns normally, while
// the point form below throws.
void CImpCurve3d::getLocalClosestPoints(const CCurve3d&, CPointOnCurve3d&, CPointOnCurve3d&,
                                        const CInterval*, const CInterval*, const CTol&) const {
    throwNotImplemented3d();
}

void CImpCurve3d::getLocalClosestPoints(const CPoint3d&, CPointOnCurve3d&, const CInterval*,
                                        const CTol&) const {
    throwNotImplemented3d();
}

bool CImpCurve3d::hasStartPoint(CPoint3d&) const { throwNotImplemented3d(); }

bool CImpCurve3d::hasEndPoint(CPoint3d&) const { throwNotImplemented3d(); }

CPoint3d CImpCurve3d::evalPoint(const CPoint2d&) const { throwNotImplemented3d(); }

// An arc evaluated through this form throws even for a derivative count of 0; the form taking the
// parameter alone is the one it overrides.
CPoint3d CImpCurve3d::evalPoint(double, int, std::vector<CVector3d>&) const {
    throwNotImplemented3d();
}

CPoint3d CImpCurve3d::evalPoint(double) const { throwNotImplemented3d(); }

// The arc's override covers the form that returns points alone, so asking for the parameters as
// well throws.
void CImpCurve3d::getSamplePoints(int, std::vector<CPoint3d>&, std::vector<double>&) const {
    throwNotImplemented3d();
}

void CImpCurve3d::getSamplePoints(int, std::vector<CPoint3d>&) const { throwNotImplemented3d(); }

void CImpCurve3d::getSamplePoints(double, double, double, std::vector<CPoint3d>&,
                                  std::vector<double>&, bool) const {
    throwNotImplemented3d();
}

// CImpCircArc3d overrides this and the four operations after it; another curve kind has to do the
// same before it can be used in plan view.
bool CImpCurve3d::IsPointOnProjectionXY(const CPoint2d&) const { throwNotImplemented3d(); }

bool CImpCurve3d::GetPointOnProjectionXY(const CPoint2d&, CPoint2d&) const {
    throwNotImplemented3d();
}

// The arc's version calls length, distanceTo and GetProjectionLength, so a kind built the same way
// needs all three overridden or it throws from inside its own override.
bool CImpCurve3d::GetDistOnProjectionXY(const CPoint3d&, double&) const { throwNotImplemented3d(); }

double CImpCurve3d::GetProjectionLength() const { throwNotImplemented3d(); }

// The arc's version rests on length() and evalPoint(double) in the same way.
bool CImpCurve3d::GetPointByDist(double, CPoint3d&) const { throwNotImplemented3d(); }

}  // namespace kest::geometry
