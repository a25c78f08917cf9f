// The PXF and START model builds of 4 networks, 2,000 tracing edges and 2,000 supports on them,
// against a bare merge of the same nodes, the pipe pieces' ends, by a hash of their rounded
// points. The builders' numbering is defined by comparing every node with every other; the bare
// merge gives the least any numbering costs. All group the ends alike, which is checked before
// any time. The START build reads the trace graph of a drawing holding the same segments.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <vector>

#include "bench/RatioReport.h"
#include "bench/TraceSegments.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "converters/pxf/Model.h"
#include "converters/start/STARTModel.h"
#include "warmline/exports/pxf/PxfModelBuilder.h"
#include "warmline/exports/start/StartModelBuilder.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/tracing/TracingModel.h"

namespace {

constexpr int kNetworks = 4;
constexpr int kEdgesPerNetwork = 500;

AcGePoint3d ZigzagPoint(int network, int vertex) {
    return {vertex * 10.0, network * 1000.0 + (vertex % 2) * 5.0, 0.0};
}

// Each network a zigzag of its own, one support inside every edge.
const wl::CTracingModel& TheTracing() {
    static const wl::CTracingModel tracing = [] {
        wl::CTracingModel made;
        for (int network = 0; network < kNetworks; ++network) {
            tracing::CTracingGraph graph;
            for (int vertex = 0; vertex <= kEdgesPerNetwork; ++vertex) {
                tracing::CNetVertex point;
                point.SetPos(ZigzagPoint(network, vertex));
                graph.AddVertex(point, vertex);
            }
            for (int edge = 0; edge < kEdgesPerNetwork; ++edge) {
                const AcGePoint3d a = graph.GetVertexMap().at(edge).GetPos();
                const AcGePoint3d b = graph.GetVertexMap().at(edge + 1).GetPos();
                tracing::CNetEdge section(a.distanceTo(b));
                section.SetStartPoint(a);
                section.SetEndPoint(b);
                section.SetPipeStart(a);
                section.SetPipeEnd(b);
                tracing::CAbstructDevice support;
                support.SetName(tracing::SupportInfo::s_DevName);
                section.AddDeviceOnNet(
                    tracing::DeviceOnNet(support, tracing::SupportInfo::s_DevName,
                                         {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0}));
                graph.AddEdge(section, edge, edge, edge + 1, 0.0);
            }
            made.GetGraphs().emplace(CString(std::to_wstring(network)), std::move(graph));
        }
        return made;
    }();
    return tracing;
}

using Key = std::pair<long long, long long>;

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<long long>()(key.first * 1000003 ^ key.second);
    }
};

Key Rounded(const AcGePoint3d& point) {
    return {std::llround(point.x * 1e6), std::llround(point.y * 1e6)};
}

// The ends of every pipe piece, numbered by their rounded point: each edge split at its
// supports, taken along it in list order, as the builders make the model's pieces.
std::vector<int> BareMerge(const wl::CTracingModel& tracing) {
    std::unordered_map<Key, int, KeyHash> numbers;
    const auto number = [&numbers](const AcGePoint3d& point) {
        return numbers.emplace(Rounded(point), static_cast<int>(numbers.size()) + 1).first->second;
    };
    std::vector<int> ends;
    for (const auto& [network, graph] : tracing.GetGraphs()) {
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            ends.push_back(number(edge.GetPipeStart()));
            for (const tracing::DeviceOnNet& support : edge.GetDevicesOnNet()) {
                const int at = number(support.pos);
                ends.push_back(at);
                ends.push_back(at);
            }
            ends.push_back(number(edge.GetPipeEnd()));
        }
    }
    return ends;
}

// The builder's numbers of the same ends. Each pipe gathered keeps its start and ends at its
// support; the piece split off there, appended after the supports in the same order, goes on
// to the pipe's end.
std::vector<int> BuilderEnds(const wl::CPxfModelBuilder& builder) {
    std::vector<const wl::PxfElement*> pipes;
    for (const wl::PxfElement& element : builder.GetElements())
        if (*element.kindName == tracing::PipeInfo::s_DevName) pipes.push_back(&element);
    const std::size_t gathered = pipes.size() / 2;
    std::vector<int> ends;
    for (std::size_t at = 0; at < gathered; ++at) {
        for (const wl::PxfElement* piece : {pipes[at], pipes[gathered + at]}) {
            ends.push_back(builder.GetNodes(*piece).front().nodeNumber);
            ends.push_back(builder.GetNodes(*piece).back().nodeNumber);
        }
    }
    return ends;
}

// The trace segments under the graphs, in a drawing of their own, and the plan model over it.
class TracePlan {
public:
    TracePlan() : m_route(Lines()) {
        plan.SetDraft(&m_route.Draft());
        plan.SetState(wl::CPlanModel::kComplete);
    }

    wl::CPlanModel plan;

private:
    static std::vector<bench::TraceLine> Lines() {
        std::vector<bench::TraceLine> lines;
        for (int network = 0; network < kNetworks; ++network)
            for (int edge = 0; edge < kEdgesPerNetwork; ++edge)
                lines.push_back({ZigzagPoint(network, edge), ZigzagPoint(network, edge + 1)});
        return lines;
    }

    bench::TraceRoute m_route;
};

TracePlan* thePlan = nullptr;

// One START model per network, as the export makes them; the builders' ends of each network
// numbered apart from the others'.
std::vector<int> StartEnds(bool keepEnds) {
    std::vector<int> ends;
    int network = 0;
    for (const auto& [name, graph] : TheTracing().GetGraphs()) {
        wl::CStartModelBuilder builder(name, thePlan->plan);
        start::CSTARTModel model;
        model.Init();
        model.SetVersion(L"4.65 R2");
        builder.Build(graph, model);
        benchmark::DoNotOptimize(model);
        if (keepEnds) {
            // Each pipe gathered ends at its support; the piece split off there, appended in
            // the same order, goes on to the pipe's end.
            const std::vector<wl::StartPipeRecord>& pipes = builder.GetPipes();
            const std::size_t gathered = pipes.size() / 2;
            const int offset = ++network * 1000000;
            for (std::size_t at = 0; at < gathered; ++at) {
                for (const wl::StartPipeRecord* piece : {&pipes[at], &pipes[gathered + at]}) {
                    ends.push_back(offset + piece->startNode);
                    ends.push_back(offset + piece->endNode);
                }
            }
        }
    }
    return ends;
}

// Two numberings group alike when each number of one goes with one number of the other.
bool SameGroups(const std::vector<int>& ours, const std::vector<int>& peer) {
    if (ours.size() != peer.size()) return false;
    std::map<int, int> forward;
    std::map<int, int> backward;
    for (std::size_t at = 0; at < ours.size(); ++at) {
        if (forward.emplace(ours[at], peer[at]).first->second != peer[at]) return false;
        if (backward.emplace(peer[at], ours[at]).first->second != ours[at]) return false;
    }
    return true;
}

void BM_PxfModelBuild(benchmark::State& state) {
    for (auto _ : state) {
        wl::CPxfModelBuilder builder;
        pxf::CPXFModel model;
        builder.Build(TheTracing(), model);
        benchmark::DoNotOptimize(model.GetPipeVec().size());
    }
}
BENCHMARK(BM_PxfModelBuild)->Unit(benchmark::kMillisecond);

void BM_StartModelBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StartEnds(false));
}
BENCHMARK(BM_StartModelBuild)->Unit(benchmark::kMillisecond);

void BM_BareHashMerge(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BareMerge(TheTracing()));
}
BENCHMARK(BM_BareHashMerge)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    TracePlan plan;
    thePlan = &plan;
    wl::CPxfModelBuilder builder;
    pxf::CPXFModel model;
    builder.Build(TheTracing(), model);
    if (!SameGroups(BuilderEnds(builder), BareMerge(TheTracing()))) {
        std::fprintf(stderr, "The builder and the bare merge group the pipe ends differently.\n");
        return 1;
    }
    if (!SameGroups(StartEnds(true), BareMerge(TheTracing()))) {
        std::fprintf(stderr,
                     "The START build and the bare merge group the pipe ends differently.\n");
        return 1;
    }
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios("Calculation model builds, 2,000 edges and 2,000 supports", "ms",
                             "hash",
                             {{"PXF numbering and split", reporter.Time("BM_PxfModelBuild"),
                               reporter.Time("BM_BareHashMerge"), "lower bound: bare hash merge"},
                              {"START numbering and split", reporter.Time("BM_StartModelBuild"),
                               reporter.Time("BM_BareHashMerge"), "lower bound: bare hash merge"}});
    return 0;
}
