/*
 * Forwards the geometric queries of straight 2D curves to the implementation object held by the
 * curve base. linear() gives the typed view of that object, and each query passes its arguments
 * and tolerance through it without computing anything itself. A new query therefore needs a
 * counterpart in CImpLinearEntity2d.
 */
#include "geometry/curves/LinearEntity2d.h"

#include "geometry/curves/imp/ImpLinearEntity2d.h"

namespace kest::geometry {

CLinearEntity2d::CLinearEntity2d() = default;

CLinearEntity2d::CLinearEntity2d(const CLinearEntity2d& other) = default;

CLinearEntity2d::~CLinearEntity2d() = default;

// This level has no data of its own, so the effect of assignment is settled entirely by CCurve2d.
CLinearEntity2d& CLinearEntity2d::operator=(const CLinearEntity2d& other) {
    CCurve2d::operator=(other);
    return *this;
}

// Every linear class installs a CImpLinearEntity2d (or a class derived from it).
const CImpLinearEntity2d& CLinearEntity2d::linear() const {
    // The cast is unchecked; a linear class that installed an unrelated implementation would cause
    // undefined behaviour in the queries below.
    return static_cast<const CImpLinearEntity2d&>(imp());
}

bool CLinearEntity2d::intersectWith(const CLinearEntity2d& other, CPoint2d& point,
                                    const CTol& tol) const {
    return linear().intersectWith(other, point, tol);
}

bool CLinearEntity2d::overlap(const CLinearEntity2d& other, CLinearEntity2d*& common,
                              const CTol& tol) const {
    return linear().overlap(other, common, tol);
}

bool CLinearEntity2d::isParallelTo(const CLinearEntity2d& other, const CTol& tol) const {
    return linear().isParallelTo(other, tol);
}

bool CLinearEntity2d::isPerpendicularTo(const CLinearEntity2d& other, const CTol& tol) const {
    return linear().isPerpendicularTo(other, tol);
}

bool CLinearEntity2d::isColinearTo(const CLinearEntity2d& other, const CTol& tol) const {
    return linear().isColinearTo(other, tol);
}

void CLinearEntity2d::getPerpLine(const CPoint2d& point, CLine2d& line) const {
    linear().getPerpLine(point, line);
}

CPoint2d CLinearEntity2d::pointOnLine() const { return linear().pointOnLine(); }

CVector2d CLinearEntity2d::direction() const { return linear().direction(); }

void CLinearEntity2d::getLine(CLine2d& line) const { linear().getLine(line); }

}  // namespace kest::geometry
