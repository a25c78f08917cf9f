// The second stage of the tracing build: each network's runs become one tracing graph, a
// vertex per distinct run point and an edge per run segment with the pipe's data and devices.

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/CoverInfo.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/NamedRecords.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ge/LineSeg3d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/SegmentNames.h"
#include "warmline/session/SessionHost.h"
#include "warmline/trace-cuts/TraceCutDevice.h"
#include "warmline/tracing/PipeRecords.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"
#include "warmline/tracing/VertexList.h"

namespace wl {

namespace {

using kest::geometry::CPoint3d;

constexpr tracing::CNetVertex::Index kNoSource =
    std::numeric_limits<tracing::CNetVertex::Index>::max();

bool SamePlan(const CPoint3d& a, const CPoint3d& b) {
    return std::fabs(a.x - b.x) < VertexList::kTolerance &&
           std::fabs(a.y - b.y) < VertexList::kTolerance;
}

AcGePoint3d Raised(const CPoint3d& point, double offset) {
    return AcGePoint3d(point.x, point.y, point.z + offset);
}

// The host's trace vertices at the ends of its edges, found once for all networks and only
// where a graph vertex is made there; kept by edge number.
class HostEnds {
public:
    explicit HostEnds(const CTraceGraph& graph) : m_graph(graph) {}

    tracing::CNetVertex::Index Of(std::size_t index, const CEdge& edge, bool atEnd) {
        if (index >= m_ends.size()) m_ends.resize(index + 1);
        std::optional<tracing::CNetVertex::Index>& known = m_ends[index][atEnd ? 1 : 0];
        if (!known)
            known = m_graph.FindVertex(atEnd ? edge.GetSegment().GetEnd()
                                             : edge.GetSegment().GetStart());
        return *known;
    }

private:
    const CTraceGraph& m_graph;
    std::vector<std::array<std::optional<tracing::CNetVertex::Index>, 2>> m_ends;
};

// Each host segment's name for its sections, made once for all networks: its section number and
// its ends, as the plan shows them, so that a message about a section leads to it.
class SegmentNames {
public:
    const tracing::SharedText& Of(std::size_t index, const CEdge& edge) {
        if (index >= m_names.size()) m_names.resize(index + 1);
        std::optional<tracing::SharedText>& known = m_names[index];
        if (!known) known.emplace(SegmentName(edge.GetSegment()));
        return *known;
    }

private:
    std::vector<std::optional<tracing::SharedText>> m_names;
};

// What a run's sections share: the cover and the casing of its cut.
struct RunRecords {
    explicit RunRecords(const std::vector<TraceCutDevice>* devices) {
        if (devices == nullptr) return;
        // One record reads every cover in turn, as each section's did.
        for (const TraceCutDevice& device : *devices) {
            if (device.name != tracing::CoverInfo::s_DevName ||
                !cover.SetInfoMap(device.parameters))
                continue;
            covered = true;
            break;
        }
        for (const TraceCutDevice& device : *devices) {
            if (device.purpose != tracing::PipeInfo::s_DevName ||
                device.name != tracing::DevicesKeyWords::s_Case)
                continue;
            casing = &device;
            break;
        }
    }

    // Only read whole when covered; else what the last cover tried left.
    tracing::CoverInfo cover;
    bool covered = false;
    const TraceCutDevice* casing = nullptr;
};

// The records of the last devices asked for: a network's runs mostly come from one cut, whose
// devices they share.
class LastRunRecords {
public:
    const RunRecords& Of(const TracingInput& run) {
        if (!m_records || run.devices != m_devices) {
            m_devices = run.devices;
            m_records.emplace(run.devices);
        }
        return *m_records;
    }

private:
    const std::vector<TraceCutDevice>* m_devices = nullptr;
    std::optional<RunRecords> m_records;
};

std::optional<tracing::GDevice> FindCompensatorDevice(const TracingInput& run,
                                                      const CPoint3d& point) {
    for (const auto& [at, key] : run.compensators) {
        if (!VertexList::Same(at, point)) continue;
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
    // Made in its place in the graph; a taken key keeps its vertex.
    tracing::CNetVertex* vertex = graph.EmplaceVertex(index);
    if (vertex == nullptr) return;
    vertex->SetPos(kest::cad::ToAcGe(point));
    vertex->SetName(name);
    vertex->SetPipeMark(point.z + heightOffset);
    vertex->SetSourceIndex(source);
    if (device) {
        tracing::PointDevice placed(*device);
        placed.pos = vertex->GetPos();
        vertex->AddPointDevice(placed);
    }
}

// The supports of a run lying on one of its pipe sections, each tested once. A support where
// two sections meet lies on both and goes to the first: one drawn support is one device.
struct SectionSupports {
    void BeginRun(const TracingInput& run) {
        slidingTaken.assign(run.slidingSupports.size(), false);
        fixedTaken.assign(run.fixedSupports.size(), false);
    }

    std::vector<const std::pair<CPoint3d, const tracing::SupportInfo*>*> sliding;
    std::vector<const std::pair<CPoint3d, CString>*> fixed;
    std::vector<bool> slidingTaken;
    std::vector<bool> fixedTaken;
};

// The sliding supports' placements. Records sharing one map share one named record, and a
// placement of the record named last is a copy of the last one made: the name is looked up in
// a map once for each record, not once for each placement.
class SlidingPlacements {
public:
    void Add(const tracing::SupportInfo& record, const AcGePoint3d& position,
             std::vector<tracing::DeviceOnNet>& onNet) {
        const tracing::CAbstructDevice& named = m_named.Of(record);
        if (&named != m_lastNamed) {
            m_last = tracing::DeviceOnNet(named, tracing::SupportInfo::s_DevName, position);
            m_lastNamed = &named;
        }
        onNet.emplace_back(m_last).pos = position;
    }

private:
    tracing::NamedRecords m_named{tracing::SupportInfo::KindNameText()};
    const tracing::CAbstructDevice* m_lastNamed = nullptr;
    tracing::DeviceOnNet m_last;
};

void FindSectionSupports(const AcGeLineSeg3d& pipe, const TracingInput& run, SectionSupports& on) {
    AcGeTol onPipe;
    onPipe.setEqualPoint(1e-6);
    onPipe.setEqualVector(1e-6);
    const auto collect = [&](const auto& supports, std::vector<bool>& taken, auto& found) {
        found.clear();
        for (std::size_t at = 0; at < supports.size(); ++at)
            if (!taken[at] && pipe.isOn(Raised(supports[at].first, run.heightOffset), onPipe)) {
                taken[at] = true;
                found.push_back(&supports[at]);
            }
    };
    collect(run.slidingSupports, on.slidingTaken, on.sliding);
    collect(run.fixedSupports, on.fixedTaken, on.fixed);
}

void AddGraphEdge(const CPoint3d& a, int aIndex, const CPoint3d& b, int bIndex, int index,
                  const TracingInput& run, const tracing::SharedText& name,
                  const RunRecords& records, const tracing::PipeInfo* pipeInfo, int scale,
                  SectionSupports& supports, SlidingPlacements& placements,
                  tracing::CTracingGraph& graph) {
    double length = std::hypot(a.x - b.x, a.y - b.y) * scale / 1000.0;
    // A vertical step is as long as it is high.
    if (SamePlan(a, b)) length = std::sqrt((a.z - b.z) * (a.z - b.z) + length * length);
    // Made in its place in the graph, with its supports in place on it: the records are large
    // to move. A taken key keeps its edge.
    tracing::CNetEdge* edge = graph.EmplaceEdge(index, aIndex, bIndex, length);
    if (edge == nullptr) return;
    // The pipe's ends are tested from here, not read back from the edge just written.
    const AcGePoint3d pipeStart = Raised(a, run.heightOffset);
    const AcGePoint3d pipeEnd = Raised(b, run.heightOffset);
    edge->SetPipeStart(pipeStart);
    edge->SetStartPoint(kest::cad::ToAcGe(a));
    edge->SetPipeEnd(pipeEnd);
    edge->SetEndPoint(kest::cad::ToAcGe(b));
    edge->SetNetType(tracing::CNetEdge::kModelNet);
    edge->SetSourceEdgeIndex(run.edge);
    edge->SetName(name);
    FindSectionSupports(AcGeLineSeg3d(pipeStart, pipeEnd), run, supports);
    std::vector<tracing::DeviceOnNet>& onNet = edge->GetDevicesOnNet();
    onNet.reserve(supports.sliding.size() + supports.fixed.size() +
                  (records.casing != nullptr ? 1 : 0));
    for (const auto* support : supports.sliding)
        placements.Add(*support->second, Raised(support->first, run.heightOffset), onNet);
    ISessionHost* host = GetSessionHost();
    for (const auto* support : supports.fixed) {
        tracing::FixedSupportInfo info;
        if (host == nullptr || !host->GetDrawingDevice(support->second, &info)) continue;
        onNet.emplace_back(info, tracing::FixedSupportInfo::s_DevName,
                           Raised(support->first, run.heightOffset));
    }
    edge->SetPlanEdgeLen(length);
    if (pipeInfo != nullptr) edge->SetPipeInfo(*pipeInfo);
    if (records.covered) edge->SetCoverInfo(records.cover);
    if (records.casing != nullptr) {
        const AcGePoint3d middle = pipeStart + (pipeEnd - pipeStart) * 0.5;
        onNet.emplace_back().CreateCase(records.casing->parameters, middle, pipeStart, pipeEnd,
                                        length);
    }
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
    HostEnds hostEnds(*graph);
    SegmentNames segmentNames;
    SectionSupports supports;
    SlidingPlacements placements;
    LastRunRecords lastRecords;
    // One list for every network, each clearing it and keeping its room.
    VertexList vertices;
    for (const auto& [name, runs] : m_runs) {
        tracing::CTracingGraph& target = out.GetGraphs()[name];
        vertices.Clear();
        std::size_t points = 0;
        for (const TracingInput& run : runs) points += run.points.size();
        vertices.Reserve(points);
        int edgeIndex = 0;
        for (const TracingInput& run : runs) {
            if (run.points.size() < 2 || run.pipeDevice == nullptr) continue;
            const CEdge* edge = graph->GetEdge(run.edge);
            // The remaining networks get no graph.
            if (edge == nullptr) return;
            const std::size_t last = run.points.size() - 1;
            const auto vertexOf = [&](std::size_t at) {
                const CPoint3d& point = run.points[at];
                const auto [index, added] = vertices.FindOrAdd(point);
                if (!added) return index;
                const tracing::CNetVertex::Index source =
                    at == 0      ? hostEnds.Of(run.edge, *edge, false)
                    : at == last ? hostEnds.Of(run.edge, *edge, true)
                                 : kNoSource;
                AddGraphVertex(name, run.heightOffset, point, index, target, source,
                               FindCompensatorDevice(run, point));
                return index;
            };
            const tracing::SharedText& segmentName = segmentNames.Of(run.edge, *edge);
            const RunRecords& records = lastRecords.Of(run);
            const tracing::PipeInfo* pipeInfo = pipes.Of(*run.pipeDevice);
            // A section's end is the next one's start: nothing is added between the two
            // look-ups, so the second would give the same vertex.
            std::size_t knownAt = last + 1;
            int knownVertex = 0;
            supports.BeginRun(run);
            for (std::size_t i = 0; i < last; ++i) {
                if (VertexList::Same(run.points[i], run.points[i + 1])) continue;
                const int a = i == knownAt ? knownVertex : vertexOf(i);
                const int b = vertexOf(i + 1);
                knownAt = i + 1;
                knownVertex = b;
                AddGraphEdge(run.points[i], a, run.points[i + 1], b, edgeIndex++, run, segmentName,
                             records, pipeInfo, scale, supports, placements, target);
            }
        }
    }
}

}  // namespace wl
