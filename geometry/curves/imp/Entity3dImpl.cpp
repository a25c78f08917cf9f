/*
 * Supplies the default behaviour of 3D implementations: comparison looks at the kind, and the
 * movements run over the stored point list in place.
 */
#include "geometry/curves/imp/Entity3dImpl.h"

#include "geometry/core/Matrix3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

void CEntity3dImpl::assign(const CEntity3dImpl& other) {
    m_kind = other.m_kind;
    m_points = other.m_points;
}

bool CEntity3dImpl::isKindOf(KeGe::EntityId kind) const { return kind == KeGe::kEntity3d; }

// Neither points nor tolerance take part, so a kind whose geometry matters has to override this.
bool CEntity3dImpl::isEqualTo(const CEntity3dImpl* other, const CTol&) const {
    return other != nullptr && other->kind() == kind();
}

void CEntity3dImpl::transformBy(const CMatrix3d& m) {
    for (CPoint3d& p : m_points) p.transformBy(m);
}

// A direction kept in the list would be shifted too: (1, 0, 0) moved by (0, 0, 5) would become (1,
// 0, 5).
void CEntity3dImpl::translateBy(const CVector3d& v) {
    for (CPoint3d& p : m_points) p += v;
}

void CEntity3dImpl::rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre) {
    for (CPoint3d& p : m_points) p.rotateBy(angle, axis, centre);
}

void CEntity3dImpl::mirror(const CPlane& plane) {
    for (CPoint3d& p : m_points) p.mirror(plane);
}

void CEntity3dImpl::scaleBy(double factor, const CPoint3d& centre) {
    for (CPoint3d& p : m_points) p.scaleBy(factor, centre);
}

}  // namespace kest::geometry
