/*
 * Supplies the refusing defaults for straight 3D entities, together with two working tests of a
 * direction against a plane. A kind that leaves out an operation still builds, and the gap shows
 * as an error when the operation is called. The bodies have no return statement, so they rely on
 * the helper never returning.
 */
#include "geometry/curves/imp/ImpLinearEnt3d.h"

#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/LinearEnt3d.h"
#include "geometry/curves/PlanarEnt.h"

namespace kest::geometry {

bool CImpLinearEnt3d::intersectWith(const CPlanarEnt&, CPoint3d&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpLinearEnt3d::intersectWith(const CLinearEnt3d&, CPoint3d&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpLinearEnt3d::projIntersectWith(const CLinearEnt3d&, const CVector3d&, CPoint3d&, CPoint3d&,
                                        const CTol&) const {
    throwNotImplemented3d();
}

bool CImpLinearEnt3d::overlap(const CLinearEnt3d&, CLinearEnt3d*&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpLinearEnt3d::isOn(const CPlane&, const CTol&) const { throwNotImplemented3d(); }

bool CImpLinearEnt3d::isParallelTo(const CPlanarEnt&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpLinearEnt3d::isParallelTo(const CLinearEnt3d&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpLinearEnt3d::isPerpendicularTo(const CPlanarEnt&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpLinearEnt3d::isPerpendicularTo(const CLinearEnt3d&, const CTol&) const {
    throwNotImplemented3d();
}

bool CImpLinearEnt3d::isColinearTo(const CLinearEnt3d&, const CTol&) const {
    throwNotImplemented3d();
}

void CImpLinearEnt3d::getPerpPlane(const CPoint3d&, CPlane&) const { throwNotImplemented3d(); }

CPoint3d CImpLinearEnt3d::pointOnLine() const { throwNotImplemented3d(); }

CVector3d CImpLinearEnt3d::direction() const { throwNotImplemented3d(); }

void CImpLinearEnt3d::getLine(CLine3d&) const { throwNotImplemented3d(); }

// A line is parallel to a plane when it is at right angles to the normal, hence the swapped test:
// direction (1, 0, 0) against normal (0, 0, 1) gives true. direction() is virtual, so a kind must
// override it before using either helper.
bool CImpLinearEnt3d::directionParallelToPlane(const CPlanarEnt& plane) const {
    return direction().isPerpendicularTo(plane.normal(), CContext::gTol);
}

bool CImpLinearEnt3d::directionPerpendicularToPlane(const CPlanarEnt& plane) const {
    return direction().isParallelTo(plane.normal(), CContext::gTol);
}

}  // namespace kest::geometry
