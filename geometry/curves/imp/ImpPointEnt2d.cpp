/*
 * Moves and compares 2D point entities through two virtual operations, point2d and setPoint2d.
 * Each frame operation reads the point, changes a local copy and writes it back, so a derived kind
 * gets them all by overriding that pair. For a point on a curve the write-back turns the moved
 * point into a new parameter.
 */
#include "geometry/curves/imp/ImpPointEnt2d.h"

#include "geometry/core/Matrix2d.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/Curve2d.h"
#include "geometry/curves/Line2d.h"

namespace kest::geometry {

bool CImpPointEnt2d::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kPointEnt2d || CImpEntity2d::isKindOf(kind);
}

bool CImpPointEnt2d::isEqualTo(const CImpEntity2d* other, const CTol& tol) const {
    const auto* point = dynamic_cast<const CImpPointEnt2d*>(other);
    // A null other, or one of another class, has already become a null pointer and gives false.
    // Kinds are compared before isOn, which calls point2d and so throws for a bare point entity.
    return point != nullptr && point->kind() == kind() && isOn(point->point2d(), tol);
}

template <class Move>
void CImpPointEnt2d::movePoint(Move move) {
    CPoint2d point = point2d();
    move(point);
    setPoint2d(point);
}

void CImpPointEnt2d::transformBy(const CMatrix2d& m) {
    movePoint([&](CPoint2d& p) { p.transformBy(m); });
}

void CImpPointEnt2d::translateBy(const CVector2d& v) {
    movePoint([&](CPoint2d& p) { p += v; });
}

void CImpPointEnt2d::rotateBy(double angle, const CPoint2d& centre) {
    movePoint([&](CPoint2d& p) { p.rotateBy(angle, centre); });
}

void CImpPointEnt2d::mirror(const CLine2d& line) {
    movePoint([&](CPoint2d& p) { p.mirror(line); });
}

void CImpPointEnt2d::scaleBy(double factor, const CPoint2d& centre) {
    movePoint([&](CPoint2d& p) { p.scaleBy(factor, centre); });
}

bool CImpPointEnt2d::isOn(const CPoint2d& point, const CTol& tol) const {
    return point2d().distanceTo(point) <= tol.equalPoint();
}

CPoint2d CImpPointEnt2d::point2d() const { throwAbstractMethod(); }

void CImpPointEnt2d::setPoint2d(const CPoint2d&) { throwAbstractMethod(); }

bool CImpPointOnCurve2d::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kPointOnCurve2d || CImpPointEnt2d::isKindOf(kind);
}

CPoint2d CImpPointOnCurve2d::point2d() const {
    return curve != nullptr ? curve->evalPoint(param) : CPoint2d::kOrigin;
}

void CImpPointOnCurve2d::setPoint2d(const CPoint2d& point) {
    // Without a curve the write is dropped: param keeps its value and point2d stays at the origin,
    // whatever the move.
    if (curve != nullptr) param = curve->paramOf(point, CContext::gTol);
}

}  // namespace kest::geometry
