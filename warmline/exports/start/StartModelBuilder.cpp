#include "warmline/exports/start/StartModelBuilder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/graph/TracingGraph.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "platform/ge/LinearEnt2d.h"
#include "plinth/geometry2d/EqualPoints.h"
#include "warmline/exports/pxf/PointTests.h"
#include "warmline/exports/pxf/SplitPipes.h"
#include "warmline/plan-model/PlanCells.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/session/SessionHost.h"

namespace wl {

namespace {

constexpr const wchar_t* kNoTraceGraph = L"\nНе удалось получить граф трасс!";

// Points of one node: ends and supports within a centimetre of drawing units.
AcGeTol MakeTol(double equalPoint) {
    AcGeTol tol;
    tol.setEqualPoint(equalPoint);
    return tol;
}

AcGePoint2d Plan(const AcGePoint3d& point) { return {point.x, point.y}; }

AcGePoint2d Plan(const kest::geometry::CPoint2d& point) { return {point.x, point.y}; }

// The pipe's end at the point's plan position (FindPlanEnd); no pipe when the point is at
// neither end.
StartPipeEnd PlanEnd(const StartPipeRecord& pipe, const AcGePoint3d& point) {
    const std::optional<PlanEndUnder> end = FindPlanEnd(pipe.start, pipe.end, point);
    if (!end) return {};
    return {&pipe, end->atStart, end->height};
}

bool IsSupport(const tracing::SharedText& kind) {
    return !kind.IsEmpty() && (kind == tracing::SupportInfo::s_DevName ||
                               kind == tracing::FixedSupportInfo::s_DevName);
}

// The cells' margin around a box for a plan test of that tolerance: the tests allow a few
// units in the last place of large coordinates as well, and the margin doubles the widest.
double CellMargin(const AcGePoint3d& a, const AcGePoint3d& b, double tol) {
    const double magnitude =
        std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
    return 2.0 * std::max(tol, 16.0 * DBL_EPSILON * magnitude);
}

// Cells about a pipe long: a pipe meets a few, and a point's cell lists a few pipes. Room is
// made for the filings to come.
CPlanCells PipeCells(const std::vector<StartPipeRecord>& pipes, std::size_t filings) {
    double length = 0.0;
    for (const StartPipeRecord& pipe : pipes) {
        const double dx = pipe.end.x - pipe.start.x;
        const double dy = pipe.end.y - pipe.start.y;
        length += std::sqrt(dx * dx + dy * dy);
    }
    return CPlanCells(pipes.empty() ? 1.0 : length / static_cast<double>(pipes.size()), filings);
}

// The loops over the graph's records, cold by the time a network is built, ask for each
// record's lines this many records before they read it, so that the reads overlap.
constexpr std::size_t kReadAhead = 8;

// Asks for every line the bytes lie on, which a loop reads a few records on.
void ReadAhead(const void* from, std::size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(from) & ~(kLine - 1);
    const auto past = reinterpret_cast<std::uintptr_t>(from) + bytes;
    for (std::uintptr_t line = first; line < past; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// The plan positions of the records, numbered in their order.
template <class Record>
geometry::EqualPoints Positions(const std::vector<Record>& records, const AcGeTol& tol) {
    ::geometry::EqualPoints positions(tol);
    for (const Record& record : records) positions.Add(Plan(record.GetPos()));
    return positions;
}

const CTraceGraph* TraceGraphOrSay(const CPlanModel& plan) {
    const CTraceGraph* graph = plan.GetTraceGraph();
    if (graph == nullptr) acutPrintf(kNoTraceGraph);
    return graph;
}

}  // namespace

CStartModelBuilder::CStartModelBuilder(const CString& network, const CPlanModel& plan)
    : m_network(network), m_plan(plan) {}

bool CStartModelBuilder::Build(const tracing::CTracingGraph& graph, start::CSTARTModel& model) {
    Collect(graph);
    Fill(model);
    return true;
}

void CStartModelBuilder::Collect(const tracing::CTracingGraph& graph) {
    // A node for each vertex and device on the net, and a piece for each edge and support
    // splitting it: the records are gathered without regrowing, a regrown block being fresh
    // memory. The edges, their devices and the vertices are listed on the way: each map is
    // walked once, and the two side by side, so that the reads of their cold records overlap.
    std::vector<const tracing::CNetEdge*> edges;
    std::vector<const tracing::CNetVertex*> vertices;
    edges.reserve(graph.GetEdgeMap().size());
    vertices.reserve(graph.GetVertexMap().size());
    NetDevices onNet;
    std::size_t devices = 0;
    auto edge = graph.GetEdgeMap().begin();
    auto vertex = graph.GetVertexMap().begin();
    while (edge != graph.GetEdgeMap().end() || vertex != graph.GetVertexMap().end()) {
        if (edge != graph.GetEdgeMap().end()) {
            edges.push_back(&edge->second);
            const std::vector<tracing::DeviceOnNet>& on = edge->second.GetDevicesOnNet();
            if (!on.empty()) {
                onNet.emplace_back(on);
                devices += on.size();
            }
            ++edge;
        }
        if (vertex != graph.GetVertexMap().end()) {
            vertices.push_back(&vertex->second);
            ++vertex;
        }
    }
    m_nodes.reserve(m_nodes.size() + vertices.size() + devices);
    m_pipes.reserve(m_pipes.size() + edges.size() + devices);
    CollectPipes(edges);
    CollectVertexNodes(vertices);
    // One index of the pipes gathered serves the ends' matching and the supports' snap; a
    // support is found on a piece split off through the pipe it came from.
    const CPlanCells cells = FilePipes();
    AssignPipeEndNodes(cells);
    CollectNetDeviceNodes(onNet);
    SnapSupportsToPipes(cells);
    AddMissingEndNodes();
}

StartNodeRecord& CStartModelBuilder::AddNode(const AcGePoint3d& position) {
    StartNodeRecord& node = m_nodes.emplace_back();
    node.number = static_cast<int>(m_nodes.size());
    node.position = position;
    return node;
}

void CStartModelBuilder::CollectPipes(const std::vector<const tracing::CNetEdge*>& edges) {
    const CTraceGraph* traces = TraceGraphOrSay(m_plan);
    if (traces == nullptr) return;
    const std::size_t first = m_pipes.size();
    for (std::size_t at = 0; at < edges.size(); ++at) {
        if (at + kReadAhead < edges.size())
            ReadAhead(edges[at + kReadAhead], sizeof(tracing::CNetEdge));
        AddPipe(*edges[at]);
    }
    // Each pipe's laying is its trace's under its middle; the traces are looked up together.
    // A cross-section lays most pipes beside the trace's axis: such a pipe takes the laying of
    // the trace it was laid along.
    std::vector<kest::geometry::CPoint2d> middles;
    middles.reserve(m_pipes.size() - first);
    for (std::size_t at = first; at < m_pipes.size(); ++at) {
        const StartPipeRecord& pipe = m_pipes[at];
        middles.emplace_back((pipe.start.x + pipe.end.x) / 2.0, (pipe.start.y + pipe.end.y) / 2.0);
    }
    std::vector<std::size_t> found;
    traces->FindEdges(middles, found);
    for (std::size_t at = 0; at < found.size(); ++at) {
        StartPipeRecord& pipe = m_pipes[first + at];
        const CEdge* trace = traces->GetEdge(found[at]);
        if (trace == nullptr) trace = traces->GetEdge(static_cast<std::size_t>(pipe.sourceEdge));
        if (trace != nullptr) pipe.laying = trace->GetSegment().GetLaying();
    }
}

void CStartModelBuilder::AddPipe(const tracing::CNetEdge& edge) {
    const AcGePoint3d& start = edge.GetStartPoint();
    const AcGePoint3d& end = edge.GetEndPoint();
    // A piece of no length is left out (isEqualTo within a millimetre, told in line).
    if (SamePoint(start, end, 0.001)) return;
    StartPipeRecord& pipe = m_pipes.emplace_back();
    pipe.start = start;
    pipe.end = end;
    pipe.pipe = &edge.GetPipeInfo();
    pipe.cover = &edge.GetCoverInfo();
    pipe.sourceEdge = edge.GetSourceEdgeIndex();
    pipe.gathered = m_pipes.size() - 1;
}

void CStartModelBuilder::CollectVertexNodes(
    const std::vector<const tracing::CNetVertex*>& vertices) {
    const CTraceGraph* traces = TraceGraphOrSay(m_plan);
    ISessionHost* host = GetSessionHost();
    const ::geometry::EqualPoints charPoints = Positions(m_plan.GetCharPoints(), AcGeContext::gTol);
    for (std::size_t at = 0; at < vertices.size(); ++at) {
        if (at + kReadAhead < vertices.size())
            ReadAhead(vertices[at + kReadAhead], sizeof(tracing::CNetVertex));
        const tracing::CNetVertex& vertex = *vertices[at];
        StartNodeRecord& node = AddNode(vertex.GetPos());
        if (vertex.GetPointDevVec().size() == 1) {
            const tracing::PointDevice& device = vertex.GetPointDevVec().front();
            tracing::CAbstructDevice& made = m_vertexDevices.emplace_back();
            made.SetName(device.name);
            node.deviceName = made.GetNameText();
            if (host == nullptr || !host->GetDrawingDevice(device.key, &made))
                made.SetInfoMap(device.params);
            node.device = &made;
        }
        const CVertex* trace =
            traces == nullptr ? nullptr : traces->GetVertex(vertex.GetSourceIndex());
        if (trace == nullptr) continue;
        const std::size_t named = charPoints.FindFirst(Plan(trace->GetPos()));
        if (named != ::geometry::EqualPoints::kNone)
            node.shortName = m_plan.GetCharPoints()[named].GetName();
    }
}

CPlanCells CStartModelBuilder::FilePipes() const {
    // A pipe meets two cells or so.
    CPlanCells cells = PipeCells(m_pipes, 2 * m_pipes.size());
    for (std::size_t at = 0; at < m_pipes.size(); ++at) {
        const StartPipeRecord& pipe = m_pipes[at];
        cells.Add(at, pipe.start, pipe.end, CellMargin(pipe.start, pipe.end, kOnPipe));
    }
    return cells;
}

void CStartModelBuilder::AssignPipeEndNodes(const CPlanCells& cells) {
    // Every node against every pipe, the last node at an end taking it; the cells only find
    // the pipes whose band, wider than an end's tolerance, may hold the node. A node gives each
    // pipe its number or not whatever the others do, so the pipes need no order.
    for (const StartNodeRecord& node : m_nodes) {
        cells.VisitNear(node.position, [&](std::size_t at) {
            StartPipeRecord& pipe = m_pipes[at];
            if (SamePoint(node.position, pipe.start, kAtEnd))
                pipe.startNode = node.number;
            else if (SamePoint(node.position, pipe.end, kAtEnd))
                pipe.endNode = node.number;
        });
    }
}

void CStartModelBuilder::CollectNetDeviceNodes(const NetDevices& devices) {
    for (std::size_t at = 0; at < devices.size(); ++at) {
        if (at + kReadAhead < devices.size())
            ReadAhead(devices[at + kReadAhead].data(), devices[at + kReadAhead].size_bytes());
        for (const tracing::DeviceOnNet& device : devices[at]) {
            StartNodeRecord& node = AddNode(device.pos);
            node.deviceName = device.name;
            node.device = &device.device;
        }
    }
}

void CStartModelBuilder::SnapSupportsToPipes(const CPlanCells& cells) {
    // The first pipe in list order holding the support: the cells find the pipes gathered,
    // and the pieces split off them since.
    CSplitPipes pieces(m_pipes.size());
    std::vector<std::size_t> near;
    const ::geometry::EqualPoints fixedSupports =
        Positions(m_plan.GetFixedSupports(), MakeTol(0.01));
    for (StartNodeRecord& node : m_nodes) {
        if (!IsSupport(node.deviceName)) continue;
        cells.Near(node.position, near);
        pieces.AddTo(near);
        // The ends are told in plan, as the pipe under the support is: the supports stand on
        // the pipes' axes and the pipes' ends at the runs' heights below them, so an end told
        // in space would be taken for a point inside and split off a piece of no length. Of
        // the ends there, the one nearest in height takes it (a vertical step has two).
        StartPipeEnd nearestEnd;
        bool split = false;
        for (const std::size_t at : near) {
            // On the pipe and at neither end; most pipes found hold it not at all.
            const StartPipeRecord& pipe = m_pipes[at];
            if (!OnPlanSegment(pipe.start, pipe.end, node.position, kOnPipe)) continue;
            if (const StartPipeEnd end = PlanEnd(pipe, node.position); end.pipe != nullptr) {
                if (nearestEnd.pipe == nullptr || end.height < nearestEnd.height) nearestEnd = end;
                continue;
            }
            node.position = PointInPlanOn(pipe.start, pipe.end, node.position);
            NameFixedSupportNode(node, pipe, fixedSupports);
            SplitPipeAtNode(at, node);
            pieces.Split(at);
            split = true;
            break;
        }
        if (!split && nearestEnd.pipe != nullptr) StandOnPipeEnd(node, nearestEnd, fixedSupports);
    }
}

void CStartModelBuilder::StandOnPipeEnd(StartNodeRecord& support, const StartPipeEnd& end,
                                        const ::geometry::EqualPoints& fixedSupports) {
    const int number = end.atStart ? end.pipe->startNode : end.pipe->endNode;
    if (number == 0) return;
    support.position = end.atStart ? end.pipe->start : end.pipe->end;
    support.standsOn = number;
    // The node takes a fixed support's name when it has none of its own.
    StartNodeRecord& node = m_nodes[static_cast<std::size_t>(number) - 1];
    if (!node.shortName.IsEmpty()) return;
    NameFixedSupportNode(support, *end.pipe, fixedSupports);
    node.shortName = support.shortName;
}

void CStartModelBuilder::NameFixedSupportNode(StartNodeRecord& node, const StartPipeRecord& pipe,
                                              const ::geometry::EqualPoints& fixedSupports) {
    if (!(node.deviceName == tracing::FixedSupportInfo::s_DevName)) return;
    const CTraceGraph* traces = TraceGraphOrSay(m_plan);
    if (traces == nullptr) return;
    const CEdge* edge = traces->GetEdge(static_cast<std::size_t>(pipe.sourceEdge));
    if (edge == nullptr) return;
    const AcGeLineSeg2d trace(Plan(edge->GetSegment().GetStart()),
                              Plan(edge->GetSegment().GetEnd()));
    const std::size_t named = fixedSupports.FindFirst(trace.closestPointTo(Plan(node.position)));
    if (named != ::geometry::EqualPoints::kNone)
        node.shortName = m_plan.GetFixedSupports()[named].GetName();
}

void CStartModelBuilder::SplitPipeAtNode(std::size_t at, const StartNodeRecord& node) {
    // Copied where it stays: a vector's own element may be appended.
    m_pipes.push_back(m_pipes[at]);
    StartPipeRecord& rest = m_pipes.back();
    rest.start = node.position;
    rest.startNode = node.number;
    StartPipeRecord& pipe = m_pipes[at];
    pipe.end = node.position;
    pipe.endNode = node.number;
}

void CStartModelBuilder::AddMissingEndNodes() {
    for (std::size_t at = 0; at < m_pipes.size(); ++at) {
        if (m_pipes[at].startNode == 0) m_pipes[at].startNode = AddNode(m_pipes[at].start).number;
        if (m_pipes[at].endNode == 0) m_pipes[at].endNode = AddNode(m_pipes[at].end).number;
    }
}

}  // namespace wl
