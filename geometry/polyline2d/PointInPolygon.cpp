#include "geometry/polyline2d/PointInPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {

namespace {

std::size_t outlineSize(const std::vector<CPoint2d>& vertices, bool closed) {
    if (closed && !vertices.empty()) return vertices.size() - 1;
    return vertices.size();
}

}  // namespace

bool IsPointInConvexPolygon(const std::vector<CPoint2d>& vertices, const CPoint2d& point,
                            bool closed) {
    const std::size_t n = outlineSize(vertices, closed);
    if (n < 3) return false;
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const CVector2d toVertex = vertices[i] - point;
        // A vertex itself sees no angle; it belongs to the outline as the edges do.
        if (toVertex.x == 0.0 && toVertex.y == 0.0) return true;
        sum += (vertices[i == 0 ? n - 1 : i - 1] - point).angleTo(toVertex);
    }
    return std::fabs(sum - 2.0 * std::numbers::pi) < CContext::gTol.equalAngle();
}

bool IsPointInConcavePolygon(const std::vector<CPoint2d>& vertices, const CPoint2d& point,
                             bool closed) {
    const std::size_t n = outlineSize(vertices, closed);
    if (n < 3) return false;
    const double t = CContext::gTol.equalPoint();
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const CPoint2d& vi = vertices[i];
        const CPoint2d& vj = vertices[j];
        if (IsPointOnLine(vj, vi, point, t)) return true;
        // A vertex at the point's height counts as below it: a ray through a vertex then
        // crosses once where the outline passes through and an even number of times where it
        // only touches.
        if ((vi.y > point.y) == (vj.y > point.y)) continue;
        const double x = vi.x + (point.y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y);
        if (x > point.x) inside = !inside;
    }
    return inside;
}

bool IsInBoundary(const std::vector<CPoint2d>& outer, const std::vector<CPoint2d>& inner,
                  bool closed, const CTol& tol) {
    const bool allInside = std::all_of(inner.begin(), inner.end(), [&](const CPoint2d& p) {
        return IsPointInConcavePolygon(outer, p, closed);
    });
    if (!allInside) return false;
    CSegmentLine2d outerLine(outer);
    CSegmentLine2d innerLine(inner);
    if (!outerLine.CloseLine() || !innerLine.CloseLine()) return false;
    std::vector<CPoint2d> crossings;
    return !outerLine.IntersectWith(innerLine, crossings, tol);
}

}  // namespace kest::geometry
