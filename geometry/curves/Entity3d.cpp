/*
 * Passes queries and edits to an owned implementation object; the edits return the entity for
 * chaining. Copy construction copies that object too, so a derived class can default its copy
 * constructor. Assignment works within one kind, and copy() picks a copier by kind, so it can be
 * called through a base pointer.
 */
#include "geometry/curves/Entity3d.h"

#include "geometry/curves/imp/Entity3dImpl.h"
#include "geometry/curves/imp/EntityFactory.h"

namespace kest::geometry {

CEntity3d::CEntity3d() = default;

CEntity3d::CEntity3d(CEntity3dImpl* imp) : m_imp(imp) {}

// Dereferences the other's implementation, so the source must already have one installed.
CEntity3d::CEntity3d(const CEntity3d& other) : m_imp(other.m_imp->copy()) {}

CEntity3d::~CEntity3d() = default;

void CEntity3d::replaceImp(std::unique_ptr<CEntity3dImpl> imp) { m_imp = std::move(imp); }

KeGe::EntityId CEntity3d::type() const { return m_imp->kind(); }

bool CEntity3d::isKindOf(KeGe::EntityId kind) const { return m_imp->isKindOf(kind); }

bool CEntity3d::isEqualTo(const CEntity3d& other, const CTol& tol) const {
    return m_imp->isEqualTo(other.m_imp.get(), tol);
}

CEntity3d& CEntity3d::transformBy(const CMatrix3d& m) {
    m_imp->transformBy(m);
    return *this;
}

CEntity3d& CEntity3d::translateBy(const CVector3d& v) {
    m_imp->translateBy(v);
    return *this;
}

CEntity3d& CEntity3d::rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre) {
    m_imp->rotateBy(angle, axis, centre);
    return *this;
}

CEntity3d& CEntity3d::mirror(const CPlane& plane) {
    m_imp->mirror(plane);
    return *this;
}

CEntity3d& CEntity3d::scaleBy(double factor, const CPoint3d& centre) {
    m_imp->scaleBy(factor, centre);
    return *this;
}

bool CEntity3d::isOn(const CPoint3d& point, const CTol& tol) const {
    return m_imp->isOn(point, tol);
}

bool CEntity3d::operator==(const CEntity3d& other) const { return isEqualTo(other); }

bool CEntity3d::operator!=(const CEntity3d& other) const { return !isEqualTo(other); }

CEntity3d& CEntity3d::operator=(const CEntity3d& other) {
    // The kinds must match because derived classes cast the implementation statically to their own
    // type, as CLine3d::line() does; a mismatch is skipped without telling the caller.
    if (this != &other && other.type() == type()) m_imp->assign(*other.m_imp);
    return *this;
}

CEntity3d* CEntity3d::copy() const {
    const Entity3dCopier copier = entity3dCopier(type());
    return copier == nullptr ? nullptr : copier(*this);
}

}  // namespace kest::geometry
