// The first stage of the tracing build: a run per network of an edge's cross-section, offset
// from the trace axis by the pipe's place in the section, and the runs joined at the turns.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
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

// A U-shaped loop of an edge's path: its first point, the three after it being its own, and
// its first leg, which runs along the normal, turned with the section.
struct PathLoop {
    std::size_t first;
    CVector2d leg;
};

// The loops depend on the path alone, so they are found once for all the edge's pipes.
void FindLoops(const std::vector<CPoint3d>& path, const CVector2d& normal, bool sectionDir,
               std::vector<PathLoop>& loops) {
    loops.clear();
    kest::geometry::CTol parallel = kest::geometry::CContext::gTol;
    parallel.setEqualVector(0.001);
    const std::size_t count = path.size();
    for (std::size_t i = 0; i + 1 < count;) {
        CVector2d v = PlanVector(path[i], path[i + 1]);
        if (v.isZeroLength() || !v.isParallelTo(normal, parallel)) {
            ++i;
            continue;
        }
        if (i + 3 >= count - 1) return;
        if (!sectionDir) v = -v;
        loops.push_back({i, v});
        i += 4;
    }
}

// Nests the loops of parallel pipes: each pipe's loop is widened or narrowed by its own
// offset.
void WidenLoops(const std::vector<PathLoop>& loops, const CVector2d& unitNormal, double offset,
                std::vector<CPoint3d>& points) {
    for (const auto& [i, v] : loops) {
        CVector2d w = unitNormal * std::fabs(offset);
        const double angle = AcGeVector2d(w.x, w.y).angleTo(AcGeVector2d(v.x, v.y));
        const bool left = (angle <= std::numbers::pi / 2 && offset <= 0) ||
                          (angle > std::numbers::pi / 2 && offset > 0);
        w.rotateBy(left ? std::numbers::pi / 2 : -std::numbers::pi / 2);
        MovePlan(points[i], w);
        MovePlan(points[i + 1], w);
        MovePlan(points[i + 2], -w);
        MovePlan(points[i + 3], -w);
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

// The trace vertices of each run's edge; none for a run too short or off the graph.
using RunEnds = std::vector<std::optional<std::pair<std::size_t, std::size_t>>>;

// Whether the runs' edges share a trace vertex, from the ends filed for them where both have
// theirs.
bool ShareAVertex(const CTraceGraph& graph, const RunEnds& ends,
                  const std::vector<TracingInput>& runs, std::size_t p, std::size_t q) {
    if (!ends[p] || !ends[q]) {
        std::size_t shared = 0;
        return graph.GetAdjacentVertex(runs[p].edge, runs[q].edge, shared);
    }
    const auto [a, b] = *ends[p];
    return a == ends[q]->first || a == ends[q]->second || b == ends[q]->first ||
           b == ends[q]->second;
}

// The plan ends of the trace edges, each segment read once for all networks: by the join
// the segments are cold, and every edge is met by each network's runs on both sides.
class EdgePlanEnds {
public:
    struct Ends {
        CPoint2d start;
        CPoint2d end;
        std::size_t startVertex;
        std::size_t endVertex;
    };

    explicit EdgePlanEnds(const CTraceGraph& graph)
        : m_graph(graph), m_slots(graph.GetEdgeMap().size()) {}

    // None for an edge the graph lacks.
    std::optional<Ends> Of(std::size_t edge) {
        if (edge >= m_slots.size()) return Read(edge);
        Slot& slot = m_slots[edge];
        if (!slot.read) {
            slot.ends = Read(edge);
            slot.read = true;
        }
        return slot.ends;
    }

private:
    struct Slot {
        bool read = false;
        std::optional<Ends> ends;
    };

    std::optional<Ends> Read(std::size_t edge) const {
        const CEdge* found = m_graph.GetEdge(edge);
        if (found == nullptr) return std::nullopt;
        const CHeatMainSegment& segment = found->GetSegment();
        return Ends{segment.GetStart(), segment.GetEnd(), m_graph.FindVertex(segment.GetStart()),
                    m_graph.FindVertex(segment.GetEnd())};
    }

    const CTraceGraph& m_graph;
    std::vector<Slot> m_slots;
};

// How a pair's join went: stopped (a run too short, a missing edge, or adjacent edges that
// share no end), left to the node join at a vertex where more runs meet, or tried, with the
// points moved or not.
enum class PairJoin { kStop, kAtNode, kMoved, kKept };

// The trace vertices where three or more of a network's runs end.
using NodeVertices = std::vector<bool>;

bool IsNode(const NodeVertices& nodes, std::size_t vertex) {
    return vertex < nodes.size() && nodes[vertex];
}

PairJoin JoinPair(EdgePlanEnds& planEnds, const NodeVertices& nodes, TracingInput& p,
                  TracingInput& q, bool adjacent) {
    if (p.points.size() < 2 || q.points.size() < 2) return PairJoin::kStop;
    const std::optional<EdgePlanEnds::Ends> ps = planEnds.Of(p.edge);
    const std::optional<EdgePlanEnds::Ends> qs = planEnds.Of(q.edge);
    if (!ps || !qs) return PairJoin::kStop;
    if (!adjacent) return PairJoin::kKept;
    // Each later match overrides the one before.
    const std::pair<bool, bool> orders[] = {
        {true, false}, {false, false}, {true, true}, {false, true}};
    bool matched = false;
    bool pAtStart = false;
    bool qAtStart = false;
    for (const auto& [pStart, qStart] : orders) {
        if (!SamePlan(pStart ? ps->start : ps->end, qStart ? qs->start : qs->end)) continue;
        matched = true;
        pAtStart = pStart;
        qAtStart = qStart;
    }
    if (!matched) return PairJoin::kStop;
    if (IsNode(nodes, pAtStart ? ps->startVertex : ps->endVertex)) return PairJoin::kAtNode;
    const RunEnd pEnd = EndOf(p, pAtStart);
    const RunEnd qEnd = EndOf(q, qAtStart);
    const bool pStep = IsStep(pEnd);
    const bool qStep = IsStep(qEnd);
    CPoint2d pFar(pEnd.far->x, pEnd.far->y);
    const CPoint2d pWas(pEnd.joint->x, pEnd.joint->y);
    CPoint2d pJoint = pWas;
    CPoint2d qFar(qEnd.far->x, qEnd.far->y);
    const CPoint2d qWas(qEnd.joint->x, qEnd.joint->y);
    CPoint2d qJoint = qWas;
    ExtendToIntersection(pFar, pJoint, qFar, qJoint);
    MoveEnd(pEnd, pJoint, pStep);
    MoveEnd(qEnd, qJoint, qStep);
    return pJoint == pWas && qJoint == qWas ? PairJoin::kKept : PairJoin::kMoved;
}

// Where the lines through a1, a2 and through b1, b2 cross; none for parallel lines.
std::optional<CPoint2d> Crossing(const CPoint2d& a1, const CPoint2d& a2, const CPoint2d& b1,
                                 const CPoint2d& b2) {
    const CVector2d u = a2 - a1;
    const CVector2d v = b2 - b1;
    const double d = u.x * v.y - u.y * v.x;
    if (std::fabs(d) < kSamePoint * u.length() * v.length()) return std::nullopt;
    const double t = ((b1.x - a1.x) * v.y - (b1.y - a1.y) * v.x) / d;
    return a1 + u * t;
}

// One run's end at a node: its joint and far end in plan, and the unit direction from the far
// end into the node.
struct NodeEnd {
    TracingInput* run;
    bool atStart;
    RunEnd end;
    bool step;
    CPoint2d joint;
    CPoint2d far;
    CVector2d in;
    double chord;
};

// Where all the ends of one network at a node meet: the branch nearest a right angle to the
// pair nearest a straight line meets the line of the pair's shorter run, so that the branch
// keeps its line and the longer run leans the least towards a pipe of another offset. Where
// the pair bends, that crossing must lie within both chords, else the pair is joined at its
// chords' crossing: were the pair's crossing taken first, a run bent by a degree would move
// the node by the branch's whole offset and lean the branch across the pipe beside it.
CPoint2d NodePoint(const std::vector<NodeEnd>& ends) {
    std::size_t a = 0;
    std::size_t b = 1;
    for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < ends.size(); ++j)
            if (ends[i].in.dotProduct(ends[j].in) < ends[a].in.dotProduct(ends[b].in)) {
                a = i;
                b = j;
            }
    const NodeEnd& first = ends[a];
    const NodeEnd& second = ends[b];
    const CPoint2d middle = first.joint + (second.joint - first.joint) * 0.5;
    const auto within = [](const std::optional<CPoint2d>& point, const NodeEnd& p,
                           const NodeEnd& q) {
        return point && p.joint.distanceTo(*point) < p.chord &&
               q.joint.distanceTo(*point) < q.chord;
    };
    // Nearly straight runs of different offsets cross far off, where neither meets the other.
    std::optional<CPoint2d> crossing = Crossing(first.far, first.joint, second.far, second.joint);
    if (!within(crossing, first, second)) crossing.reset();
    const NodeEnd& through = first.chord <= second.chord ? first : second;
    const NodeEnd* branch = nullptr;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (i == a || i == b) continue;
        if (branch == nullptr || std::fabs(ends[i].in.dotProduct(through.in)) <
                                     std::fabs(branch->in.dotProduct(through.in)))
            branch = &ends[i];
    }
    if (branch != nullptr) {
        const std::optional<CPoint2d> onBranch =
            Crossing(through.far, through.joint, branch->far, branch->joint);
        if (onBranch && (!crossing || within(onBranch, through, *branch))) return *onBranch;
    }
    return crossing.value_or(middle);
}

// Takes off the run the points next to its end that the end, moved back, has passed: the run
// would turn round there. A step at the end moved with it and stays.
void DropPassedPoints(TracingInput& run, bool atStart, bool step, const CVector2d& in) {
    auto& points = run.points;
    const std::size_t last = points.size() - 1;
    // The k-th point from the end at the node.
    const auto fromEnd = [&](std::size_t k) -> const CPoint3d& {
        return points[atStart ? k : last - k];
    };
    const auto along = [&in](const CPoint3d& point) { return point.x * in.x + point.y * in.y; };
    const double end = along(fromEnd(0));
    const std::size_t kept = step ? 2 : 1;
    std::size_t passed = 0;
    while (kept + passed < last && along(fromEnd(kept + passed)) > end - kSamePoint) ++passed;
    const auto first = atStart ? points.begin() + kept : points.end() - kept - passed;
    points.erase(first, first + passed);
}

// Brings the ends at a node to one point; an end the point lies behind by its chord's length
// or more stays, as its run would turn round.
void JoinAtNode(std::vector<NodeEnd>& ends) {
    const CPoint2d point = NodePoint(ends);
    for (const NodeEnd& end : ends) {
        const double ahead = (point - end.joint).dotProduct(end.in);
        if (ahead <= -end.chord) continue;
        MoveEnd(end.end, point, end.step);
        if (ahead < 0.0) DropPassedPoints(*end.run, end.atStart, end.step, end.in);
    }
}

RunEnds EndsOf(const CTraceGraph& graph, const std::vector<TracingInput>& runs) {
    RunEnds ends;
    ends.reserve(runs.size());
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

// The runs at each trace vertex, in order, filed once for the whole network: one list of
// run numbers and, per vertex, where its runs begin in it.
class RunsAtVertices {
public:
    explicit RunsAtVertices(const RunEnds& ends) {
        std::size_t vertices = 0;
        for (const auto& end : ends)
            if (end) vertices = std::max(vertices, std::max(end->first, end->second) + 1);
        m_begin.assign(vertices + 1, 0);
        for (const auto& end : ends)
            if (end) {
                ++m_begin[end->first + 1];
                ++m_begin[end->second + 1];
            }
        for (std::size_t v = 0; v < vertices; ++v) m_begin[v + 1] += m_begin[v];
        m_runs.resize(m_begin.back());
        std::vector<std::size_t> next(m_begin.begin(), m_begin.end() - 1);
        for (std::size_t p = 0; p < ends.size(); ++p)
            if (ends[p]) {
                m_runs[next[ends[p]->first]++] = p;
                m_runs[next[ends[p]->second]++] = p;
            }
    }

    std::span<const std::size_t> At(std::size_t vertex) const {
        return {m_runs.data() + m_begin[vertex], m_runs.data() + m_begin[vertex + 1]};
    }
    // The vertices filed: those below the highest one any run ends at.
    std::size_t Count() const { return m_begin.size() - 1; }

private:
    std::vector<std::size_t> m_begin;
    std::vector<std::size_t> m_runs;
};

// The runs after p that the join must look at with it, in order and each once: those on
// edges sharing a trace vertex with p's, and any run too short or off the graph, at which the
// join stops; all later runs when p is such a run. False as soon as the visit is.
template <class Visit>
bool VisitLaterRuns(const RunEnds& ends, const RunsAtVertices& atVertices,
                    std::span<const std::size_t> loose, std::size_t p, Visit visit) {
    if (!ends[p]) {
        for (std::size_t q = p + 1; q < ends.size(); ++q)
            if (!visit(q)) return false;
        return true;
    }
    std::span<const std::size_t> lists[] = {loose, atVertices.At(ends[p]->first),
                                            atVertices.At(ends[p]->second)};
    for (auto& list : lists)
        list = list.subspan(std::upper_bound(list.begin(), list.end(), p) - list.begin());
    // The three sorted lists merged, each run visited once.
    for (;;) {
        std::size_t q = ends.size();
        for (const auto& list : lists)
            if (!list.empty()) q = std::min(q, list.front());
        if (q == ends.size()) return true;
        if (!visit(q)) return false;
        for (auto& list : lists)
            while (!list.empty() && list.front() == q) list = list.subspan(1);
    }
}

// Joins the network's runs at every trace vertex where three or more of them end, and tells
// which vertices those are.
NodeVertices JoinAtNodes(const CTraceGraph& graph, EdgePlanEnds& planEnds,
                         const RunsAtVertices& atVertices, std::vector<TracingInput>& runs,
                         std::vector<NodeEnd>& nodeEnds) {
    NodeVertices nodes;
    for (std::size_t vertex = 0; vertex < atVertices.Count(); ++vertex) {
        const std::span<const std::size_t> at = atVertices.At(vertex);
        if (at.size() < 3) continue;
        nodeEnds.clear();
        for (const std::size_t r : at) {
            const std::optional<EdgePlanEnds::Ends> plan = planEnds.Of(runs[r].edge);
            if (!plan || plan->startVertex == plan->endVertex) continue;
            const RunEnd end = EndOf(runs[r], plan->startVertex == vertex);
            const CPoint2d joint(end.joint->x, end.joint->y);
            const CPoint2d far(end.far->x, end.far->y);
            const CVector2d in = joint - far;
            if (in.length() < kSamePoint) continue;
            nodeEnds.push_back({&runs[r], plan->startVertex == vertex, end, IsStep(end), joint, far,
                                in / in.length(), in.length()});
        }
        if (nodeEnds.size() < 3) continue;
        if (nodes.size() <= vertex) nodes.resize(graph.GetVertexMap().size());
        nodes[vertex] = true;
        JoinAtNode(nodeEnds);
    }
    return nodes;
}

// A network of a cross-section as its runs take it, read at the section's first edge.
struct CutNet {
    CString marking;
    const TraceCutDevice* pipe = nullptr;
    const TraceCutDevice* support = nullptr;
    const std::vector<TraceCutDevice>* devices = nullptr;
    // Metres from the pipe's bottom up to its axis.
    double heightOffset = 0.0;
    // The network's runs, found at its first run.
    std::vector<TracingInput>* runs = nullptr;
};

// A cross-section's networks with their runs, and how many edges it serves.
struct CutRuns {
    std::size_t edges = 0;
    bool read = false;
    std::vector<CutNet> nets;
    // A net without its pipe ends the list: the runs stop there.
    bool pipeMissing = false;

    void Read(const CTraceCutProject& cut, PipeRecords& pipes) {
        read = true;
        for (const TraceCutNetProp& net : cut.GetNets()) {
            if (!net.IsNotSupport()) continue;
            const TraceCutDevice* pipe = net.FindDevice(kPipePurpose, kPipePurpose);
            if (pipe == nullptr) {
                pipeMissing = true;
                return;
            }
            CutNet& taken = nets.emplace_back();
            taken.marking = net.GetMarking();
            taken.pipe = pipe;
            taken.support =
                net.FindDevice(tracing::SupportInfo::s_DevName, tracing::SupportInfo::s_DevName);
            taken.devices = &net.GetDevices();
            if (const tracing::PipeInfo* info = pipes.Of(*pipe))
                taken.heightOffset = info->GetExternalDiam() * 0.5 / 1000.0;
        }
    }
};

void LayNetRun(const std::vector<CPoint3d>& path, const CVector2d& unitNormal,
               const std::vector<PathLoop>& loops, const CutNet& net, std::size_t edge, int scale,
               TracingInput& run) {
    run.heightOffset = net.heightOffset;
    const double offset = PlanOffset(net.pipe->x, scale);
    const CVector2d shift = unitNormal * offset;
    run.points = path;
    for (CPoint3d& point : run.points) MovePlan(point, shift);
    WidenLoops(loops, unitNormal, offset, run.points);
    run.edge = edge;
    run.pipeDevice = net.pipe;
    run.devices = net.devices;
    run.supportDevice = net.support;
}

}  // namespace

bool CTracingBuilder::CollectRuns(const CPlanModel& model) {
    if (model.GetState() != CPlanModel::kComplete) return false;
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) return false;
    const int scale = model.GetScale();
    const std::size_t vertexCount = graph->GetVertexMap().size();
    std::vector<const CTraceCutProject*> edgeCuts;
    edgeCuts.reserve(graph->GetEdgeMap().size());
    std::unordered_map<const CTraceCutProject*, CutRuns> cutRuns;
    for (const auto& [id, edge] : graph->GetEdgeMap()) {
        const CTraceCutProject* cut = model.FindTraceCut(edge.GetSegment().GetSectionNumber());
        edgeCuts.push_back(cut);
        if (cut != nullptr) ++cutRuns[cut].edges;
    }
    PipeRecords pipes;
    // Made once and refilled at each edge.
    std::vector<std::size_t> pathVertices(2);
    std::vector<CPoint3d> path;
    std::vector<PathLoop> loops;
    auto edgeCut = edgeCuts.begin();
    for (const auto& [id, edge] : graph->GetEdgeMap()) {
        const CTraceCutProject* cut = *edgeCut++;
        if (cut == nullptr) continue;
        const CHeatMainSegment& segment = edge.GetSegment();
        CVector2d direction = segment.GetDirection();
        if (!segment.GetSectionDir()) direction = -direction;
        const CVector2d normal(direction.y, -direction.x);
        const std::size_t start = graph->FindVertex(segment.GetStart());
        const std::size_t end = graph->FindVertex(segment.GetEnd());
        if (start >= vertexCount || end >= vertexCount) return false;
        pathVertices = {start, end};
        if (!model.GetPathPoints(pathVertices, path)) continue;
        CutRuns& runs = cutRuns[cut];
        if (!runs.read) runs.Read(*cut, pipes);
        if (!runs.nets.empty()) FindLoops(path, normal, segment.GetSectionDir(), loops);
        const CVector2d unitNormal = normal.normal();
        for (CutNet& net : runs.nets) {
            if (net.runs == nullptr) {
                net.runs = &m_runs[net.marking];
                net.runs->reserve(net.runs->size() + runs.edges);
            }
            LayNetRun(path, unitNormal, loops, net, id, scale, net.runs->emplace_back());
        }
        if (runs.pipeMissing) return false;
        for (const TraceCutDevice& device : cut->GetBuildingDevices()) {
            if (device.purpose != kPipePurpose || device.name != kDrainageNetwork) continue;
            AddDrainageRun(model, pathVertices, normal, device, id, scale);
            break;
        }
    }
    return true;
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
    EdgePlanEnds planEnds(*graph);
    std::vector<NodeEnd> nodeEnds;
    std::vector<std::pair<std::size_t, std::size_t>> kept;
    for (auto& [name, runs] : m_runs) {
        if (runs.size() < 2) continue;
        const RunEnds ends = EndsOf(*graph, runs);
        const RunsAtVertices atVertices(ends);
        const NodeVertices nodes = JoinAtNodes(*graph, planEnds, atVertices, runs, nodeEnds);
        std::vector<std::size_t> loose;
        for (std::size_t p = 0; p < ends.size(); ++p)
            if (!ends[p]) loose.push_back(p);
        kept.clear();
        for (std::size_t p = 0; p < runs.size(); ++p)
            if (!VisitLaterRuns(ends, atVertices, loose, p, [&](std::size_t q) {
                    const bool adjacent = ShareAVertex(*graph, ends, runs, p, q);
                    const PairJoin join = JoinPair(planEnds, nodes, runs[p], runs[q], adjacent);
                    if (adjacent && join == PairJoin::kKept) kept.emplace_back(p, q);
                    return join != PairJoin::kStop;
                }))
                return false;
        // A pair kept apart because a crossing lay behind a short run's end may meet once the
        // run's other end has moved, as at a jog of the trace.
        for (bool moved = true; moved;) {
            moved = false;
            std::erase_if(kept, [&](const std::pair<std::size_t, std::size_t>& pair) {
                const bool now = JoinPair(planEnds, nodes, runs[pair.first], runs[pair.second],
                                          true) == PairJoin::kMoved;
                moved = moved || now;
                return now;
            });
        }
    }
    return true;
}

}  // namespace wl
