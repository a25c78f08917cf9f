// Intersections of the 3D segment line with another one, a plane and a plan line.
#include <cmath>

#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"
#include "geometry/polyline2d/LineServices.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline2d/imp/VertexListEdits.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

// Tests every segment of one line against every segment of the other. Crossings go behind what the
// list already holds, and the result tells whether the list ends up non-empty.
bool CSegmentLine3d::IntersectWith(const CSegmentLine3d& other, std::vector<CPoint3d>& points,
                                   const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    const std::vector<CPoint3d>& w = *other.m_points;
    if (v.size() < 2 || w.size() < 2) return false;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        for (std::size_t j = 0; j + 1 < w.size(); ++j) {
            CPoint3d point;
            if (IntersectSegmentWithSegmentImpl(v[i], v[i + 1], w[j], w[j + 1], point, tol)) {
                AppendOnce(points, point);
            }
        }
    }
    return !points.empty();
}

// Unlike the other two intersections, this one replaces the content of the list, though a line of
// fewer than two vertices returns before touching it. The tolerance argument is unused; the global
// one applies throughout.
bool CSegmentLine3d::IntersectWith(const CPlane& plane, std::vector<CPoint3d>& points,
                                   const CTol&) const {
    const std::vector<CPoint3d>& v = *m_points;
    if (v.size() < 2) return false;
    const CTol& global = CContext::gTol;
    std::vector<CPoint3d> met;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        CPoint3d point;
        if (plane.intersectWith(CLineSegment3d(v[k], v[k + 1]), point, global)) {
            met.push_back(point);
        } else if (plane.isOn(v[k], global) && plane.isOn(v[k + 1], global)) {
            // A segment lying in the plane gives both its ends, so two such in a row give v0, v1,
            // v1, v2.
            met.insert(met.end(), {v[k], v[k + 1]});
        }
    }
    points.clear();
    for (const CPoint3d& point : met) {
        // Only neighbouring repeats are dropped, leaving v0, v1, v2 there; a place the line comes
        // back to later is listed again.
        if (points.empty() || !points.back().isEqualTo(point)) points.push_back(point);
    }
    return !points.empty();
}

// Crossings are sought in plan, and the heights come from this line alone. The tolerance argument
// only decides which segments count as vertical; the plan search uses the global one.
bool CSegmentLine3d::IntersectEx(const ILineServices& line, std::vector<CPoint3d>& points,
                                 const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    if (v.size() < 2) return false;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        const CPoint3d& a = v[k];
        const CPoint3d& b = v[k + 1];
        const CPoint2d start = a.convert2dXY();
        const CPoint2d end = b.convert2dXY();
        const double plan = start.distanceTo(end);
        // A vertical segment has no height of its own above a plan point.
        if (std::fabs(plan) < tol.equalPoint()) continue;
        std::vector<CPoint2d> found;
        line.IntersectWith(CSegmentLine2d(std::vector<CPoint2d>{start, end}), found,
                           CContext::gTol);
        for (const CPoint2d& p : found) {
            // Height grows evenly with plan distance: from z 10 to z 20 over a plan length of 4, a
            // crossing 1 from the start gets 12.5. Skipping vertical segments above keeps the
            // divisor away from zero.
            const double height = a.z + (b.z - a.z) * start.distanceTo(p) / plan;
            AppendOnce(points, CPoint3d(p.x, p.y, height));
        }
    }
    return !points.empty();
}

}  // namespace kest::geometry
