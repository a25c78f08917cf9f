// The first stage of the tracing build: a run per network of an edge's cross-section, offset
// from the trace axis by the pipe's place in the section, and the runs joined at the turns.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <vector>

#include "bom/tracing/devices/PipeInfo.h"
#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/shell/PointHelpers.h"
#include "warmline/trace-cuts/TraceCutProject.h"
#include "warmline/tracing/PipeRecords.h"
#include "warmline/tracing/TracingBuilder.h"

namespace wl {

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CPoint3d;
using kest::geometry::CVector2d;

constexpr double kSamePoint = 1e-6;

// A cross-section position in millimetres as drawing units of a plan at 1:N.
double PlanOffset(double millimetres, int scale) { return millimetres * 1000.0 / scale / 1000.0; }

CVector2d PlanVector(const CPoint3d& from, const CPoint3d& to) {
    return CVector2d(to.x - from.x, to.y - from.y);
}

void MovePlan(CPoint3d& point, const CVector2d& by) {
    point.x += by.x;
    point.y += by.y;
}

// Nests the U-shaped loops of parallel pipes: a loop's legs run along the normal, and each
// pipe's loop is widened or narrowed by its own offset.
void WidenLoops(const std::vector<CPoint3d>& path, const CVector2d& normal, double offset,
                bool sectionDir, std::vector<CPoint3d>& points) {
    kest::geometry::CTol parallel = kest::geometry::CContext::gTol;
    parallel.setEqualVector(0.001);
    const std::size_t count = points.size();
    for (std::size_t i = 0; i + 1 < count;) {
        CVector2d v = PlanVector(path[i], path[i + 1]);
        if (v.isZeroLength() || !v.isParallelTo(normal, parallel)) {
            ++i;
            continue;
        }
        if (i + 3 >= count - 1) return;
        if (!sectionDir) v = -v;
        CVector2d w = normal.normal() * std::fabs(offset);
        const double angle = AcGeVector2d(w.x, w.y).angleTo(AcGeVector2d(v.x, v.y));
        const bool left = (angle <= std::numbers::pi / 2 && offset <= 0) ||
                          (angle > std::numbers::pi / 2 && offset > 0);
        w.rotateBy(left ? std::numbers::pi / 2 : -std::numbers::pi / 2);
        MovePlan(points[i], w);
        MovePlan(points[i + 1], w);
        MovePlan(points[i + 2], -w);
        MovePlan(points[i + 3], -w);
        i += 4;
    }
}

// Where a run meets the turn: its end at the shared vertex, the point next to it and its
// other end.
struct RunEnd {
    CPoint3d* joint;
    CPoint3d* neighbour;
    CPoint3d* far;
};

RunEnd EndOf(TracingInput& run, bool atStart) {
    auto& points = run.points;
    if (atStart) return {&points.front(), &points[1], &points.back()};
    return {&points.back(), &points[points.size() - 2], &points.front()};
}

bool SamePlan(const CPoint2d& a, const CPoint2d& b) { return a.distanceTo(b) < kSamePoint; }

bool IsStep(const RunEnd& end) {
    const double dx = end.joint->x - end.neighbour->x;
    const double dy = end.joint->y - end.neighbour->y;
    return dx * dx + dy * dy < kSamePoint;
}

void MoveEnd(const RunEnd& end, const CPoint2d& to, bool step) {
    end.joint->x = to.x;
    end.joint->y = to.y;
    if (!step) return;
    end.neighbour->x = to.x;
    end.neighbour->y = to.y;
}

// False where the step has to stop: a run too short, a missing edge, or adjacent edges that
// share no end.
bool JoinPair(const CTraceGraph& graph, TracingInput& p, TracingInput& q) {
    if (p.points.size() < 2 || q.points.size() < 2) return false;
    const CEdge* pEdge = graph.GetEdge(p.edge);
    const CEdge* qEdge = graph.GetEdge(q.edge);
    if (pEdge == nullptr || qEdge == nullptr) return false;
    std::size_t shared = 0;
    if (!graph.GetAdjacentVertex(p.edge, q.edge, shared)) return true;
    const CHeatMainSegment& ps = pEdge->GetSegment();
    const CHeatMainSegment& qs = qEdge->GetSegment();
    // Each later match overrides the one before.
    const std::pair<bool, bool> orders[] = {
        {true, false}, {false, false}, {true, true}, {false, true}};
    bool matched = false;
    bool pAtStart = false;
    bool qAtStart = false;
    for (const auto& [pStart, qStart] : orders) {
        if (!SamePlan(pStart ? ps.GetStart() : ps.GetEnd(), qStart ? qs.GetStart() : qs.GetEnd()))
            continue;
        matched = true;
        pAtStart = pStart;
        qAtStart = qStart;
    }
    if (!matched) return false;
    const RunEnd pEnd = EndOf(p, pAtStart);
    const RunEnd qEnd = EndOf(q, qAtStart);
    const bool pStep = IsStep(pEnd);
    const bool qStep = IsStep(qEnd);
    CPoint2d pFar(pEnd.far->x, pEnd.far->y);
    CPoint2d pJoint(pEnd.joint->x, pEnd.joint->y);
    CPoint2d qFar(qEnd.far->x, qEnd.far->y);
    CPoint2d qJoint(qEnd.joint->x, qEnd.joint->y);
    ExtendToIntersection(pFar, pJoint, qFar, qJoint);
    MoveEnd(pEnd, pJoint, pStep);
    MoveEnd(qEnd, qJoint, qStep);
    return true;
}

// The trace vertices of each run's edge; none for a run too short or off the graph.
using RunEnds = std::vector<std::optional<std::pair<std::size_t, std::size_t>>>;

RunEnds EndsOf(const CTraceGraph& graph, const std::vector<TracingInput>& runs) {
    RunEnds ends;
    for (const TracingInput& run : runs) {
        std::size_t a = 0;
        std::size_t b = 0;
        if (run.points.size() >= 2 && graph.GetEdgeVertexes(run.edge, a, b))
            ends.emplace_back(std::pair{a, b});
        else
            ends.emplace_back();
    }
    return ends;
}

// The runs after p that the join must look at with it, in order: those on edges sharing a
// trace vertex with p's, and any run too short or off the graph, at which the join stops; all
// later runs when p is such a run.
class JoinCandidates {
public:
    explicit JoinCandidates(const RunEnds& ends) : m_ends(ends) {
        for (std::size_t p = 0; p < ends.size(); ++p) {
            if (!ends[p]) {
                m_loose.push_back(p);
                continue;
            }
            m_atVertex[ends[p]->first].push_back(p);
            m_atVertex[ends[p]->second].push_back(p);
        }
    }

    std::vector<std::size_t> After(std::size_t p) const {
        std::vector<std::size_t> later;
        if (!m_ends[p]) {
            for (std::size_t q = p + 1; q < m_ends.size(); ++q) later.push_back(q);
            return later;
        }
        const auto take = [&](const std::vector<std::size_t>& runs) {
            for (const std::size_t q : runs)
                if (q > p) later.push_back(q);
        };
        take(m_loose);
        for (const std::size_t vertex : {m_ends[p]->first, m_ends[p]->second})
            if (const auto at = m_atVertex.find(vertex); at != m_atVertex.end()) take(at->second);
        std::sort(later.begin(), later.end());
        later.erase(std::unique(later.begin(), later.end()), later.end());
        return later;
    }

private:
    const RunEnds& m_ends;
    std::unordered_map<std::size_t, std::vector<std::size_t>> m_atVertex;
    std::vector<std::size_t> m_loose;
};

}  // namespace

bool CTracingBuilder::CollectRuns(const CPlanModel& model) {
    if (model.GetState() != CPlanModel::kComplete) return false;
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) return false;
    const int scale = model.GetScale();
    const std::size_t vertexCount = graph->GetVertexMap().size();
    PipeRecords pipes;
    for (const auto& [id, edge] : graph->GetEdgeMap()) {
        const CHeatMainSegment& segment = edge.GetSegment();
        const CTraceCutProject* cut = model.FindTraceCut(segment.GetSectionNumber());
        if (cut == nullptr) continue;
        CVector2d direction = segment.GetDirection();
        if (!segment.GetSectionDir()) direction = -direction;
        const CVector2d normal(direction.y, -direction.x);
        const std::size_t start = graph->FindVertex(segment.GetStart());
        const std::size_t end = graph->FindVertex(segment.GetEnd());
        if (start >= vertexCount || end >= vertexCount) return false;
        std::vector<CPoint3d> path;
        if (!model.GetPathPoints({start, end}, path)) continue;
        for (const TraceCutNetProp& net : cut->GetNets()) {
            if (!net.IsNotSupport()) continue;
            const TraceCutDevice* pipe = net.FindDevice(kPipePurpose, kPipePurpose);
            if (pipe == nullptr) return false;
            const TraceCutDevice* support =
                net.FindDevice(tracing::SupportInfo::s_DevName, tracing::SupportInfo::s_DevName);
            AddNetRun(path, normal, net.GetMarking(), *pipe, pipes, support, id, net.GetDevices(),
                      scale, segment.GetSectionDir());
        }
        for (const TraceCutDevice& device : cut->GetBuildingDevices()) {
            if (device.purpose != kPipePurpose || device.name != kDrainageNetwork) continue;
            AddDrainageRun(model, {start, end}, normal, device, id, scale);
            break;
        }
    }
    return true;
}

void CTracingBuilder::AddNetRun(const std::vector<CPoint3d>& path, const CVector2d& normal,
                                const CString& marking, const TraceCutDevice& pipe,
                                PipeRecords& pipes, const TraceCutDevice* support, std::size_t edge,
                                const std::vector<TraceCutDevice>& devices, int scale,
                                bool sectionDir) {
    TracingInput run;
    if (const tracing::PipeInfo* info = pipes.Of(pipe))
        run.heightOffset = info->GetExternalDiam() * 0.5 / 1000.0;
    const double offset = PlanOffset(pipe.x, scale);
    const CVector2d shift = normal.normal() * offset;
    run.points = path;
    for (CPoint3d& point : run.points) MovePlan(point, shift);
    WidenLoops(path, normal, offset, sectionDir, run.points);
    run.edge = edge;
    run.pipeDevice = &pipe;
    run.devices = &devices;
    run.supportDevice = support;
    m_runs[marking].push_back(std::move(run));
}

void CTracingBuilder::AddDrainageRun(const CPlanModel& model,
                                     const std::vector<std::size_t>& vertices,
                                     const CVector2d& normal, const TraceCutDevice& drainage,
                                     std::size_t edge, int scale) {
    const CTraceGraph& graph = *model.GetTraceGraph();
    TracingInput run;
    const CVector2d shift = normal.normal() * PlanOffset(drainage.x, scale);
    // The vertical position is an elevation in the section, millimetres to metres.
    run.heightOffset = drainage.y / 1000.0;
    for (const std::size_t id : vertices) {
        const CVertex* vertex = graph.GetVertex(id);
        if (vertex == nullptr) return;
        const CPoint2d at = vertex->GetPos() + shift;
        run.points.emplace_back(at.x, at.y, model.GetVertexMark(id));
    }
    run.edge = edge;
    run.pipeDevice = &drainage;
    m_runs[kDrainageNetwork].push_back(std::move(run));
}

bool CTracingBuilder::JoinRunsAtTurns(const CPlanModel& model) {
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) return false;
    for (auto& [name, runs] : m_runs) {
        if (runs.size() < 2) continue;
        const RunEnds ends = EndsOf(*graph, runs);
        const JoinCandidates candidates(ends);
        for (std::size_t p = 0; p < runs.size(); ++p)
            for (const std::size_t q : candidates.After(p))
                if (!JoinPair(*graph, runs[p], runs[q])) return false;
    }
    return true;
}

}  // namespace wl
