/*
 * Supplies the default body of each virtual surface operation, which is to throw the 3D "not
 * implemented" error. The defaults do not call one another, so overriding one leaves the others
 * refusing.
 */
#include "geometry/curves/imp/ImpSurface.h"

#include "geometry/core/imp/NotImplemented.h"

namespace kest::geometry {

CPoint2d CImpSurface::paramOf(const CPoint3d&, const CTol&) const { throwNotImplemented3d(); }

bool CImpSurface::isOn(const CPoint3d&, CPoint2d&, const CTol&) const { throwNotImplemented3d(); }

// No return statement follows the call, here or in the other functions with a result, because
// control leaves through the exception.
CPoint3d CImpSurface::closestPointTo(const CPoint3d&, const CTol&) const {
    throwNotImplemented3d();
}

void CImpSurface::getClosestPointTo(const CPoint3d&, CPointOnSurface&, const CTol&) const {
    throwNotImplemented3d();
}

double CImpSurface::distanceTo(const CPoint3d&, const CTol&) const { throwNotImplemented3d(); }

bool CImpSurface::isNormalReversed() const { throwNotImplemented3d(); }

void CImpSurface::reverseNormal() { throwNotImplemented3d(); }

void CImpSurface::getEnvelope(CInterval&, CInterval&) const { throwNotImplemented3d(); }

bool CImpSurface::isClosedInU(const CTol&) const { throwNotImplemented3d(); }

bool CImpSurface::isClosedInV(const CTol&) const { throwNotImplemented3d(); }

// The three forms of evalPoint refuse separately; a kind that overrides the one with the normal
// still throws from the two shorter ones.
CPoint3d CImpSurface::evalPoint(const CPoint2d&, int, std::vector<CVector3d>&, CVector3d&) const {
    throwNotImplemented3d();
}

CPoint3d CImpSurface::evalPoint(const CPoint2d&, int, std::vector<CVector3d>&) const {
    throwNotImplemented3d();
}

CPoint3d CImpSurface::evalPoint(const CPoint2d&) const { throwNotImplemented3d(); }

}  // namespace kest::geometry
