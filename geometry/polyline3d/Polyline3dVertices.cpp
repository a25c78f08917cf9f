// Vertex lists of the 3D polyline and the point lookups built on them.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"
#include "geometry/polyline3d/imp/Polyline3dRules.h"

namespace kest::geometry {
namespace {

using PlanVertices = std::vector<std::pair<double, CPoint2d>>;

// Lifts a mark into space: x and y from the plan line at its distance, z from its height. point is
// not written when the line yields no plan position.
bool MarkPoint(const ILineServices& plan, const DistMark& mark, CPoint3d& point) {
    CPoint2d p;
    if (!plan.GetPointAtDist(mark.dist, p)) return false;
    point = CPoint3d(p.x, p.y, mark.value);
    return true;
}

// The plan vertices whose distance lies within the tolerance of lo..hi or between: the distances
// grow along the line, so the search takes a long plan line's share in logarithmic time.
std::span<const PlanVertices::value_type> PlanVerticesNear(const PlanVertices& planVertices,
                                                           double lo, double hi, double t) {
    // Needs planVertices in ascending distance and lo not above hi. The returned span points into
    // planVertices, which must outlive it. The margin of t makes the choice slightly generous, so
    // both callers filter out vertices that coincide with the segment's ends.
    const auto from = std::partition_point(planVertices.begin(), planVertices.end(),
                                           [&](const auto& v) { return v.first < lo - t; });
    const auto to = std::partition_point(from, planVertices.end(),
                                         [&](const auto& v) { return v.first <= hi + t; });
    return {from, to};
}

// A vertical step gets slope 0 to avoid dividing by zero. The value has no effect there, since no
// plan vertex can lie strictly inside such a step.
double Slope(const DistMark& lo, const DistMark& hi) {
    return hi.dist == lo.dist ? 0.0 : (hi.value - lo.value) / (hi.dist - lo.dist);
}

// Whether the neighbours of inner point i lie in a straight line through it.
bool RunsStraight(const std::vector<CPoint3d>& points, std::size_t i, const CTol& tol) {
    // i needs a neighbour on both sides, so it must be neither the first nor the last index.
    return (points[i - 1] - points[i]).isParallelTo(points[i + 1] - points[i], tol);
}

}  // namespace

bool CPolyline3d::CreateCache() const {
    // Must come before GetPoints, which would otherwise return the old cache as its result. If the
    // build fails, the cache stays empty and later calls compute afresh.
    m_imp->vertexCache.clear();
    std::vector<Vertex> vertices;
    if (!GetPoints(vertices)) return false;
    m_imp->vertexCache = std::move(vertices);
    return true;
}

bool CPolyline3d::GetPoints(std::vector<Vertex>& vertices) const {
    // The cache is used but not filled here; CreateCache does that.
    if (!m_imp->vertexCache.empty()) {
        vertices = m_imp->vertexCache;
        return true;
    }
    if (IsEmpty()) return false;
    const double t = CContext::gTol.equalPoint();
    const ILineServices& plan = *m_imp->planLine;
    const std::vector<DistMark>& marks = m_imp->marks;
    PlanVertices planVertices;
    plan.GetDistPointVec(planVertices);
    std::vector<CPoint3d> points(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // All marks are placed on the plan line first, so a mark without a plan position fails the
        // call while vertices is still untouched.
        if (!MarkPoint(plan, marks[i], points[i])) return false;
    }
    std::vector<Vertex> all{{marks[0], points[0]}};
    for (std::size_t i = 1; i < marks.size(); ++i) {
        // A segment may run back along the plan line. The search and the slope need ascending
        // ends, so lo and hi are sorted here and the order is restored below.
        const bool descending = marks[i].dist < marks[i - 1].dist;
        const DistMark& lo = descending ? marks[i] : marks[i - 1];
        const DistMark& hi = descending ? marks[i - 1] : marks[i];
        const double slope = Slope(lo, hi);
        const std::size_t first = all.size();
        for (const auto& [dist, p] : PlanVerticesNear(planVertices, lo.dist, hi.dist, t)) {
            // Plan vertices within t of either end are left out, as the marks themselves stand for
            // those places.
            if (!(lo.dist + t < dist && dist < hi.dist - t)) continue;
            const double h = lo.value + (dist - lo.dist) * slope;
            all.emplace_back(DistMark(dist, h), CPoint3d(p.x, p.y, h));
        }
        // Turns round just this segment's inner vertices. From (10,0) back to (0,5) with plan
        // vertices at 4 and 7, the slope is -0.5 and the heights are 3 and 1.5; they are gathered
        // as 4, 7 and must follow the mark at 10 as 7, 4.
        if (descending) std::reverse(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
        all.emplace_back(marks[i], points[i]);
    }
    std::vector<Vertex> kept;
    for (const Vertex& v : all) {
        // Both distance and height must agree for a vertex to be dropped, so the two ends of a
        // vertical step survive. The comparison is with the last vertex kept.
        if (!kept.empty() && std::fabs(v.first.dist - kept.back().first.dist) < t &&
            std::fabs(v.first.value - kept.back().first.value) < t) {
            continue;
        }
        kept.push_back(v);
    }
    vertices = std::move(kept);
    return true;
}

bool CPolyline3d::GetPoints(std::vector<CPoint3d>& points) const {
    if (IsEmpty()) return false;
    // Takes the points from cached vertices if there are any; otherwise they are computed without
    // filling the cache.
    if (!m_imp->vertexCache.empty()) {
        points.clear();
        for (const Vertex& v : m_imp->vertexCache) points.push_back(v.second);
        return true;
    }
    const double t = CContext::gTol.equalPoint();
    const ILineServices& plan = *m_imp->planLine;
    const std::vector<DistMark>& marks = m_imp->marks;
    PlanVertices planVertices;
    plan.GetDistPointVec(planVertices);
    // Records of (distance, x, y, z).
    std::vector<std::array<double, 4>> records;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const bool descending = marks[i].dist < marks[i - 1].dist;
        const DistMark& lo = descending ? marks[i] : marks[i - 1];
        const DistMark& hi = descending ? marks[i - 1] : marks[i];
        const double slope = Slope(lo, hi);
        CPoint3d start, end;
        if (!MarkPoint(plan, lo, start) || !MarkPoint(plan, hi, end)) return false;
        const std::size_t first = records.size();
        // Each segment writes both its ends, so a mark between two segments appears twice until
        // the final pass removes the copy.
        records.push_back({lo.dist, start.x, start.y, start.z});
        for (const auto& [dist, p] : PlanVerticesNear(planVertices, lo.dist, hi.dist, t)) {
            if (dist < lo.dist || std::fabs(dist - lo.dist) < t || dist > hi.dist ||
                std::fabs(dist - hi.dist) < t) {
                continue;
            }
            records.push_back({dist, p.x, p.y, lo.value + (dist - lo.dist) * slope});
        }
        records.push_back({hi.dist, end.x, end.y, end.z});
        if (descending) {
            // Unlike in the vertex overload, the block includes both end records, so the reversal
            // also puts hi, the segment's actual start, first.
            std::reverse(records.begin() + static_cast<std::ptrdiff_t>(first), records.end());
        }
    }
    std::vector<CPoint3d> result;
    // Points into records, which no longer grows, so it stays valid.
    const std::array<double, 4>* last = nullptr;
    for (const auto& r : records) {
        // A record counts as a repeat if its distance is within t and its x, y and z differences
        // together stay below t. A vertical step differs in z and is kept.
        if (last && std::fabs(r[0] - (*last)[0]) < t &&
            std::fabs(r[1] - (*last)[1]) + std::fabs(r[2] - (*last)[2]) +
                    std::fabs(r[3] - (*last)[3]) <
                t) {
            continue;
        }
        last = &r;
        result.emplace_back(r[1], r[2], r[3]);
    }
    points = std::move(result);
    return true;
}

// Goes through the vertex overload, so the points match the cached vertices one to one. points is
// cleared only after success.
bool CPolyline3d::GetPoints3d(std::vector<CPoint3d>& points) const {
    std::vector<Vertex> vertices;
    if (!GetPoints(vertices)) return false;
    points.clear();
    for (const Vertex& v : vertices) points.push_back(v.second);
    return true;
}

// One point per stored mark and none for plan corners between them, so a position in this list is
// also the mark's index. RemoveIfLinearVertex relies on that.
bool CPolyline3d::GetBasePoints(std::vector<CPoint3d>& points) const {
    if (!m_imp->planLine) return false;
    points.clear();
    for (const DistMark& mark : m_imp->marks) {
        CPoint3d p;
        if (!MarkPoint(*m_imp->planLine, mark, p)) return false;
        points.push_back(p);
    }
    return true;
}

bool CPolyline3d::GetPointOnLine(const CPoint2d& point, std::vector<CPoint3d>& points,
                                 const CTol& tol) const {
    if (IsEmpty()) return false;
    double d = 0.0;
    if (!m_imp->planLine->GetDistAtPoint(point, d, tol)) return false;
    const std::vector<DistMark>& marks = m_imp->marks;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& a = marks[i - 1];
        const DistMark& b = marks[i];
        // A vertical step has no single height at d and would divide by zero. Its two heights come
        // from the segments before and after it: around (10,5), (10,8), distance 10 gives z 5 and
        // z 8.
        if (!IsWithin(d, a.dist, b.dist, tol.equalPoint()) || a.dist == b.dist) continue;
        const CPoint3d p(point.x, point.y,
                         a.value + (b.value - a.value) * (d - a.dist) / (b.dist - a.dist));
        // A mark shared by two segments would yield its point twice in a row. Points are appended
        // and earlier contents stay, so the callers here pass an empty vector.
        if (points.empty() || !points.back().isEqualTo(p, CContext::gTol)) points.push_back(p);
    }
    return !points.empty();
}

bool CPolyline3d::GetPointsAtDist(double planDist, std::vector<CPoint3d>& points,
                                  const CTol& tol) const {
    if (IsEmpty()) return false;
    points.clear();
    const double t = tol.equalPoint();
    const std::vector<DistMark>& marks = m_imp->marks;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& a = marks[i - 1];
        const DistMark& b = marks[i];
        // Steps narrower than the tolerance are skipped too, which keeps the division below away
        // from tiny distances.
        if (!IsWithin(planDist, a.dist, b.dist, t) || std::fabs(b.dist - a.dist) < t) continue;
        CPoint2d p;
        if (!m_imp->planLine->GetPointAtDist(planDist, p)) return false;
        // From (0,2) to (10,6), distance 2.5 gives 2 + 0.25 * 4 = 3. No repeats are dropped here,
        // so a distance at a mark shared by two sloping segments gives a point from each.
        points.emplace_back(
            p.x, p.y, a.value + (planDist - a.dist) / (b.dist - a.dist) * (b.value - a.value));
    }
    return !points.empty();
}

bool CPolyline3d::GetMarkAtPoint(const CPoint2d& point, std::vector<double>& heights,
                                 const CTol& tol) const {
    std::vector<CPoint3d> points;
    // Heights come in segment order, and heights keeps its contents if the point is not found.
    if (!GetPointOnLine(point, points, tol)) return false;
    heights.clear();
    for (const CPoint3d& p : points) heights.push_back(p.z);
    return !heights.empty();
}

bool CPolyline3d::GetClosestPointTo(const CPoint3d& point, CPoint3d& closest, const CTol&) const {
    if (IsEmpty()) return false;
    CPoint2d c;
    // The plan position is settled first, without regard to height. The result is thus the nearest
    // point above the closest plan position, which need not be the nearest in space.
    if (!m_imp->planLine->GetClosestPointTo(point.convert2dXY(), c, false)) return false;
    std::vector<CPoint3d> points;
    if (!GetPointOnLine(c, points, CContext::gTol)) return false;
    // GetPointOnLine returned true, so there is at least one point. On equal distance the earlier
    // one stays.
    const CPoint3d* best = &points.front();
    for (const CPoint3d& p : points) {
        if (p.distanceTo(point) < best->distanceTo(point)) best = &p;
    }
    closest = *best;
    return true;
}

bool CPolyline3d::GetDistMark(const CPoint3d& point, DistMark& mark, const CTol& tol) const {
    if (IsEmpty()) return false;
    if (!m_imp->planLine->GetDistAtPoint(point.convert2dXY(), mark.dist, tol)) return false;
    mark.value = point.z;
    // mark is already filled at this point, even if the answer is false. The point overload is
    // meant, so corners of the plan line count as vertices as well as marks.
    return HasVertex(point, tol);
}

bool CPolyline3d::HasVertex(const CPoint3d& point, const CTol& tol) const {
    std::vector<Vertex> vertices;
    if (!GetPoints(vertices)) return false;
    return std::any_of(vertices.begin(), vertices.end(),
                       [&](const Vertex& v) { return v.second.isEqualTo(point, tol); });
}

bool CPolyline3d::IsLinearVertex(const CPoint3d& point, const CTol& tol) const {
    std::vector<CPoint3d> points;
    if (!GetPoints3d(points)) return false;
    if (points.size() <= 3) return true;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        // Tests every inner vertex at the point, so a place passed more than once counts if the
        // polyline runs straight through it at least once.
        if (points[i].isEqualTo(point, tol) && RunsStraight(points, i, tol)) return true;
    }
    return false;
}

bool CPolyline3d::RemoveIfLinearVertex(const CPoint3d& point, const CTol& tol) {
    std::vector<CPoint3d> points;
    // Base points are used instead of the full vertex list because the index found below goes to
    // RemoveVertexAt and has to count marks, not plan corners.
    if (!GetBasePoints(points)) return false;
    m_imp->vertexCache.clear();
    // Beyond this test there are at least four points, so the range of inner points searched below
    // is valid. Up to three marks are left as they are.
    if (points.size() <= 3) return true;
    // Only the first inner mark at the point is examined.
    const auto inner = std::find_if(points.begin() + 1, points.end() - 1,
                                    [&](const CPoint3d& p) { return p.isEqualTo(point, tol); });
    // The search range stops before the last point, so its end value means that no inner mark
    // matched.
    if (inner == points.end() - 1) return false;
    const std::size_t i = static_cast<std::size_t>(inner - points.begin());
    // The straightness test comes first, so a mark at a bend is not removed and the call returns
    // false.
    return RunsStraight(points, i, tol) && RemoveVertexAt(i);
}

}  // namespace kest::geometry
