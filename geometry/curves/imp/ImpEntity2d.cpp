/*
 * Gives the 2D base entity its neutral answers: it matches one kind, ignores every movement and
 * contains no point, so subclasses with geometry must override these.
 */
#include "geometry/curves/imp/ImpEntity2d.h"

namespace kest::geometry {

bool CImpEntity2d::isKindOf(KeGe::EntityId kind) const { return kind == KeGe::kEntity2d; }

bool CImpEntity2d::isEqualTo(const CImpEntity2d* other, const CTol&) const {
    return other != nullptr && other->kind() == kind();
}

void CImpEntity2d::transformBy(const CMatrix2d&) {}

void CImpEntity2d::translateBy(const CVector2d&) {}

void CImpEntity2d::rotateBy(double, const CPoint2d&) {}

void CImpEntity2d::mirror(const CLine2d&) {}

void CImpEntity2d::scaleBy(double, const CPoint2d&) {}

bool CImpEntity2d::isOn(const CPoint2d&, const CTol&) const { return false; }

}  // namespace kest::geometry
