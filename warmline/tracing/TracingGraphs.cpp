// The second stage of the tracing build: each network's runs become one tracing graph, a
// vertex per distinct run point and an edge per run segment with the pipe's data and devices.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/CoverInfo.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "model/network/graph/GridCell.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ge/LineSeg3d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/session/SessionHost.h"
#include "warmline/trace-cuts/TraceCutDevice.h"
#include "warmline/tracing/PipeRecords.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

namespace {

using kest::geometry::CPoint3d;

constexpr double kSamePoint = 1e-6;
constexpr tracing::CNetVertex::Index kNoSource =
    std::numeric_limits<tracing::CNetVertex::Index>::max();

bool SamePoint(const CPoint3d& a, const CPoint3d& b) {
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint &&
           std::fabs(a.z - b.z) < kSamePoint;
}

bool SamePlan(const CPoint3d& a, const CPoint3d& b) {
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint;
}

AcGePoint3d Raised(const CPoint3d& point, double offset) {
    return AcGePoint3d(point.x, point.y, point.z + offset);
}

// The distinct points of one network's runs, indexed densely in the order they first appear.
// Points are filed by plan cells far larger than the match distance, so a match lies in the
// point's cell or a neighbouring one.
class VertexList {
public:
    // The index of the earliest matching point, or none when it is new.
    std::optional<int> Find(const CPoint3d& point) const {
        const GridCell at = CellOf(point);
        std::optional<int> first;
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto cell = m_cells.find({at.x + dx, at.y + dy});
                if (cell == m_cells.end()) continue;
                for (const int index : cell->second)
                    if (SamePoint(m_points[static_cast<std::size_t>(index)], point) &&
                        (!first || index < *first))
                        first = index;
            }
        return first;
    }
    int Add(const CPoint3d& point) {
        const int index = static_cast<int>(m_points.size());
        m_points.push_back(point);
        m_cells[CellOf(point)].push_back(index);
        return index;
    }

private:
    static constexpr double kCellSize = 0.01;
    // Far cells are merged at the edge; no drawing reaches them.
    static constexpr double kFarthestCell = 1e15;

    static std::int64_t AxisCell(double coordinate) {
        const double cell = std::floor(coordinate / kCellSize);
        return std::isfinite(cell)
                   ? static_cast<std::int64_t>(std::clamp(cell, -kFarthestCell, kFarthestCell))
                   : 0;
    }
    static GridCell CellOf(const CPoint3d& point) { return {AxisCell(point.x), AxisCell(point.y)}; }

    std::vector<CPoint3d> m_points;
    std::unordered_map<GridCell, std::vector<int>, GridCellHash> m_cells;
};

std::optional<tracing::GDevice> FindCompensatorDevice(const TracingInput& run,
                                                      const CPoint3d& point) {
    for (const auto& [at, key] : run.compensators) {
        if (!SamePoint(at, point)) continue;
        tracing::GDevice device;
        device.name = tracing::SCompensatorInfo::s_DevName;
        device.key = key;
        return device;
    }
    return std::nullopt;
}

void AddGraphVertex(const CString& name, double heightOffset, const CPoint3d& point, int index,
                    tracing::CTracingGraph& graph, tracing::CNetVertex::Index source,
                    const std::optional<tracing::GDevice>& device) {
    tracing::CNetVertex vertex;
    vertex.SetPos(kest::cad::ToAcGe(point));
    vertex.SetName(name);
    vertex.SetPipeMark(point.z + heightOffset);
    vertex.SetSourceIndex(source);
    if (device) {
        tracing::PointDevice placed(*device);
        placed.pos = vertex.GetPos();
        vertex.AddPointDevice(placed);
    }
    graph.AddVertex(vertex, index);
}

void AddGraphEdge(const CPoint3d& a, int aIndex, const CPoint3d& b, int bIndex, int index,
                  const TracingInput& run, const tracing::PipeInfo* pipeInfo, int scale,
                  tracing::CTracingGraph& graph) {
    double length = std::hypot(a.x - b.x, a.y - b.y) * scale / 1000.0;
    // A vertical step is as long as it is high.
    if (SamePlan(a, b)) length = std::sqrt((a.z - b.z) * (a.z - b.z) + length * length);
    tracing::CNetEdge edge(length);
    edge.SetPipeStart(Raised(a, run.heightOffset));
    edge.SetStartPoint(kest::cad::ToAcGe(a));
    edge.SetPipeEnd(Raised(b, run.heightOffset));
    edge.SetEndPoint(kest::cad::ToAcGe(b));
    edge.SetNetType(tracing::CNetEdge::kModelNet);
    edge.SetSourceEdgeIndex(run.edge);
    AcGeTol onPipe;
    onPipe.setEqualPoint(1e-6);
    onPipe.setEqualVector(1e-6);
    const AcGeLineSeg3d pipe(edge.GetPipeStart(), edge.GetPipeEnd());
    const auto onThisPipe = [&](const auto& support) {
        return pipe.isOn(Raised(support.first, run.heightOffset), onPipe);
    };
    // Room for the supports at once: the records are large to move.
    edge.GetDevicesOnNet().reserve(
        static_cast<std::size_t>(std::ranges::count_if(run.slidingSupports, onThisPipe) +
                                 std::ranges::count_if(run.fixedSupports, onThisPipe)));
    for (const auto& support : run.slidingSupports)
        if (onThisPipe(support))
            edge.AddDeviceOnNet(tracing::DeviceOnNet(support.second,
                                                     tracing::SupportInfo::s_DevName,
                                                     Raised(support.first, run.heightOffset)));
    ISessionHost* host = GetSessionHost();
    for (const auto& [at, key] : run.fixedSupports) {
        const AcGePoint3d point = Raised(at, run.heightOffset);
        if (!pipe.isOn(point, onPipe)) continue;
        tracing::FixedSupportInfo info;
        if (host == nullptr || !host->GetDrawingDevice(key, &info)) continue;
        edge.AddDeviceOnNet(
            tracing::DeviceOnNet(info, tracing::FixedSupportInfo::s_DevName, point));
    }
    edge.SetPlanEdgeLen(length);
    if (pipeInfo != nullptr) edge.SetPipeInfo(*pipeInfo);
    if (run.devices != nullptr) {
        for (const TraceCutDevice& device : *run.devices) {
            tracing::CoverInfo cover;
            if (device.name != tracing::CoverInfo::s_DevName ||
                !cover.SetInfoMap(device.parameters))
                continue;
            edge.SetCoverInfo(cover);
            break;
        }
        for (const TraceCutDevice& device : *run.devices) {
            if (device.purpose != tracing::PipeInfo::s_DevName ||
                device.name != tracing::DevicesKeyWords::s_Case)
                continue;
            tracing::DeviceOnNet casing;
            const AcGePoint3d middle =
                edge.GetPipeStart() + (edge.GetPipeEnd() - edge.GetPipeStart()) * 0.5;
            casing.CreateCase(device.parameters, middle, edge.GetPipeStart(), edge.GetPipeEnd(),
                              length);
            edge.AddDeviceOnNet(std::move(casing));
            break;
        }
    }
    graph.AddEdge(std::move(edge), index, aIndex, bIndex, length);
}

}  // namespace

bool CTracingBuilder::Build(const CPlanModel& model, CTracingModel& out) {
    if (model.GetState() != CPlanModel::kComplete || !CollectRuns(model)) return false;
    if (!m_runs.empty()) JoinRunsAtTurns(model);
    AddFixedSupports(model);
    if (OptionValue<int>(L"model-opt", L"sl-arranger") != 0)
        AddSlidingSupports(model);
    else
        ArrangeSlidingSupports(model);
    AddCompensators(model);
    out.SetScale(model.GetScale());
    BuildGraphs(model, out);
    return true;
}

void CTracingBuilder::BuildGraphs(const CPlanModel& model, CTracingModel& out) const {
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) return;
    const int scale = model.GetScale();
    PipeRecords pipes;
    for (const auto& [name, runs] : m_runs) {
        tracing::CTracingGraph& target = out.GetGraphs()[name];
        VertexList vertices;
        int edgeIndex = 0;
        for (const TracingInput& run : runs) {
            if (run.points.size() < 2 || run.pipeDevice == nullptr) continue;
            const CEdge* edge = graph->GetEdge(run.edge);
            // The remaining networks get no graph.
            if (edge == nullptr) return;
            const tracing::CNetVertex::Index startId =
                graph->FindVertex(edge->GetSegment().GetStart());
            const tracing::CNetVertex::Index endId = graph->FindVertex(edge->GetSegment().GetEnd());
            const auto vertexOf = [&](std::size_t at, tracing::CNetVertex::Index source) {
                const CPoint3d& point = run.points[at];
                if (const std::optional<int> known = vertices.Find(point)) return *known;
                const int index = vertices.Add(point);
                AddGraphVertex(name, run.heightOffset, point, index, target, source,
                               FindCompensatorDevice(run, point));
                return index;
            };
            const std::size_t last = run.points.size() - 1;
            for (std::size_t i = 0; i < last; ++i) {
                if (SamePoint(run.points[i], run.points[i + 1])) continue;
                const int a = vertexOf(i, i == 0 ? startId : kNoSource);
                const int b = vertexOf(i + 1, i + 1 == last ? endId : kNoSource);
                AddGraphEdge(run.points[i], a, run.points[i + 1], b, edgeIndex++, run,
                             pipes.Of(*run.pipeDevice), scale, target);
            }
        }
    }
}

}  // namespace wl
