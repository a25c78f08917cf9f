// The pipe's course read from a built model: the 3D points along vertices, the elevation at a
// point of an edge, the two elevations of a vertical step.

#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "model/network/graph/TraceGraph.h"
#include "plinth/geometry2d/PlanSegment2d.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"

namespace wl {

namespace {

using kest::geometry::CPoint3d;

constexpr double kSame = 1e-6;

bool SamePlan(double x1, double y1, double x2, double y2) {
    return std::abs(x1 - x2) < kSame && std::abs(y1 - y2) < kSame;
}

bool Same3d(const CPoint3d& a, const CPoint3d& b) {
    return SamePlan(a.x, a.y, b.x, b.y) && std::abs(a.z - b.z) < kSame;
}

AcGePoint2d Plan(const CPoint3d& point) { return AcGePoint2d(point.x, point.y); }

geometry::polyline2d PlanLine(const std::vector<CPoint3d>& points) {
    AcGePoint2dArray plan(static_cast<int>(points.size()));
    for (const CPoint3d& p : points) plan.append(AcGePoint2d(p.x, p.y));
    return geometry::polyline2d(plan);
}

// The elevation at the parameter; where the two points around it stand over each other, that
// of the later (`after`) or the earlier one.
double ElevationAt(const std::vector<CPoint3d>& points, double t, bool after) {
    const auto i = static_cast<std::size_t>(std::floor(t));
    const auto j = std::min(static_cast<std::size_t>(std::ceil(t)), points.size() - 1);
    if (SamePlan(points[i].x, points[i].y, points[j].x, points[j].y))
        return after ? points[j].z : points[i].z;
    return points[i].z + (points[j].z - points[i].z) * (t - static_cast<double>(i));
}

}  // namespace

bool CPlanModel::GetPathPoints(const std::vector<std::size_t>& vertices,
                               std::vector<CPoint3d>& points) const {
    return PathPoints(vertices, points);
}

bool CPlanModel::PathPoints(std::span<const std::size_t> vertices,
                            std::vector<CPoint3d>& points) const {
    const CTraceGraph* graph = GetTraceGraph();
    if (m_state == kEmpty || m_state == kObjects || m_state == kProfile || graph == nullptr ||
        vertices.empty())
        return false;
    points.clear();
    points.reserve(vertices.size());
    const auto append = [&](std::size_t id) {
        const CVertex* vertex = graph->GetVertex(id);
        const auto mark = m_vertexMarks.find(id);
        if (vertex == nullptr || mark == m_vertexMarks.end()) return false;
        points.emplace_back(vertex->GetPos().x, vertex->GetPos().y, mark->second);
        return true;
    };
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        if (!append(vertices[i])) return false;
        const auto contour = m_edgeContours.find(graph->FindEdge(vertices[i], vertices[i + 1]));
        if (contour == m_edgeContours.end() || contour->second.empty()) continue;
        const std::vector<CPoint3d>& inner = contour->second;
        const CPoint3d& last = points.back();
        if (last.distanceTo(inner.front()) <= last.distanceTo(inner.back()))
            points.insert(points.end(), inner.begin(), inner.end());
        else
            points.insert(points.end(), inner.rbegin(), inner.rend());
    }
    if (!append(vertices.back())) return false;
    // Each point is compared with the last one kept, in place.
    std::size_t kept = 0;
    for (const CPoint3d& p : points)
        if (kept == 0 || !Same3d(points[kept - 1], p)) points[kept++] = p;
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(kept), points.end());
    return true;
}

std::optional<CPlanModel::EdgePath> CPlanModel::BuildEdgePath(std::size_t edge) const {
    const CTraceGraph* graph = GetTraceGraph();
    std::size_t a = CTraceGraph::kNone;
    std::size_t b = CTraceGraph::kNone;
    if (graph == nullptr || !graph->GetEdgeVertexes(edge, a, b)) return std::nullopt;
    EdgePath path;
    const std::size_t ends[] = {a, b};
    if (!PathPoints(ends, path.points)) return std::nullopt;
    return path;
}

bool CPlanModel::GetEdgeMarkAt(const AcGePoint2d& point, std::size_t edge, double& mark) const {
    const std::optional<EdgePath> path = BuildEdgePath(edge);
    return path && MarkOnPath(*path, point, mark);
}

bool CPlanModel::MarkOnPath(const EdgePath& path, const AcGePoint2d& point, double& mark) {
    const std::vector<CPoint3d>& points = path.points;
    // The parameter along the path's plan line, whose segments are all straight.
    double t = 0.0;
    std::size_t k = 0;
    for (; k + 1 < points.size(); ++k, t += 1.0)
        if (const std::optional<double> fraction =
                geometry::detail::PlanSegment2d::straightFractionTo(Plan(points[k]),
                                                                    Plan(points[k + 1]), point)) {
            t += *fraction;
            break;
        }
    // A point that is not a number has no parameter, nor a point to read the mark at.
    if (k + 1 >= points.size() || std::isnan(t)) return false;
    const auto i = static_cast<std::size_t>(std::floor(t));
    const auto j = std::min(static_cast<std::size_t>(std::ceil(t)), points.size() - 1);
    mark = points[i].z + (points[j].z - points[i].z) * (t - static_cast<double>(i));
    return true;
}

bool CPlanModel::GetDropMarks(const AcGePoint2d& point, double& first, double& second,
                              const std::size_t* edge) const {
    const CTraceGraph* graph = GetTraceGraph();
    if ((m_state != kGraph && m_state != kComplete) || graph == nullptr) return false;
    const kest::geometry::CPoint2d at = kest::cad::ToKest(point);
    std::vector<std::size_t> candidates;
    if (edge != nullptr) {
        candidates.push_back(*edge);
    } else if (const std::size_t vertex = graph->FindVertex(at); vertex != CTraceGraph::kNone) {
        if (!graph->GetIncedentEdges(vertex, candidates)) return false;
    } else {
        candidates.push_back(graph->FindEdge(at));
    }
    for (const std::size_t id : candidates) {
        const CEdge* candidate = graph->GetEdge(id);
        if (candidate == nullptr) continue;
        const std::size_t start = graph->FindVertex(candidate->GetSegment().GetStart());
        const std::size_t end = graph->FindVertex(candidate->GetSegment().GetEnd());
        std::vector<CPoint3d> points;
        const std::size_t ends[] = {start, end};
        if (!PathPoints(ends, points)) continue;
        std::vector<double> marks;
        for (const CPoint3d& p : points)
            if (SamePlan(p.x, p.y, point.x, point.y)) marks.push_back(p.z);
        if (marks.size() != 2) continue;
        first = marks[0];
        second = marks[1];
        return true;
    }
    return false;
}

bool CPlanModel::GetMarkAt(const AcGePoint2d& point, double& mark) const {
    const CTraceGraph* graph = GetTraceGraph();
    if ((m_state != kGraph && m_state != kComplete) || graph == nullptr) return false;
    const kest::geometry::CPoint2d at = kest::cad::ToKest(point);
    const double stored = GetVertexMark(graph->FindVertex(at));
    if (stored >= kMissingMarkLimit) {
        mark = stored;
        return true;
    }
    return GetEdgeMarkAt(point, graph->FindEdge(at), mark);
}

const std::optional<CPlanModel::EdgePath>& CPlanModel::FindEdgePath(std::size_t edge,
                                                                    EdgePaths& paths) const {
    const auto [path, added] = paths.try_emplace(edge);
    if (added) path->second = BuildEdgePath(edge);
    return path->second;
}

bool CPlanModel::GetMarkAt(const AcGePoint2d& point, std::size_t vertex,
                           const std::optional<EdgePath>& path, double& mark) const {
    if ((m_state != kGraph && m_state != kComplete) || GetTraceGraph() == nullptr) return false;
    // Most supports stand between vertices: no vertex, no mark to look up.
    if (vertex != CTraceGraph::kNone) {
        if (const double stored = GetVertexMark(vertex); stored >= kMissingMarkLimit) {
            mark = stored;
            return true;
        }
    }
    return path && MarkOnPath(*path, point, mark);
}

bool CPlanModel::GetEdgeMarks(std::size_t edge, const AcGePoint2d& first, const AcGePoint2d& second,
                              double& firstMark, double& secondMark) const {
    if (m_state != kGraph && m_state != kComplete) return false;
    if (SamePlan(first.x, first.y, second.x, second.y))
        return GetDropMarks(first, firstMark, secondMark);
    const CTraceGraph* graph = GetTraceGraph();
    std::size_t a = CTraceGraph::kNone;
    std::size_t b = CTraceGraph::kNone;
    if (graph == nullptr || !graph->GetEdgeVertexes(edge, a, b)) return false;
    const auto& pa = graph->GetVertex(a)->GetPos();
    const auto& pb = graph->GetVertex(b)->GetPos();
    const AcGeVector2d along(pb.x - pa.x, pb.y - pa.y);
    if (along.angleTo(second - first) >= std::numbers::pi / 2) std::swap(a, b);
    std::vector<CPoint3d> points;
    const std::size_t ends[] = {a, b};
    if (!PathPoints(ends, points)) return false;
    const geometry::polyline2d line = PlanLine(points);
    double t = 0.0;
    if (!line.GetParamAtPoint(first, t)) return false;
    firstMark = ElevationAt(points, t, true);
    if (!line.GetParamAtPoint(second, t)) return false;
    secondMark = ElevationAt(points, t, false);
    return true;
}

void CPlanModel::GetPumpPlantsOnSegment(const AcGePoint2d& start, const AcGePoint2d& end,
                                        std::vector<const PumpPlantInfo*>& plants) const {
    AcGePoint2dArray ends;
    ends.append(start);
    ends.append(end);
    const geometry::polyline2d line(ends);
    for (const PumpPlantInfo& plant : m_pumpPlants) {
        const AcGePoint2d position = kest::cad::ToAcGe(plant.GetPos());
        AcGePoint2d closest;
        if (!line.getClosestPointTo(position, closest)) return;
        if (closest.distanceTo(position) < kSame) plants.push_back(&plant);
    }
}

}  // namespace wl
