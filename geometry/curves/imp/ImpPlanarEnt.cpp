/*
 * Gives each plane operation a body that refuses with the 3D error, so a flat surface kind can be
 * built before it supports them all. No default is worked out from another, so overriding one
 * operation leaves the rest refusing.
 */
#include "geometry/curves/imp/ImpPlanarEnt.h"

#include "geometry/core/imp/NotImplemented.h"

namespace kest::geometry {

bool CImpPlanarEnt::intersectWith(const CLinearEnt3d&, CPoint3d&, const CTol&) const {
    throwNotImplemented3d();
}

CPoint3d CImpPlanarEnt::closestPointToLinearEnt(const CLinearEnt3d&, CPoint3d&, const CTol&) const {
    throwNotImplemented3d();
}

CPoint3d CImpPlanarEnt::closestPointToPlanarEnt(const CPlanarEnt&, CPoint3d&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpPlanarEnt::isParallelTo(const CPlanarEnt&, const CTol&) const { throwNotImplemented3d(); }

bool CImpPlanarEnt::isParallelTo(const CLinearEnt3d&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpPlanarEnt::isPerpendicularTo(const CPlanarEnt&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpPlanarEnt::isPerpendicularTo(const CLinearEnt3d&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpPlanarEnt::isCoplanarTo(const CPlanarEnt&, const CTol&) const { throwNotImplemented3d(); }

void CImpPlanarEnt::get(CPoint3d&, CPoint3d&, CPoint3d&) const { throwNotImplemented3d(); }

void CImpPlanarEnt::get(CPoint3d&, CVector3d&, CVector3d&) const { throwNotImplemented3d(); }

CPoint3d CImpPlanarEnt::pointOnPlane() const { throwNotImplemented3d(); }

// Overriding this does not enable the parallel, perpendicular or coplanar tests, which refuse on
// their own; a kind has to override those as well.
CVector3d CImpPlanarEnt::normal() const { throwNotImplemented3d(); }

void CImpPlanarEnt::getCoefficients(double&, double&, double&, double&) const {
    throwNotImplemented3d();
}

void CImpPlanarEnt::getCoordSystem(CPoint3d&, CVector3d&, CVector3d&) const {
    throwNotImplemented3d();
}

}  // namespace kest::geometry
