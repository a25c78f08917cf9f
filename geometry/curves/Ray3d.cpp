/*
 * Builds a 3D ray on a CImpRay3d and registers its copier under the ray kind. Two-point forms
 * reduce to origin and direction.
 */
#include "geometry/curves/Ray3d.h"

#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpRay3d.h"

namespace kest::geometry {

namespace {

// Runs at load time, so that a lookup by kind finds the copy constructor of this class.
[[maybe_unused]] const bool registered = registerEntity3dCopier(KeGe::kRay3d, copyEntity3d<CRay3d>);

}  // namespace

CRay3d::CRay3d() : CRay3d(CPoint3d::kOrigin, CVector3d::kXAxis) {}

CRay3d::CRay3d(const CPoint3d& origin, const CVector3d& direction)
    : CLinearEnt3d(new CImpRay3d(origin, direction)) {}

CRay3d::CRay3d(const CPoint3d& origin, const CPoint3d& through)
    : CRay3d(origin, through - origin) {}

CRay3d::CRay3d(const CRay3d& other) = default;

CRay3d& CRay3d::operator=(const CRay3d& other) {
    if (this != &other) CLinearEnt3d::operator=(other);
    return *this;
}

CImpRay3d& CRay3d::ray() { return static_cast<CImpRay3d&>(imp()); }

CRay3d& CRay3d::set(const CPoint3d& origin, const CVector3d& direction) {
    // normalize changes its object, so it works on a copy of the const argument. Through a point 3
    // units along X, this stores (1, 0, 0), where the constructor stores (3, 0, 0).
    ray().set(origin, CVector3d(direction).normalize(CContext::gTol));
    return *this;
}

CRay3d& CRay3d::set(const CPoint3d& origin, const CPoint3d& through) {
    return set(origin, through - origin);
}

}  // namespace kest::geometry
