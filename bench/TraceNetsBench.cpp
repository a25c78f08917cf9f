// The trace graph built as a drawing's session builds it, nets included: the segments inserted
// last first, the source set, then each consumer's nets given to every edge on its path to the
// source. The network is a trunk of n segments from the source with a consumer's branch at each
// trunk vertex (2n segments, n consumers; most consumers on the nets "Т1" and "Т2", every tenth
// on one more), n = 2 000, 4 000 and 8 000. The peer: Boost.Graph building the same graph from
// the same segments (vertices merged by their points), Dijkstra from the source and the same
// nets given along the predecessors. Every edge must hold the same nets in the same order on
// both sides before the times are printed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/RatioReport.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/graph/TraceGraph.h"
#include "model/network/testing/DraftStandIn.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CHeatMainSegment;
using wl::CTraceGraph;
using wl::CWLDraftImpl;
using Names = std::vector<std::wstring>;

constexpr int kSizes[] = {2000, 4000, 8000};
constexpr double kStep = 25.0;

struct Consumer {
    CPoint2d at;
    Names nets;
};

struct Network {
    std::vector<CHeatMainSegment> segments;
    CPoint2d source;
    std::vector<Consumer> consumers;
};

Network MakeNetwork(int trunk) {
    Network network;
    network.source = CPoint2d(0.0, 0.0);
    for (int i = 0; i < trunk; ++i) {
        const CPoint2d from(i * kStep, 0.0);
        const CPoint2d to((i + 1) * kStep, 0.0);
        const CPoint2d house((i + 1) * kStep, (i % 2 == 0 ? 1.0 : -1.0) * kStep);
        network.segments.emplace_back(wl::HeatingMainType::kChannelless, from, to);
        network.segments.emplace_back(wl::HeatingMainType::kChannelless, to, house);
        Names nets{L"Т1", L"Т2"};
        if (i % 10 == 9) nets.push_back(i % 20 == 9 ? L"Т3" : L"Т4");
        network.consumers.push_back({house, std::move(nets)});
    }
    return network;
}

Network& TheNetwork(int trunk) {
    static std::map<int, Network> networks;
    auto found = networks.find(trunk);
    if (found == networks.end()) found = networks.emplace(trunk, MakeNetwork(trunk)).first;
    return found->second;
}

// Each edge's ends (lower point first) and its nets, in edge order.
using EdgeNets = std::map<std::pair<std::pair<double, double>, std::pair<double, double>>, Names>;

std::pair<double, double> Key(const CPoint2d& point) { return {point.x, point.y}; }

EdgeNets::key_type EdgeKey(const CPoint2d& a, const CPoint2d& b) {
    return std::minmax(Key(a), Key(b));
}

CWLDraftImpl::GraphPtr BuildOurs(Network& network) {
    CWLDraftImpl::GraphPtr graph = CWLDraftImpl::NewGraph();
    for (auto segment = network.segments.rbegin(); segment != network.segments.rend(); ++segment)
        graph->InsertEdge(*segment);
    graph->SetSourcePoint(network.source);
    for (const Consumer& consumer : network.consumers)
        graph->AddNetsToSource(consumer.at, consumer.nets);
    return graph;
}

EdgeNets OursNets(const CTraceGraph& graph) {
    EdgeNets nets;
    for (const auto& [index, edge] : graph.GetEdgeMap())
        nets[EdgeKey(edge.GetSegment().GetStart(), edge.GetSegment().GetEnd())] = edge.GetNets();
    return nets;
}

using BoostGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_weight_t, double>>;

struct BoostNetwork {
    BoostGraph graph;
    std::map<std::pair<double, double>, std::size_t> vertices;
    std::vector<CPoint2d> points;
    std::vector<Names> nets;  // by edge index
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> edgeOf;
};

std::size_t BoostVertex(BoostNetwork& built, const CPoint2d& point) {
    const auto [at, added] = built.vertices.emplace(Key(point), built.points.size());
    if (added) {
        built.points.push_back(point);
        boost::add_vertex(built.graph);
    }
    return at->second;
}

void AddNames(Names& held, const Names& names) {
    for (const std::wstring& name : names)
        if (std::find(held.begin(), held.end(), name) == held.end()) held.push_back(name);
}

bool HoldsAll(const Names& held, const Names& names) {
    return std::all_of(names.begin(), names.end(), [&held](const std::wstring& name) {
        return std::find(held.begin(), held.end(), name) != held.end();
    });
}

BoostNetwork BuildBoost(const Network& network) {
    BoostNetwork built;
    for (auto segment = network.segments.rbegin(); segment != network.segments.rend(); ++segment) {
        const std::size_t a = BoostVertex(built, segment->GetStart());
        const std::size_t b = BoostVertex(built, segment->GetEnd());
        if (!built.edgeOf.emplace(std::minmax(a, b), built.nets.size()).second) continue;
        built.nets.emplace_back();
        boost::add_edge(a, b, segment->GetStart().distanceTo(segment->GetEnd()), built.graph);
    }
    const std::size_t count = boost::num_vertices(built.graph);
    std::vector<std::size_t> predecessor(count);
    std::vector<double> distance(count);
    boost::dijkstra_shortest_paths(
        built.graph, built.vertices.at(Key(network.source)),
        boost::predecessor_map(predecessor.data()).distance_map(distance.data()));
    // Names given only along whole paths to the source: the walk stops at an edge holding all.
    for (const Consumer& consumer : network.consumers) {
        for (std::size_t v = built.vertices.at(Key(consumer.at)); predecessor[v] != v;
             v = predecessor[v]) {
            Names& held = built.nets[built.edgeOf.at(std::minmax(v, predecessor[v]))];
            if (HoldsAll(held, consumer.nets)) break;
            AddNames(held, consumer.nets);
        }
    }
    return built;
}

EdgeNets BoostNets(const BoostNetwork& built) {
    EdgeNets nets;
    for (const auto& [ends, edge] : built.edgeOf)
        nets[EdgeKey(built.points[ends.first], built.points[ends.second])] = built.nets[edge];
    return nets;
}

void TraceGraphWithNets(benchmark::State& state) {
    Network& network = TheNetwork(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildOurs(network));
    state.counters["segments"] = static_cast<double>(network.segments.size());
}

void BoostGraphWithNets(benchmark::State& state) {
    const Network& network = TheNetwork(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildBoost(network));
}

BENCHMARK(TraceGraphWithNets)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(BoostGraphWithNets)->Apply(kest::bench::AtSizes<kSizes>);

// Every edge with the same nets on both sides, and the trunk's first edge with all four.
bool SameNets() {
    for (const int trunk : kSizes) {
        Network& network = TheNetwork(trunk);
        const EdgeNets ours = OursNets(*BuildOurs(network));
        const EdgeNets peer = BoostNets(BuildBoost(network));
        const Names all{L"Т1", L"Т2", L"Т3", L"Т4"};
        if (ours.size() != network.segments.size() || ours != peer ||
            ours.at(EdgeKey({0, 0}, {kStep, 0})) != all) {
            std::fprintf(stderr, "%d: the trace graph's nets and Boost's differ\n", trunk);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SameNets,
        {"the trace graph built with its nets", "Boost.Graph", "graph and nets", "trunk segments",
         "TraceGraphWithNets", "BoostGraphWithNets"},
        kSizes);
}
