/*
 * Supplies the refusing defaults for 2D linear entities and two static helpers that derived kinds
 * share. The helpers work only from their arguments and the global tolerance, reading the other
 * entity through its public calls, so they need no state from the object that uses them.
 */
#include "geometry/curves/imp/ImpLinearEntity2d.h"

#include <cmath>

#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/LinearEntity2d.h"

namespace kest::geometry {

bool CImpLinearEntity2d::intersectWith(const CLinearEntity2d&, CPoint2d&, const CTol&) const {
    throwNotImplemented2d();
}

bool CImpLinearEntity2d::overlap(const CLinearEntity2d&, CLinearEntity2d*&, const CTol&) const {
    throwNotImplemented2d();
}

bool CImpLinearEntity2d::isParallelTo(const CLinearEntity2d&, const CTol&) const {
    throwNotImplemented2d();
}

bool CImpLinearEntity2d::isPerpendicularTo(const CLinearEntity2d&, const CTol&) const {
    throwNotImplemented2d();
}

bool CImpLinearEntity2d::isColinearTo(const CLinearEntity2d&, const CTol&) const {
    throwNotImplemented2d();
}

void CImpLinearEntity2d::getPerpLine(const CPoint2d&, CLine2d&) const { throwNotImplemented2d(); }

CPoint2d CImpLinearEntity2d::pointOnLine() const { throwNotImplemented2d(); }

CVector2d CImpLinearEntity2d::direction() const { throwNotImplemented2d(); }

void CImpLinearEntity2d::getLine(CLine2d&) const { throwNotImplemented2d(); }

// Assumes the point is already on the other's carrier line: the default branch accepts it without
// testing anything.
bool CImpLinearEntity2d::isWithinExtent(const CLinearEntity2d& other, const CPoint2d& point,
                                        const CTol& tol) {
    switch (other.type()) {
        case KeGe::kLineSeg2d:
            return other.isOn(point, tol);
        case KeGe::kRay2d:
            return other.isOn(point, CContext::gTol);
        default:
            return true;
    }
}

bool CImpLinearEntity2d::sharesCarrier(const CPoint2d& base, const CVector2d& along,
                                       const CLinearEntity2d& other, const CTol& tol) {
    if (!along.isParallelTo(other.direction(), CContext::gTol)) return false;
    const CVector2d offset = other.pointOnLine() - base;
    // The cross product over the length of `along` is the perpendicular distance, so `along` need
    // not be a unit vector. Base (0, 0), along (2, 0) and a point (5, 3) give 6 / 2 = 3.
    const double distance = std::fabs(along.x * offset.y - along.y * offset.x) / along.length();
    // The comparison is strict, so a distance equal to the tolerance fails.
    return distance < tol.equalPoint();
}

}  // namespace kest::geometry
