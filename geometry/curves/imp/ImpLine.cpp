/*
 * Treats the 2D line as base + vector * t, where the vector need not be a unit, so a parameter
 * counts vectors and not lengths. evalPoint goes from parameter to point and paramOf goes back for
 * a point on the line. A range is accepted only when unbounded. Reversing negates the shared
 * vector, so parameters taken earlier change sign.
 */
#include "geometry/curves/imp/ImpLine.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/BoundBlock2d.h"
#include "geometry/curves/LinearEntity2d.h"

namespace kest::geometry {

bool CImpLine::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kLine2d || CImpCurve2d::isKindOf(kind);
}

bool CImpLine::isOn(const CPoint2d& point, const CTol& tol) const {
    // With vector (10, 0), a point 0.001 off the line gives a magnitude of 0.01.
    const double c = (base.y - point.y) * vector.x - (base.x - point.x) * vector.y;
    return std::fabs(c) < tol.equalPoint();
}

bool CImpLine::isOn(double, const CTol&) const { return true; }

bool CImpLine::isOn(const CPoint2d& point, double& param, const CTol&) const {
    param = 0.0;
    return isOn(point, CContext::gTol);
}

void CImpLine::reverseParam() { vector.negate(); }

bool CImpLine::setInterval(const CInterval& interval) { return interval.isUnBounded(); }

void CImpLine::setInterval() {}

double CImpLine::paramOf(const CPoint2d& point, const CTol& tol) const {
    if (vector.isZeroLength(tol)) return 0.0;
    const CVector2d offset = point - base;
    const double param = offset.length() / vector.length();
    // For base (0, 0) and vector (2, 0), the point (-6, 0) gives 6 / 2 = 3, negated to -3.
    return offset.isCodirectionalTo(vector, CContext::gTol) ? param : -param;
}

double CImpLine::length(double fromParam, double toParam, double) const {
    return vector.length() * std::fabs(toParam - fromParam);
}

void CImpLine::boundBlock(const CInterval&, CBoundBlock2d& block) const {
    block.set(base, vector, vector);
}

void CImpLine::boundBlock(CBoundBlock2d& block) const {
    // Long enough to stand for the whole line, thin enough to add nothing across it.
    block.set(base - vector * 1e12, vector * 2e12,
              vector.perpVector().normal(CContext::gTol) * 2e-8);
}

void CImpLine::orthoBoundBlock(const CInterval&, CBoundBlock2d& block) const {
    block.set(base, vector, vector);
}

void CImpLine::orthoBoundBlock(CBoundBlock2d& block) const { block.set(base, vector, vector); }

bool CImpLine::hasStartPoint(CPoint2d& start) const {
    start = CPoint2d::kOrigin;
    return false;
}

bool CImpLine::hasEndPoint(CPoint2d& end) const {
    end = CPoint2d::kOrigin;
    return false;
}

CPoint2d CImpLine::evalPoint(double param, int, std::vector<CVector2d>&) const {
    return evalPoint(param);
}

CPoint2d CImpLine::evalPoint(double param) const { return base + vector * param; }

void CImpLine::getSamplePoints(int count, std::vector<CPoint2d>& points) const {
    points.clear();
    // A negative count must not reach reserve, where it would turn into a huge unsigned size.
    points.reserve(std::max(count, 0));
    for (int i = count - 1; i >= 0; --i) points.push_back(base - vector * i);
}

bool CImpLine::intersectWith(const CLinearEntity2d& other, CPoint2d& point, const CTol& tol) const {
    const CVector2d w = other.direction();
    const double c = w.x * vector.y - w.y * vector.x;
    // Parallel, coincident lines included.
    if (std::fabs(c) < tol.equalPoint()) return false;
    // The parameter is (w x d) / (w x vector). For base (0, 0), vector (2, 0) and a line through
    // (6, -1) along (0, 1) it is -6 / -2 = 3, meeting at (6, 0).
    const CVector2d d = other.pointOnLine() - base;
    const CVector2d unit = d.normal(CContext::gTol);
    const double g = w.x * unit.y - w.y * unit.x;
    const CPoint2d meeting = base + vector * (g * d.length() / c);
    if (!isWithinExtent(other, meeting, tol)) return false;
    // Written last, so a failed call leaves the caller's point alone.
    point = meeting;
    return true;
}

}  // namespace kest::geometry
