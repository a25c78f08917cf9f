/*
 * Answers the queries in which a 2D ray differs from a full line, working on the base point and
 * vector held by its base class. The intersection is computed on the two carrier lines first and
 * then narrowed to the extents of the ray and of the other entity.
 */
#include "geometry/curves/imp/ImpRay2d.h"

#include <cmath>

#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/LinearEntity2d.h"

namespace kest::geometry {

namespace {

double cross(const CVector2d& a, const CVector2d& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool CImpRay2d::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kRay2d || CImpCurve2d::isKindOf(kind);
}

bool CImpRay2d::isOn(const CPoint2d& point, const CTol& tol) const {
    // The codirectional test cannot judge the zero vector of the base point itself.
    return point.isEqualTo(base, tol) || (point - base).isCodirectionalTo(vector, tol);
}

void CImpRay2d::getInterval(CInterval&, CPoint2d&, CPoint2d&) const { throwNotImplemented2d(); }

void CImpRay2d::getInterval(CInterval&) const { throwNotImplemented2d(); }

double CImpRay2d::length(double, double, double) const { return 0.0; }

bool CImpRay2d::isDegenerate(CEntity2d*&, const CTol&) const { return false; }

bool CImpRay2d::isDegenerate(KeGe::EntityId&, const CTol&) const { return false; }

bool CImpRay2d::hasStartPoint(CPoint2d& start) const {
    start = base;
    return false;
}

bool CImpRay2d::hasEndPoint(CPoint2d& end) const {
    end = base + vector;
    return false;
}

CPoint2d CImpRay2d::evalPoint(double, int, std::vector<CVector2d>&) const {
    return CPoint2d::kOrigin;
}

bool CImpRay2d::intersectWith(const CLinearEntity2d& other, CPoint2d& point,
                              const CTol& tol) const {
    const double t = tol.equalPoint();
    const CVector2d w = other.direction();
    const CPoint2d c = other.pointOnLine();
    const CPoint2d d = c + w;
    // This is the cross product of the two directions with its sign turned, which the absolute
    // value makes irrelevant. It must be tested first, because the same product is the divisor
    // below.
    if (std::fabs(vector.y * w.x - w.y * vector.x) < t) {
        // Parallel: only a ray on the other's carrier line meets it.
        if (std::fabs(cross(d - (base + vector), w)) >= t) return false;
        point = d;
        return true;
    }
    const CVector2d back = c - d;
    // With base (0,0), vector (2,0), c (3,2) and w (0,1), d is (3,3) and back is (0,-1); the
    // quotient is 6 / 2 = 3 and the point is (3,0).
    point = d + back * (cross(base - d, vector) / cross(back, vector));
    // The ray's own extent is judged with the global tolerance, the other entity's with the
    // caller's.
    return isOn(point, CContext::gTol) && isWithinExtent(other, point, tol);
}

}  // namespace kest::geometry
