// The pipe's course read from a built model: the 3D points along vertices, the elevation at a
// point of an edge, the two elevations of a vertical step.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "plinth/geometry2d/PlanSegment2d.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"

namespace wl {

namespace {

using kest::geometry::CPoint3d;

// The tolerance is applied to each coordinate by itself in SamePlan and Same3d, but to a distance
// in GetPumpPlantsOnSegment.
constexpr double kSame = 1e-6;

bool SamePlan(double x1, double y1, double x2, double y2) {
    return std::abs(x1 - x2) < kSame && std::abs(y1 - y2) < kSame;
}

bool Same3d(const CPoint3d& a, const CPoint3d& b) {
    return SamePlan(a.x, a.y, b.x, b.y) && std::abs(a.z - b.z) < kSame;
}

AcGePoint2d Plan(const CPoint3d& point) { return AcGePoint2d(point.x, point.y); }

// Gives one plan vertex to each 3D point, those of a vertical step included, so that a parameter
// on the line can index the points directly.
geometry::polyline2d PlanLine(const std::vector<CPoint3d>& points) {
    AcGePoint2dArray plan(static_cast<int>(points.size()));
    for (const CPoint3d& p : points) plan.append(AcGePoint2d(p.x, p.y));
    return geometry::polyline2d(plan);
}

// The elevation at the parameter; where the two points around it stand over each other, that
// of the later (`after`) or the earlier one.
double ElevationAt(const std::vector<CPoint3d>& points, double t, bool after) {
    // At t = 2.25 points 2 and 3 are read, and elevations of 10 and 14 give 11. At a whole t both
    // indices name one point, whose own elevation is the result.
    const auto i = static_cast<std::size_t>(std::floor(t));
    const auto j = std::min(static_cast<std::size_t>(std::ceil(t)), points.size() - 1);
    if (SamePlan(points[i].x, points[i].y, points[j].x, points[j].y))
        return after ? points[j].z : points[i].z;
    return points[i].z + (points[j].z - points[i].z) * (t - static_cast<double>(i));
}

// The plan chords of the path from `from` on, in step with its points: the one after the
// last point is unused.
void AppendChords(const std::vector<CPoint3d>& points, std::size_t from,
                  std::vector<double>& chords) {
    for (std::size_t k = from; k < points.size(); ++k)
        chords.push_back(k + 1 < points.size() ? Plan(points[k]).distanceTo(Plan(points[k + 1]))
                                               : 0.0);
}

}  // namespace

bool CPlanModel::GetPathPoints(const std::vector<std::size_t>& vertices,
                               std::vector<CPoint3d>& points) const {
    return PathPoints(vertices, points);
}

// Appends the path after the first `from` points, which stay as they are, and cuts off whatever
// lay behind them. It fails in the states tested first, on an empty vertex list, and when a vertex
// is missing from the graph or has no mark. A failure on the way can leave part of the path in
// points, so a caller that shares the buffer has to cut it back.
bool CPlanModel::PathPoints(std::span<const std::size_t> vertices, std::vector<CPoint3d>& points,
                            std::size_t from) const {
    const CTraceGraph* graph = GetTraceGraph();
    if (m_state == kEmpty || m_state == kObjects || m_state == kProfile || graph == nullptr ||
        vertices.empty())
        return false;
    points.resize(from);
    // A buffer appended to keeps growing by half again or more.
    if (points.capacity() < from + vertices.size())
        points.reserve(std::max(from + vertices.size(), points.capacity() * 3 / 2));
    // A path's vertices mostly follow one another in number: the marks beside the last one
    // found are looked at before the whole map.
    auto last = m_vertexMarks.end();
    const auto findMark = [&](std::size_t id) {
        // Neighbours can be taken only from a mark already found: the end has no next, and the
        // check against begin below guards the step back.
        if (last != m_vertexMarks.end()) {
            if (const auto next = std::next(last); next != m_vertexMarks.end() && next->first == id)
                return next;
            if (last != m_vertexMarks.begin())
                if (const auto previous = std::prev(last); previous->first == id) return previous;
        }
        return m_vertexMarks.find(id);
    };
    const auto append = [&](std::size_t id) {
        const CVertex* vertex = graph->GetVertex(id);
        const auto mark = findMark(id);
        if (vertex == nullptr || mark == m_vertexMarks.end()) return false;
        last = mark;
        points.emplace_back(vertex->GetPos().x, vertex->GetPos().y, mark->second);
        return true;
    };
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        if (!append(vertices[i])) return false;
        // Without contours there is no edge between the vertices to look up.
        if (m_edgeContours.empty()) continue;
        const auto contour = m_edgeContours.find(graph->FindEdge(vertices[i], vertices[i + 1]));
        // An edge without a contour runs straight from one vertex to the next, so nothing goes
        // between them.
        if (contour == m_edgeContours.end() || contour->second.empty()) continue;
        const std::vector<CPoint3d>& inner = contour->second;
        // A contour is stored in one direction, but the path may run in either, so its end nearer
        // to the vertex just added goes first. With contour points at 3 and 7, a path from 0 takes
        // them as 3, 7 and a path from 10 as 7, 3. The reference is read before the insert, which
        // may move the buffer.
        const CPoint3d& last = points.back();
        if (last.distanceTo(inner.front()) <= last.distanceTo(inner.back()))
            points.insert(points.end(), inner.begin(), inner.end());
        else
            points.insert(points.end(), inner.rbegin(), inner.rend());
    }
    if (!append(vertices.back())) return false;
    // Each point is compared with the last one kept, in place.
    std::size_t kept = from;
    // Points A, A, B, B, C become A, B, C. A vertical step survives, because Same3d compares the
    // elevation too. The first appended point is kept without a comparison, so a path never merges
    // with the one before it in a shared buffer.
    for (std::size_t k = from; k < points.size(); ++k)
        if (kept == from || !Same3d(points[kept - 1], points[k])) points[kept++] = points[k];
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(kept), points.end());
    return true;
}

bool CPlanModel::EdgePathPoints(std::size_t edge, std::vector<CPoint3d>& points,
                                std::size_t from) const {
    const CTraceGraph* graph = GetTraceGraph();
    std::size_t a = CTraceGraph::kNone;
    std::size_t b = CTraceGraph::kNone;
    if (graph == nullptr || !graph->GetEdgeVertexes(edge, a, b)) return false;
    const std::size_t ends[] = {a, b};
    return PathPoints(ends, points, from);
}

bool CPlanModel::GetEdgeMarkAt(const AcGePoint2d& point, std::size_t edge, double& mark) const {
    std::vector<CPoint3d> points;
    if (!EdgePathPoints(edge, points)) return false;
    std::vector<double> chords;
    AppendChords(points, 0, chords);
    // AppendChords gives one entry per point, and the last is no segment, so it is left off. A
    // path that was found has at least one point, so the subtraction cannot go below zero.
    return MarkOnPath({points, std::span<const double>(chords).first(points.size() - 1)}, point,
                      mark);
}

bool CPlanModel::MarkOnPath(const EdgePath& path, const AcGePoint2d& point, double& mark) {
    const std::span<const CPoint3d> points = path.points;
    // The parameter along the path's plan line, whose segments are all straight.
    double t = 0.0;
    std::size_t k = 0;
    // t counts the segments passed, and the first segment that yields a fraction for the point
    // adds it: a fraction of 0.5 on segment 2 gives 2.5.
    for (; k + 1 < points.size(); ++k, t += 1.0)
        if (const std::optional<double> fraction =
                geometry::detail::PlanSegment2d::straightFractionTo(
                    Plan(points[k]), Plan(points[k + 1]), path.chords[k], point)) {
            t += *fraction;
            break;
        }
    // A point that is not a number has no parameter, nor a point to read the mark at.
    if (k + 1 >= points.size() || std::isnan(t)) return false;
    // The parameter is a sum of lengths' ratios, never below 0: its floor is its truncation.
    const auto i = static_cast<std::size_t>(t);
    // A whole t reads a single point. Otherwise the two around it are blended: t = 2.5 between
    // elevations 100 and 99 gives 99.5.
    const std::size_t above = static_cast<double>(i) < t ? i + 1 : i;
    const std::size_t j = std::min(above, points.size() - 1);
    mark = points[i].z + (points[j].z - points[i].z) * (t - static_cast<double>(i));
    return true;
}

bool CPlanModel::GetDropMarks(const AcGePoint2d& point, double& first, double& second,
                              const std::size_t* edge) const {
    const CTraceGraph* graph = GetTraceGraph();
    if ((m_state != kGraph && m_state != kComplete) || graph == nullptr) return false;
    const kest::geometry::CPoint2d at = kest::cad::ToKest(point);
    std::vector<std::size_t> candidates;
    // The edge given by the caller is the only candidate; without one, the edges meeting at the
    // point's vertex are tried in turn, or else the edge found at the point.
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
        // A step is exactly two path points over each other at this place; one point is no step,
        // and three would not tell which two are meant. For a path with elevations 5 at X 0, 5 and
        // 3 at X 10, and 3 at X 20, the point at X 10 gives 5 and 3, in order from the edge's
        // start to its end.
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
    // A stored mark below the limit counts as missing, and the elevation is then worked out along
    // the edge at the point.
    if (stored >= kMissingMarkLimit) {
        mark = stored;
        return true;
    }
    return GetEdgeMarkAt(point, graph->FindEdge(at), mark);
}

// Reads an edge's path on the first request and answers later ones from the buffers in paths. The
// spans returned point into those buffers, so they hold only until a request for another edge
// appends to them and may move them.
std::optional<CPlanModel::EdgePath> CPlanModel::FindEdgePath(std::size_t edge,
                                                             EdgePaths& paths) const {
    const CTraceGraph* graph = GetTraceGraph();
    if (graph == nullptr || graph->GetEdge(edge) == nullptr) return std::nullopt;
    if (edge >= paths.m_ranges.size()) paths.m_ranges.resize(edge + 1);
    EdgePaths::Range& range = paths.m_ranges[edge];
    if (range.begin == EdgePaths::kUnasked) {
        ++paths.m_asked;
        std::vector<CPoint3d>& points = paths.m_points;
        const std::size_t from = points.size();
        // A path that fails is cut back to where it began. Its range is then empty, which records
        // the failure, so the edge is not read again, and AppendChords adds nothing, so both
        // buffers stay the same length.
        if (!EdgePathPoints(edge, points, from)) points.resize(from);
        range = {from, points.size()};
        AppendChords(points, from, paths.m_chords);
    }
    if (range.begin == range.end) return std::nullopt;
    const std::size_t count = range.end - range.begin;
    // One range serves both buffers, as each point has its chord entry. A range from 4 to 7 is
    // three points and the two chords between them; the entry at 6 is unused.
    return EdgePath{std::span<const CPoint3d>(paths.m_points).subspan(range.begin, count),
                    std::span<const double>(paths.m_chords).subspan(range.begin, count - 1)};
}

// Follows the same order as the search by point, stored mark first and then the path, but with the
// vertex and the path already found by the caller. Without a path and a usable vertex mark it
// returns false.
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
    // Two points at one place in plan can differ only by a vertical step, and have no direction to
    // compare with the edge's.
    if (SamePlan(first.x, first.y, second.x, second.y))
        return GetDropMarks(first, firstMark, secondMark);
    const CTraceGraph* graph = GetTraceGraph();
    std::size_t a = CTraceGraph::kNone;
    std::size_t b = CTraceGraph::kNone;
    if (graph == nullptr || !graph->GetEdgeVertexes(edge, a, b)) return false;
    const auto& pa = graph->GetVertex(a)->GetPos();
    const auto& pb = graph->GetVertex(b)->GetPos();
    const AcGeVector2d along(pb.x - pa.x, pb.y - pa.y);
    // Turns the path to run from first to second, so that earlier and later in ElevationAt follow
    // that direction. On an edge from X 0 to X 10, with first at 8 and second at 2, the angle is
    // pi and the ends are swapped.
    if (along.angleTo(second - first) >= std::numbers::pi / 2) std::swap(a, b);
    std::vector<CPoint3d> points;
    const std::size_t ends[] = {a, b};
    if (!PathPoints(ends, points)) return false;
    const geometry::polyline2d line = PlanLine(points);
    double t = 0.0;
    if (!line.GetParamAtPoint(first, t)) return false;
    firstMark = ElevationAt(points, t, true);
    // firstMark is already written here, so the two results may be used only when the method
    // returns true.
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
        // A plant within the tolerance of the segment counts, its ends included. The pointers lead
        // into the model's own list, so they are good only while that list stays unchanged, and
        // they are added to whatever plants already holds.
        if (closest.distanceTo(position) < kSame) plants.push_back(&plant);
    }
}

}  // namespace wl
