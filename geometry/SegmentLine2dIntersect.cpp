// Intersections of the segment line with other lines and with linear entities.
#include <algorithm>

#include "geometry/LineHelpers.h"
#include "geometry/LineSegment2d.h"
#include "geometry/LinearEntity2d.h"
#include "geometry/Polyline.h"
#include "geometry/SegmentLine2d.h"
#include "geometry/imp/VertexChains.h"

namespace kest::geometry {

namespace {

// Compares the point with every entry in the list, including those the caller already had there,
// using the one-argument `isEqualTo` and not the tolerance given to `IntersectWith`.
void appendOnce(std::vector<CPoint2d>& points, const CPoint2d& point) {
    const bool held = std::any_of(points.begin(), points.end(),
                                  [&](const CPoint2d& p) { return p.isEqualTo(point); });
    if (!held) points.push_back(point);
}

}  // namespace

bool CSegmentLine2d::IntersectWith(const CPolyline& line, std::vector<CPoint2d>& points,
                                   const CTol& tol) const {
    // Only the polyline knows its arcs.
    return line.IntersectWith(*this, points, tol);
}

bool CSegmentLine2d::IntersectWith(const CSegmentLine2d& line, std::vector<CPoint2d>& points,
                                   const CTol& tol) const {
    // Both lines hand over their bare vertex lists, so neither is copied or turned into segment
    // objects first.
    return IntersectVertexChains(*m_points, *line.m_points, points, tol);
}

bool CSegmentLine2d::IntersectWith(const CLinearEntity2d& entity, std::vector<CPoint2d>& points,
                                   const CTol& tol) const {
    const std::vector<CPoint2d>& vertices = *m_points;
    // Fewer than two vertices make no segment, so the answer is false whatever the list already
    // holds.
    if (vertices.size() < 2) return false;
    const double e = tol.equalPoint();
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const CPoint2d& start = vertices[i - 1];
        const CPoint2d& end = vertices[i];
        CPoint2d point;
        bool met = false;
        switch (entity.type()) {
            // Treated as a bounded piece: from the entity's point on the line to its point at
            // parameter 1. This helper takes the bare equal-point value, the other two cases the
            // whole tolerance.
            case KeGe::kLinearEnt2dOther:
                met = IntersectSegmentWithSegmentImpl(start, end, entity.pointOnLine(),
                                                      entity.evalPoint(1.0), point, e);
                break;
            case KeGe::kLine2d:
                met = IntersectSegmentWithLine(start, end, entity.pointOnLine(), entity.direction(),
                                               point, tol);
                break;
            default:
                // Any other kind is left to the segment class, through a temporary segment built
                // from the two vertices.
                met = CLineSegment2d(start, end).intersectWith(entity, point, tol);
                break;
        }
        // A crossing at an inner vertex can be met by both segments that share it. With vertices
        // (0,0), (1,0), (2,0) and a line through (1,0), both steps can report (1,0), and it is
        // added once.
        if (met) appendOnce(points, point);
    }
    return !points.empty();
}

}  // namespace kest::geometry
