/*
 * Stores the point and vector in a CImpLine3d handed to the base at construction; copying and
 * assignment are left to the base classes, and set() edits the stored object in place.
 */
#include "geometry/curves/Line3d.h"

#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpLine3d.h"

namespace kest::geometry {

namespace {

// Lets CEntity3d::copy() find the CLine3d copier for kLine3d; registration happens during static
// initialisation.
[[maybe_unused]] const bool registered =
    registerEntity3dCopier(KeGe::kLine3d, copyEntity3d<CLine3d>);

}  // namespace

const CLine3d CLine3d::kXAxis(CPoint3d::kOrigin, CVector3d::kXAxis);
const CLine3d CLine3d::kYAxis(CPoint3d::kOrigin, CVector3d::kYAxis);
const CLine3d CLine3d::kZAxis(CPoint3d::kOrigin, CVector3d::kZAxis);

CLine3d::CLine3d() : CLine3d(CPoint3d::kOrigin, CVector3d::kXAxis) {}

CLine3d::CLine3d(const CPoint3d& point, const CVector3d& vector)
    : CLinearEnt3d(new CImpLine3d(point, vector)) {}

CLine3d::CLine3d(const CPoint3d& first, const CPoint3d& second) : CLine3d(first, second - first) {}

// The default is enough because the CEntity3d copy constructor already copies the implementation
// object.
CLine3d::CLine3d(const CLine3d& other) = default;

CLine3d& CLine3d::operator=(const CLine3d& other) {
    CLinearEnt3d::operator=(other);
    return *this;
}

CImpLine3d& CLine3d::line() { return static_cast<CImpLine3d&>(imp()); }

CLine3d& CLine3d::set(const CPoint3d& point, const CVector3d& vector) {
    line().set(point, vector);
    return *this;
}

CLine3d& CLine3d::set(const CPoint3d& first, const CPoint3d& second) {
    return set(first, second - first);
}

}  // namespace kest::geometry
