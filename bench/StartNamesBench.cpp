// The START model of one network whose nodes take names: a zigzag of n edges (n = 1 000, 2 000
// and 4 000) with a named point of the plan at every vertex and a fixed support inside every
// edge, the plan's fixed support of each named too. The START build names each vertex's node
// after the plan point at it and each support's node after the plan's support; the peer is one
// buffered stream writing the same names, found by a hash of the rounded points. Both must give
// the same names in node order before the times are printed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/RatioReport.h"
#include "bench/TraceSegments.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "converters/start/STARTModel.h"
#include "model/network/graph/TraceGraph.h"
#include "warmline/exports/start/StartModelBuilder.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/tracing/TracingModel.h"

namespace {

constexpr int kSizes[] = {1000, 2000, 4000};

AcGePoint3d ZigzagPoint(int vertex) { return {vertex * 10.0, (vertex % 2) * 5.0, 0.0}; }

AcGePoint3d Middle(int edge) {
    const AcGePoint3d a = ZigzagPoint(edge);
    const AcGePoint3d b = ZigzagPoint(edge + 1);
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0};
}

std::wstring PointName(int vertex) { return L"ХТ-" + std::to_wstring(vertex); }
std::wstring SupportName(int edge) { return L"Н-" + std::to_wstring(edge + 1); }

// The net's graph over the zigzag, each vertex and edge pointing to the trace graph's own as
// the tracing build leaves them.
tracing::CTracingGraph Zigzag(int edges, const wl::CTraceGraph& traces) {
    tracing::CTracingGraph graph;
    for (int vertex = 0; vertex <= edges; ++vertex) {
        tracing::CNetVertex point;
        point.SetPos(ZigzagPoint(vertex));
        point.SetSourceIndex(traces.FindVertex({ZigzagPoint(vertex).x, ZigzagPoint(vertex).y}));
        graph.AddVertex(point, vertex);
    }
    for (int edge = 0; edge < edges; ++edge) {
        const AcGePoint3d a = ZigzagPoint(edge);
        const AcGePoint3d b = ZigzagPoint(edge + 1);
        tracing::CNetEdge section(a.distanceTo(b));
        section.SetStartPoint(a);
        section.SetEndPoint(b);
        section.SetPipeStart(a);
        section.SetPipeEnd(b);
        section.SetSourceEdgeIndex(traces.FindEdge({Middle(edge).x, Middle(edge).y}));
        tracing::CAbstructDevice support;
        support.SetName(tracing::FixedSupportInfo::s_DevName);
        section.AddDeviceOnNet(
            tracing::DeviceOnNet(support, tracing::FixedSupportInfo::s_DevName, Middle(edge)));
        graph.AddEdge(section, edge, edge, edge + 1, 0.0);
    }
    return graph;
}

// The zigzag's trace segments in a drawing of their own, the net's graph over them and the
// plan model holding the named points and supports.
class NamedPlan {
public:
    explicit NamedPlan(int edges)
        : m_route(Lines(edges)), m_graph(Zigzag(edges, *m_route.Draft().GetTraceGraph())) {
        m_plan.SetDraft(&m_route.Draft());
        m_plan.SetState(wl::CPlanModel::kComplete);
        for (int vertex = 0; vertex <= edges; ++vertex) {
            wl::CharPointInfo point;
            point.SetPos({ZigzagPoint(vertex).x, ZigzagPoint(vertex).y});
            point.SetName(PointName(vertex).c_str());
            m_plan.GetCharPoints().push_back(point);
        }
        for (int edge = 0; edge < edges; ++edge) {
            wl::FixedSupportInfo support;
            support.SetPos({Middle(edge).x, Middle(edge).y});
            support.SetName(SupportName(edge).c_str());
            m_plan.GetFixedSupports().push_back(support);
        }
    }

    const tracing::CTracingGraph& Graph() const { return m_graph; }
    const wl::CPlanModel& Plan() const { return m_plan; }

private:
    static std::vector<bench::TraceLine> Lines(int edges) {
        std::vector<bench::TraceLine> lines;
        for (int edge = 0; edge < edges; ++edge)
            lines.push_back({ZigzagPoint(edge), ZigzagPoint(edge + 1)});
        return lines;
    }

    bench::TraceRoute m_route;
    tracing::CTracingGraph m_graph;
    wl::CPlanModel m_plan;
};

// The builder's node names, one a line in node order, unnamed nodes left out.
std::wstring StartNames(const NamedPlan& named) {
    wl::CStartModelBuilder builder(L"1", named.Plan());
    start::CSTARTModel model;
    model.Init();
    model.SetVersion(L"4.65 R2");
    builder.Build(named.Graph(), model);
    std::wstring names;
    for (const wl::StartNodeRecord& node : builder.GetNodes())
        if (!node.shortName.IsEmpty()) names += node.shortName.str() + L"\n";
    return names;
}

using Key = std::pair<long long, long long>;

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<long long>()(key.first * 1000003 ^ key.second);
    }
};

Key Rounded(double x, double y) { return {std::llround(x * 1e3), std::llround(y * 1e3)}; }

// The same names through a hash of the named points: the vertices' first, then the supports'.
std::wstring StreamNames(const NamedPlan& named) {
    std::unordered_map<Key, const wchar_t*, KeyHash> names;
    for (const wl::CharPointInfo& point : named.Plan().GetCharPoints())
        names.emplace(Rounded(point.GetPos().x, point.GetPos().y), point.GetName());
    for (const wl::FixedSupportInfo& support : named.Plan().GetFixedSupports())
        names.emplace(Rounded(support.GetPos().x, support.GetPos().y), support.GetName());
    std::wostringstream stream;
    for (const auto& [index, vertex] : named.Graph().GetVertexMap())
        if (const auto found = names.find(Rounded(vertex.GetPos().x, vertex.GetPos().y));
            found != names.end())
            stream << found->second << L'\n';
    for (const auto& [index, edge] : named.Graph().GetEdgeMap())
        for (const tracing::DeviceOnNet& support : edge.GetDevicesOnNet())
            if (const auto found = names.find(Rounded(support.pos.x, support.pos.y));
                found != names.end())
                stream << found->second << L'\n';
    return stream.str();
}

void StartBuildNames(benchmark::State& state) {
    const NamedPlan named(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(StartNames(named));
    state.counters["edges"] = static_cast<double>(state.range(0));
}

void BufferedStreamNames(benchmark::State& state) {
    const NamedPlan named(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(StreamNames(named));
}

BENCHMARK(StartBuildNames)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(BufferedStreamNames)->Apply(kest::bench::AtSizes<kSizes>);

// Every vertex and every support named alike on both sides, or the times mean nothing.
bool SameNames() {
    for (const int edges : kSizes) {
        const NamedPlan named(edges);
        const std::wstring ours = StartNames(named);
        const std::wstring peer = StreamNames(named);
        if (ours != peer || peer.find(SupportName(edges - 1) + L"\n") == std::wstring::npos ||
            peer.find(PointName(edges) + L"\n") == std::wstring::npos) {
            std::fprintf(stderr, "%d edges: the START nodes and the stream name differently\n",
                         edges);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SameNames,
        {"START nodes named after the plan's points and supports", "buffered stream", "START build",
         "edges", "StartBuildNames", "BufferedStreamNames", "", "lower bound: the names alone"},
        kSizes);
}
