// Crossings of a 3D polyline with a plane, stretch by stretch of its vertex list.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/core/CadInterface.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"

namespace kest::geometry {
namespace {

// Either the plane's one crossing with the straight stretch, or both ends when the stretch
// lies in the plane.
void CrossStraight(const CPlane& plane, const CPoint3d& e0, const CPoint3d& e1,
                   std::vector<CPoint3d>& points) {
    CPoint3d p;
    if (plane.intersectWith(CLineSegment3d(e0, e1), p, CContext::gTol)) {
        points.push_back(p);
    } else if (plane.isOn(e0, CContext::gTol) && plane.isOn(e1, CContext::gTol)) {
        points.push_back(e0);
        points.push_back(e1);
    }
}

// The anticlockwise angle about the normal from the centre's ray through `from` to that
// through `to`, in [0, 2 pi).
double AngleAbout(const CPoint3d& centre, const CVector3d& normal, const CPoint3d& from,
                  const CPoint3d& to) {
    const CVector3d a = from - centre;
    const CVector3d b = to - centre;
    const double angle = std::atan2(a.crossProduct(b).dotProduct(normal), a.dotProduct(b));
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

// The crossings of the arc from e0 through m to e1 with a line in the arc's plane, in order
// along the arc.
void CrossArcWithLine(const CPoint3d& e0, const CPoint3d& m, const CPoint3d& e1,
                      const CLine3d& line, std::vector<CPoint3d>& points) {
    const CVector3d a = m - e0;
    const CVector3d b = e1 - e0;
    const CVector3d n = a.crossProduct(b);
    const double nn = n.dotProduct(n);
    const CPoint3d centre =
        e0 + (b * a.dotProduct(a) - a * b.dotProduct(b)).crossProduct(n) / (2.0 * nn);
    const double radius = (e0 - centre).length();
    const CVector3d normal = n / std::sqrt(nn);
    const CVector3d d = line.direction().normal();
    const CVector3d f = line.pointOnLine() - centre;
    const double half = f.dotProduct(d);
    const double disc = half * half - (f.dotProduct(f) - radius * radius);
    const double t = CContext::gTol.equalPoint();
    if (disc < -t) return;
    const double root = disc > t ? std::sqrt(disc) : 0.0;
    const double span = AngleAbout(centre, normal, e0, e1);
    const double slack = t / radius;
    std::vector<std::pair<double, CPoint3d>> onArc;
    for (const double s :
         root > 0.0 ? std::vector{-half - root, -half + root} : std::vector{-half}) {
        const CPoint3d q = line.pointOnLine() + d * s;
        double angle = AngleAbout(centre, normal, e0, q);
        if (angle > 2.0 * std::numbers::pi - slack) angle = 0.0;
        if (angle <= span + slack) onArc.emplace_back(angle, q);
    }
    std::sort(onArc.begin(), onArc.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& crossing : onArc) points.push_back(crossing.second);
}

// Our own crossing of the arc through three points with the plane, for when no CAD hook is
// installed.
void CrossArc(const CPlane& plane, const CPoint3d& e0, const CPoint3d& m, const CPoint3d& e1,
              std::vector<CPoint3d>& points) {
    const CVector3d n = (m - e0).crossProduct(e1 - e0);
    if (n.length() < CContext::gTol.equalPoint()) {
        CrossStraight(plane, e0, e1, points);
        return;
    }
    const CPlane arcPlane(e0, n);
    CLine3d common;
    if (plane.intersectWith(arcPlane, common, CContext::gTol)) {
        CrossArcWithLine(e0, m, e1, common, points);
    } else if (plane.isParallelTo(arcPlane, CContext::gTol) && plane.isOn(e0, CContext::gTol)) {
        points.push_back(e0);
        points.push_back(e1);
    }
}

}  // namespace

bool CPolyline3d::IntersectWith(const CPlane& plane, std::vector<CPoint3d>& points) const {
    if (m_imp->vertexCache.empty() && !CreateCache()) return false;
    const ILineServices& plan = *m_imp->planLine;
    const std::vector<Vertex>& vertices = m_imp->vertexCache;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const Vertex& e0 = vertices[i - 1];
        const Vertex& e1 = vertices[i];
        ILineServices::SegType kind{};
        // A segment line knows no kinds of stretch: all of its stretches are straight.
        if (!plan.GetSegmentType(e0.second.convert2dXY(), e1.second.convert2dXY(), kind) &&
            plan.GetType() != ILineServices::kSegmentLine) {
            return false;
        }
        if (kind == ILineServices::kLineSeg) {
            CrossStraight(plane, e0.second, e1.second, points);
            continue;
        }
        if (kind != ILineServices::kArcSeg) continue;
        std::vector<CPoint3d> middle;
        // An arc without a point at its middle distance cannot be placed: it is skipped.
        if (!GetPointsAtDist((e0.first.dist + e1.first.dist) * 0.5, middle, CContext::gTol)) {
            continue;
        }
        if (ICadInterface* cad = GetCADInterface()) {
            cad->IntersectPlaneWithArc3P(plane.pointOnPlane(), plane.normal(), e0.second,
                                         middle.front(), e1.second, points);
        } else {
            CrossArc(plane, e0.second, middle.front(), e1.second, points);
        }
    }
    points.erase(std::unique(points.begin(), points.end(),
                             [](const CPoint3d& kept, const CPoint3d& next) {
                                 return kept.isEqualTo(next, CContext::gTol);
                             }),
                 points.end());
    return !points.empty();
}

}  // namespace kest::geometry
