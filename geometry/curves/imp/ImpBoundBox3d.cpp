/*
 * Implements a 3D block whose base and three edge vectors share the inherited point list. Entry 0
 * is the base and entries 1 to 3 are the directions, so the inherited movements, which treat each
 * entry as a position, are overridden here.
 */
#include "geometry/curves/imp/ImpBoundBox3d.h"

#include "geometry/core/Matrix3d.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

CImpBoundBox3d::CImpBoundBox3d(const CPoint3d& base, const CVector3d& dir1, const CVector3d& dir2,
                               const CVector3d& dir3)
    : CEntity3dImpl(KeGe::kBoundBlock3d, {base, dir1.asPoint(), dir2.asPoint(), dir3.asPoint()}) {}

// The order must match the constructor, since dir(i) reads entry 1 + i.
void CImpBoundBox3d::set(const CPoint3d& base, const CVector3d& dir1, const CVector3d& dir2,
                         const CVector3d& dir3) {
    mutablePoints() = {base, dir1.asPoint(), dir2.asPoint(), dir3.asPoint()};
}

bool CImpBoundBox3d::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kBoundBlock3d || kind == KeGe::kEntity3d;
}

bool CImpBoundBox3d::isEqualTo(const CEntity3dImpl* other, const CTol& tol) const {
    const auto* block = dynamic_cast<const CImpBoundBox3d*>(other);
    // A null pointer or another class fails the cast and ends the test before the fields are read.
    if (block == nullptr || block->kind() != kind() || !base().isEqualTo(block->base(), tol)) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (!dir(i).isEqualTo(block->dir(i), tol)) return false;
    }
    return true;
}

void CImpBoundBox3d::transformBy(const CMatrix3d& m) {
    baseRef().transformBy(m);
    // dirRef views the stored entry as a vector by reference, so the change lands in the list
    // itself.
    for (int i = 0; i < 3; ++i) dirRef(i).transformBy(m);
}

void CImpBoundBox3d::translateBy(const CVector3d& v) { baseRef() += v; }

void CImpBoundBox3d::rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre) {
    baseRef().rotateBy(angle, axis, centre);
    // Directions turn about the axis alone; a centre would only matter for a position.
    for (int i = 0; i < 3; ++i) dirRef(i).rotateBy(angle, axis);
}

void CImpBoundBox3d::mirror(const CPlane& plane) {
    baseRef().mirror(plane);
    const CVector3d normal = plane.normal();
    // A vector is reflected by the plane's normal, independently of where the plane lies.
    for (int i = 0; i < 3; ++i) dirRef(i).mirror(normal);
}

void CImpBoundBox3d::scaleBy(double factor, const CPoint3d& centre) {
    baseRef().scaleBy(factor, centre);
    for (int i = 0; i < 3; ++i) dirRef(i) *= factor;
}

bool CImpBoundBox3d::isOn(const CPoint3d&, const CTol&) const { throwNotImplemented3d(); }

std::unique_ptr<CEntity3dImpl> CImpBoundBox3d::copy() const {
    // The implicit copy constructor takes the kind and the whole point list, so the copy can be
    // changed independently.
    return std::make_unique<CImpBoundBox3d>(*this);
}

}  // namespace kest::geometry
