// Queries of the fast polyline along its segments, from the stored numbers alone.
#include <algorithm>
#include <cmath>

#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/FastPolyline.h"
#include "geometry/polyline2d/imp/VertexLengthWalk.h"

namespace kest::geometry {

namespace {

double globalTolerance() { return CContext::gTol.equalPoint(); }

bool within(double value, double band) { return std::fabs(value) < band; }

// On the circle of the arc, within the tolerance relative to the radius, so that the test
// holds alike for small and large radii and far from the origin.
bool onCircle(const FastPolylineVertex& v, const CPoint2d& point, double tolerance) {
    if (v.radius == 0.0) return false;
    return within(point.distanceTo0(v.centre) / (v.radius * v.radius) - 1.0, tolerance);
}

// The length along the segment that starts at the vertex to the point, when it holds the point.
bool lengthAlong(const FastPolylineVertex& v, const CPoint2d& next, const CPoint2d& point,
                 const CTol& tol, double& length) {
    if (!v.isArc()) {
        if (!IsPointOnLine(v.point, next, point, tol.equalPoint())) return false;
        length = v.point.distanceTo(point);
        return true;
    }
    if (!onCircle(v, point, tol.equalPoint())) return false;
    const double turn = v.turnTo(point);
    if (!v.sweeps(turn)) return false;
    length = v.lengthToTurn(turn);
    return true;
}

// The point of the segment that starts at the vertex nearest to the point.
CPoint2d nearestOnSegment(const FastPolylineVertex& v, const CPoint2d& next,
                          const CPoint2d& point) {
    if (!v.isArc()) return ClosestPointTo(v.point.x, v.point.y, next.x, next.y, point.x, point.y);
    const CVector2d radial = point - v.centre;
    const double distance = radial.length();
    if (distance > 0.0 && v.sweeps(v.turnTo(point))) {
        return v.centre + radial * (v.radius / distance);
    }
    return point.distanceTo0(v.point) < point.distanceTo0(next) ? v.point : next;
}

SegmentBox segmentBox(const std::vector<FastPolylineVertex>& v, std::size_t i) {
    return v[i].box(v[i + 1].point);
}

}  // namespace

bool CFastPolyline::GetStartParam(double& param) const {
    param = 0.0;
    return true;
}

bool CFastPolyline::GetEndParam(double& param) const {
    if (m_vertices->size() < 2) return false;
    param = static_cast<double>(m_vertices->size() - 1);
    return true;
}

double CFastPolyline::GetLength() const {
    if (m_vertices->size() < 2) return 0.0;
    // The last vertex's length is counted too, as a sum over all vertices would.
    return m_vertices.lengths().back() + m_vertices->back().length;
}

bool CFastPolyline::GetDistAtParam(double param, double& dist) const {
    return DistAtParam(*m_vertices, m_vertices.lengths(), param, GetLength(), globalTolerance(),
                       dist);
}

bool CFastPolyline::GetParamAtDist(double dist, double& param) const {
    return ParamAtDist(*m_vertices, m_vertices.lengths(), dist, globalTolerance(), param);
}

bool CFastPolyline::GetPointAtDist(double dist, CPoint2d& point) const {
    const std::vector<FastPolylineVertex>& v = *m_vertices;
    const auto pointAt = [&v](std::size_t i, double fraction, CPoint2d& at) {
        at = v[i].pointAt(fraction, v[i + 1].point);
        return true;
    };
    return PointAtDist(v, m_vertices.lengths(), dist, globalTolerance(), pointAt, point);
}

bool CFastPolyline::GetDistAtPoint(const CPoint2d& point, double& dist, const CTol& tol) const {
    const std::vector<FastPolylineVertex>& v = *m_vertices;
    const double margin = PointOnLineReach(point, tol.equalPoint());
    const double perRadius = FastPolylineVertex::reachPerRadius(tol.equalPoint());
    return m_vertices.boxes(segmentBox).visitAt(point, margin, perRadius, [&](std::size_t i) {
        double along = 0.0;
        if (!lengthAlong(v[i], v[i + 1].point, point, tol, along)) return false;
        dist = m_vertices.lengths()[i] + along;
        return true;
    });
}

bool CFastPolyline::GetClosestPointTo(const CPoint2d& point, CPoint2d& closest, bool) const {
    const std::vector<FastPolylineVertex>& v = *m_vertices;
    if (v.size() < 2) return false;
    const auto candidate = [&](std::size_t i) {
        return nearestOnSegment(v[i], v[i + 1].point, point);
    };
    // Rounding may put a candidate just outside its segment's box.
    const double margin = 1e-9 * (1.0 + std::max(std::fabs(point.x), std::fabs(point.y)));
    const std::size_t nearest =
        m_vertices.boxes(segmentBox).nearest(point, margin, 1e-9, [&](std::size_t i) {
            return candidate(i).distanceTo0(point);
        });
    // Only a point that is not a number finds no candidate.
    if (nearest + 1 >= v.size()) return false;
    closest = candidate(nearest);
    return true;
}

void CFastPolyline::GetDistPointVec(std::vector<std::pair<double, CPoint2d>>& points) const {
    points.clear();
    if (m_vertices->size() < 2) return;
    double distance = 0.0;
    for (const FastPolylineVertex& v : *m_vertices) {
        points.emplace_back(distance, v.point);
        distance += v.length;
    }
}

}  // namespace kest::geometry
