/*
 * Forwards queries and edits to the one owned implementation object; the edits return the entity
 * itself, so calls can be chained. Copy construction carries over only the kind and the tag, so a
 * derived copy constructor must install the geometry through replaceImp. copy() instead looks up a
 * maker by kind and builds a default entity.
 */
#include "geometry/curves/Entity2d.h"

#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpEntity2d.h"

namespace kest::geometry {

CEntity2d::CEntity2d() = default;

CEntity2d::CEntity2d(CImpEntity2d* imp) : m_imp(imp) {}

CEntity2d::CEntity2d(const CEntity2d& other)
    : m_imp(std::make_unique<CImpEntity2d>(other.type())), m_tag(other.m_tag) {}

CEntity2d::CEntity2d(const CImpEntity2d& imp, int tag)
    : m_imp(std::make_unique<CImpEntity2d>(imp.kind())), m_tag(tag) {}

// Defined here because the header only forward-declares CImpEntity2d, and unique_ptr needs the
// complete type to delete it.
CEntity2d::~CEntity2d() = default;

// Destroys the previous implementation object, so references taken earlier through imp() dangle
// afterwards.
void CEntity2d::replaceImp(std::unique_ptr<CImpEntity2d> imp) { m_imp = std::move(imp); }

KeGe::EntityId CEntity2d::type() const { return m_imp->kind(); }

bool CEntity2d::isKindOf(KeGe::EntityId kind) const { return m_imp->isKindOf(kind); }

bool CEntity2d::isEqualTo(const CEntity2d& other, const CTol& tol) const {
    return m_imp->isEqualTo(other.m_imp.get(), tol);
}

CEntity2d& CEntity2d::transformBy(const CMatrix2d& m) {
    m_imp->transformBy(m);
    return *this;
}

CEntity2d& CEntity2d::translateBy(const CVector2d& v) {
    m_imp->translateBy(v);
    return *this;
}

CEntity2d& CEntity2d::rotateBy(double angle, const CPoint2d& centre) {
    m_imp->rotateBy(angle, centre);
    return *this;
}

CEntity2d& CEntity2d::mirror(const CLine2d& line) {
    m_imp->mirror(line);
    return *this;
}

CEntity2d& CEntity2d::scaleBy(double factor, const CPoint2d& centre) {
    m_imp->scaleBy(factor, centre);
    return *this;
}

bool CEntity2d::isOn(const CPoint2d& point, const CTol& tol) const {
    return m_imp->isOn(point, tol);
}

bool CEntity2d::operator==(const CEntity2d& other) const { return isEqualTo(other); }

bool CEntity2d::operator!=(const CEntity2d& other) const { return !isEqualTo(other); }

CEntity2d& CEntity2d::operator=(const CEntity2d&) { return *this; }

CEntity2d* CEntity2d::copy() const {
    const Entity2dMaker make = entity2dMaker(type());
    if (make == nullptr) return nullptr;
    CEntity2d* made = make();
    // Puts this entity's kind on the new object, whatever kind the maker's default carried.
    made->m_imp->setKind(type());
    return made;
}

}  // namespace kest::geometry
