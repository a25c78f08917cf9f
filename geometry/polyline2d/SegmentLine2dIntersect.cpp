// Intersections of the segment line with other lines and with linear entities.
#include <map>

#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LinearEntity2d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline2d/imp/VertexChains.h"
#include "geometry/polyline2d/imp/VertexListEdits.h"

namespace kest::geometry {

bool CSegmentLine2d::IntersectWith(const CPolyline& line, std::vector<CPoint2d>& points,
                                   const CTol& tol) const {
    // Only the polyline knows its arcs.
    return line.IntersectWith(*this, points, tol);
}

bool CSegmentLine2d::IntersectWith(const CSegmentLine2d& line, std::vector<CPoint2d>& points,
                                   const CTol& tol) const {
    return IntersectVertexChains(*m_points, *line.m_points, points, tol);
}

bool CSegmentLine2d::IntersectWith(const CLinearEntity2d& entity, std::vector<CPoint2d>& points,
                                   const CTol& tol) const {
    const std::vector<CPoint2d>& vertices = *m_points;
    if (vertices.size() < 2) return false;
    const double e = tol.equalPoint();
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const CPoint2d& start = vertices[i - 1];
        const CPoint2d& end = vertices[i];
        CPoint2d point;
        bool met = false;
        switch (entity.type()) {
            // Handled as the bounded segment from the entity's point to its point at parameter 1.
            case KeGe::kLinearEnt2dOther:
                met = IntersectSegmentWithSegmentImpl(start, end, entity.pointOnLine(),
                                                      entity.evalPoint(1.0), point, e);
                break;
            case KeGe::kLine2d:
                met = IntersectSegmentWithLine(start, end, entity.pointOnLine(), entity.direction(),
                                               point, tol);
                break;
            default:
                met = CLineSegment2d(start, end).intersectWith(entity, point, tol);
                break;
        }
        // A meeting at a shared vertex is found by both adjacent segments, hence the append that
        // skips a point already listed.
        if (met) AppendOnce(points, point);
    }
    return !points.empty();
}

bool CSegmentLine2d::IntersectAndCoverWith(const CSegmentLine2d& other, std::vector<CPoint2d>& out,
                                           const CTol& tol) const {
    const ILineServices& self = *this;
    // The result is not needed, because the lines may still share vertices when no crossing is
    // found.
    self.IntersectWith(other, out, tol);
    const CTol& global = CContext::gTol;
    // The vertices of each line on the other mark the ends of shared stretches. For (0,0) to
    // (10,0) and (4,0) to (12,0) this loop adds (4,0) and the next one adds (10,0).
    for (const CPoint2d& p : *other.m_points) {
        if (IsOn(p, global)) out.push_back(p);
    }
    for (const CPoint2d& p : *m_points) {
        if (other.IsOn(p, global)) out.push_back(p);
    }
    // Exact distances as keys: the first point at a distance stays.
    std::map<double, CPoint2d> byDistance;
    for (const CPoint2d& p : out) {
        double dist = 0.0;
        // A point that does not lie on this line within the global tolerance is dropped here,
        // including one the caller passed in. The map also yields the order by distance.
        if (GetDistAtPoint(p, dist, global)) byDistance.emplace(dist, p);
    }
    out.clear();
    for (const auto& [dist, p] : byDistance) out.push_back(p);
    return !out.empty();
}

bool CSegmentLine2d::HasNoSelfIntersection(std::vector<CPoint2d>* crossings,
                                           const CTol& tol) const {
    const std::vector<CPoint2d>& v = *m_points;
    const std::size_t n = v.size();
    // Fewer than four vertices make at most two segments, which share a vertex.
    if (n < 4) return true;
    const double e = tol.equalPoint();
    const bool closed = IsClosed();
    bool clean = true;
    for (std::size_t i = 1; i + 2 < n; ++i) {
        // Segment i + 1 shares vertex i, so the partners begin at i + 2. With five vertices the
        // pairs are (1,3), (1,4) and (2,4), and a ring leaves out (1,4).
        for (std::size_t j = i + 2; j < n; ++j) {
            // The first and last segments of a ring meet at its shared end vertex.
            if (closed && i == 1 && j == n - 1) continue;
            CPoint2d point;
            if (!IntersectSegmentWithSegmentImpl(v[i - 1], v[i], v[j - 1], v[j], point, e))
                continue;
            // Without a list the first crossing settles the answer. With one, every remaining pair
            // is tested and the crossings are appended behind what the list already holds.
            if (crossings == nullptr) return false;
            crossings->push_back(point);
            clean = false;
        }
    }
    return clean;
}

}  // namespace kest::geometry
