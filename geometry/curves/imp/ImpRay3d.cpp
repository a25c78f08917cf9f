/*
 * Implements the queries of a 3D ray on the origin and direction kept in its point list. Line
 * conversions and direction pass the stored vector on unchanged, while the point at a distance is
 * measured with a unit copy.
 */
#include "geometry/curves/imp/ImpRay3d.h"

#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/Line3d.h"

namespace kest::geometry {

bool CImpRay3d::isKindOf(KeGe::EntityId kind) const {
    // The ancestor kinds are listed here and not asked of the base class, so a change in the
    // hierarchy has to be repeated in this list.
    return kind == KeGe::kEntity3d || kind == KeGe::kCurve3d || kind == KeGe::kLinearEnt3d ||
           kind == KeGe::kRay3d;
}

bool CImpRay3d::isEqualTo(const CEntity3dImpl* other, const CTol& tol) const {
    const auto* ray = dynamic_cast<const CImpRay3d*>(other);
    // Length counts in the direction: rotating a ray stored with (0,0,2) about the z axis
    // normalises it to (0,0,1), which is compared as a different vector.
    return ray != nullptr && origin().isEqualTo(ray->origin(), tol) &&
           stored().isEqualTo(ray->stored(), tol);
}

bool CImpRay3d::isOn(const CPoint3d&, const CTol&) const { throwNotImplemented3d(); }

std::unique_ptr<CEntity3dImpl> CImpRay3d::copy() const {
    return std::make_unique<CImpRay3d>(*this);
}

bool CImpRay3d::isClosed(const CTol&) const { return false; }

bool CImpRay3d::isLinear(CLine3d& line, const CTol&) const {
    line.set(origin(), stored());
    return true;
}

bool CImpRay3d::isPeriodic(double& period) const {
    period = 0.0;
    return false;
}

double CImpRay3d::length() const { return 0.0; }

bool CImpRay3d::GetPointByDist(double distance, CPoint3d& point) const {
    // Normalising works on a temporary, so the stored vector keeps its length. Origin (1,0,0),
    // direction (0,0,2) and distance 3 give (1,0,3).
    point = origin() + CVector3d(stored()).normalize(CContext::gTol) * distance;
    return true;
}

CPoint3d CImpRay3d::pointOnLine() const { return origin(); }

CVector3d CImpRay3d::direction() const { return stored(); }

void CImpRay3d::getLine(CLine3d& line) const { line.set(origin(), stored()); }

}  // namespace kest::geometry
