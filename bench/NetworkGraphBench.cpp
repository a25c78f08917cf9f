// The trace graph on a synthetic city network of 50 000 segments: a street lattice near
// (1e6, 1e6), mostly tree-shaped with some rings. Its shortest paths from the source to
// every consumer are timed against Boost.Graph's Dijkstra on the same network.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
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

// Generates a street network from a fixed seed, loads it into the trace graph and into a
// Boost.Graph copy, and compares and times path queries on both. The city, the graph and the copy
// are static objects built on first use, each from the one before. The copy takes its vertex
// numbers and edge lengths from the trace graph, so paths can be compared edge by edge. main
// builds all three while printing the city's size and the number of differing paths, so the
// benchmarks that run afterwards find them ready.
constexpr int kSide = 218;  // intersections per side
// The lattice has 218 * 218 = 47 524 corners, so its spanning tree takes 47 523 segments and 2 477
// are left for rings.
constexpr std::size_t kSegments = 50000;
constexpr double kOrigin = 1e6;
// The jitter moves a corner by at most 15 each way, so neighbours stay at least 80 - 30 = 50 apart
// and no two corners coincide.
constexpr double kBlock = 80.0;

struct City {
    std::vector<CHeatMainSegment> segments;
    CPoint2d source;
    std::vector<CPoint2d> consumers;
};

// Finds the set's representative and shortens the chain on the way: each step points v at its
// grandparent and moves there. With 0 -> 1 -> 2 -> 3, Root of 0 visits 2 and then 3, and leaves 0
// -> 2 -> 3.
std::size_t Root(std::vector<std::size_t>& parent, std::size_t v) {
    while (parent[v] != v) v = parent[v] = parent[parent[v]];
    return v;
}

// A random spanning tree of the lattice's streets (Kruskal on shuffled streets), then as
// many of the remaining streets as rings as make up the segment count. Consumers sit at
// the dead ends.
City MakeCity() {
    std::mt19937_64 random(20240516);
    std::uniform_real_distribution<double> jitter(-15.0, 15.0);
    std::vector<CPoint2d> corners;
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            // Drawn in two statements because the evaluation order of function arguments is
            // unspecified, which could swap the two values between compilers. The uneven lengths
            // also make ties between paths practically impossible, so DifferingPaths can compare
            // edges and not just lengths.
            const double dx = jitter(random);
            const double dy = jitter(random);
            corners.emplace_back(kOrigin + x * kBlock + dx, kOrigin + y * kBlock + dy);
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> streets;
    for (std::size_t x = 0; x < kSide; ++x) {
        for (std::size_t y = 0; y < kSide; ++y) {
            // Matches the order in which the corners were added, with x as the outer loop. Linking
            // only to the next x and the next y lists each street once, 2 * 218 * 217 = 94 612 in
            // all.
            const std::size_t v = x * kSide + y;
            if (x + 1 < kSide) streets.emplace_back(v, v + kSide);
            if (y + 1 < kSide) streets.emplace_back(v, v + 1);
        }
    }
    std::shuffle(streets.begin(), streets.end(), random);

    std::vector<std::size_t> parent(corners.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<std::pair<std::size_t, std::size_t>> tree, rings;
    for (const auto& street : streets) {
        const std::size_t a = Root(parent, street.first);
        const std::size_t b = Root(parent, street.second);
        // Different roots mean the street joins two separate parts and belongs to the tree; equal
        // roots mean its ends are already connected, so it would close a ring.
        if (a != b) {
            parent[a] = b;
            tree.push_back(street);
        } else {
            rings.push_back(street);
        }
    }
    // This only shrinks the list, from 47 089 streets to 2 477. The streets were shuffled before,
    // so the ones kept are a random choice.
    rings.resize(kSegments - tree.size());

    City city;
    std::vector<int> degree(corners.size(), 0);
    std::bernoulli_distribution flip(0.5);
    for (const auto* part : {&tree, &rings}) {
        // The pair is copied, so the swap below turns only the new segment around and leaves the
        // street lists as they are.
        for (auto [a, b] : *part) {
            ++degree[a];
            ++degree[b];
            if (flip(random)) std::swap(a, b);
            city.segments.emplace_back(wl::HeatingMainType::kChannelless, corners[a], corners[b]);
        }
    }
    // Mixes tree and ring segments, which would otherwise be inserted into the graph in two
    // separate runs.
    std::shuffle(city.segments.begin(), city.segments.end(), random);
    // Degrees count rings as well as tree streets, so a tree leaf that a ring reaches is no longer
    // a dead end.
    for (std::size_t v = 0; v < corners.size(); ++v)
        if (degree[v] == 1) city.consumers.push_back(corners[v]);
    // The corner at (109, 109), index 109 * 218 + 109 = 23 871, in the middle of the lattice.
    city.source = corners[(kSide / 2) * kSide + kSide / 2];
    return city;
}

City& TheCity() {
    static City city = MakeCity();
    return city;
}

// One graph, built once and kept for the queries.
CTraceGraph& TheGraph() {
    // The source is set after all the edges are in, and the queries that follow rely on it.
    // SetSource and ShortestPathsTraceGraph set it again on this same object, but to the same
    // point, so the order of the benchmarks does not matter.
    static CWLDraftImpl::GraphPtr graph = [] {
        CWLDraftImpl::GraphPtr built = CWLDraftImpl::NewGraph();
        for (CHeatMainSegment& segment : TheCity().segments) built->InsertEdge(segment);
        built->SetSourcePoint(TheCity().source);
        return built;
    }();
    return *graph;
}

using BoostGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_weight_t, double>>;

struct BoostCity {
    BoostGraph graph;
    std::size_t source = 0;
    std::vector<std::size_t> consumers;
};

// The same network in Boost.Graph, on the trace graph's vertex numbers.
const BoostCity& TheBoostCity() {
    static const BoostCity city = [] {
        const CTraceGraph& graph = TheGraph();
        // The vertices are created up front and addressed by index, which relies on the trace
        // graph numbering its vertices from 0 without gaps.
        BoostCity built{BoostGraph(graph.GetVertexMap().size()), graph.GetSourceDescription(), {}};
        for (const auto& [e, edge] : graph.GetEdgeMap()) {
            std::size_t a = 0, b = 0;
            graph.GetEdgeVertexes(e, a, b);
            // Weights come from the trace graph itself, so both searches minimise the same
            // lengths.
            boost::add_edge(a, b, graph.GetEdgeLength(static_cast<int>(e)), built.graph);
        }
        // Consumers are resolved to vertex numbers here, outside the timed loops; the trace graph
        // is asked by point in TraceConsumerPaths.
        for (const CPoint2d& consumer : TheCity().consumers)
            built.consumers.push_back(graph.FindVertex(consumer));
        return built;
    }();
    return city;
}

std::size_t TraceConsumerPaths(const CTraceGraph& graph) {
    std::size_t edges = 0;
    std::vector<std::size_t> path;
    for (const CPoint2d& consumer : TheCity().consumers) {
        graph.GetShortestEdgePathToSource(consumer, path);
        edges += path.size();
    }
    return edges;
}

using BoostEdge = BoostGraph::edge_descriptor;

// Dijkstra's predecessors from the source.
std::vector<std::size_t> BoostPredecessors(const BoostCity& city) {
    // Both arrays are allocated on each call, so their cost is part of the Boost time. Dijkstra
    // leaves the source, and any vertex it cannot reach, as its own predecessor.
    const std::size_t count = boost::num_vertices(city.graph);
    std::vector<std::size_t> predecessor(count);
    std::vector<double> distance(count);
    boost::dijkstra_shortest_paths(
        city.graph, city.source,
        boost::predecessor_map(predecessor.data()).distance_map(distance.data()));
    return predecessor;
}

// The edges from the source to the vertex, along the predecessors.
void BoostEdgePath(const BoostCity& city, const std::vector<std::size_t>& predecessor,
                   std::size_t vertex, std::vector<BoostEdge>& path) {
    path.clear();
    // Stops at the vertex that is its own predecessor, the source in this connected network; asked
    // for the source itself, it gives an empty path. The edges are found from the consumer
    // backwards, hence the reversal at the end.
    for (std::size_t v = vertex; predecessor[v] != v; v = predecessor[v])
        path.push_back(boost::edge(predecessor[v], v, city.graph).first);
    std::reverse(path.begin(), path.end());
}

std::size_t BoostConsumerPaths(const BoostCity& city) {
    // One search serves all consumers, as one SetSourcePoint does on the other side.
    const std::vector<std::size_t> predecessor = BoostPredecessors(city);
    std::size_t edges = 0;
    std::vector<BoostEdge> path;
    for (const std::size_t consumer : city.consumers) {
        BoostEdgePath(city, predecessor, consumer, path);
        edges += path.size();
    }
    return edges;
}

void GraphBuild(benchmark::State& state) {
    City& city = TheCity();
    // The graph is created and destroyed within each pass, so the time covers both, but not the
    // setting of a source.
    for (auto _ : state) {
        CWLDraftImpl::GraphPtr graph = CWLDraftImpl::NewGraph();
        for (CHeatMainSegment& segment : city.segments) graph->InsertEdge(segment);
        benchmark::DoNotOptimize(graph->GetEdgeMap().size());
    }
}

void SetSource(benchmark::State& state) {
    CTraceGraph& graph = TheGraph();
    for (auto _ : state) benchmark::DoNotOptimize(graph.SetSourcePoint(TheCity().source));
}

void ConsumerPaths(benchmark::State& state) {
    const CTraceGraph& graph = TheGraph();
    for (auto _ : state) benchmark::DoNotOptimize(TraceConsumerPaths(graph));
    state.counters["consumers"] = static_cast<double>(TheCity().consumers.size());
}

void DepthFirstWalk(benchmark::State& state) {
    const CTraceGraph& graph = TheGraph();
    std::vector<std::size_t> edges;
    for (auto _ : state)
        benchmark::DoNotOptimize(graph.GetDFSEdgePath(graph.GetSourceDescription(), edges));
}

void BreadthFirstWalk(benchmark::State& state) {
    const CTraceGraph& graph = TheGraph();
    std::vector<std::size_t> edges;
    for (auto _ : state)
        benchmark::DoNotOptimize(graph.GetWFSEdgePath(graph.GetSourceDescription(), edges));
}

// The peer comparison: source tree and every consumer's edge path.
void ShortestPathsTraceGraph(benchmark::State& state) {
    CTraceGraph& graph = TheGraph();
    for (auto _ : state) {
        // Repeated in each pass to match the Dijkstra run that each call of BoostConsumerPaths
        // makes.
        graph.SetSourcePoint(TheCity().source);
        benchmark::DoNotOptimize(TraceConsumerPaths(graph));
    }
}

void ShortestPathsBoost(benchmark::State& state) {
    const BoostCity& city = TheBoostCity();
    for (auto _ : state) benchmark::DoNotOptimize(BoostConsumerPaths(city));
}

BENCHMARK(GraphBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(SetSource)->Unit(benchmark::kMillisecond);
BENCHMARK(ConsumerPaths)->Unit(benchmark::kMillisecond);
BENCHMARK(DepthFirstWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BreadthFirstWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(ShortestPathsTraceGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(ShortestPathsBoost)->Unit(benchmark::kMillisecond);

// Both sides must find the same paths for the times to compare.
std::size_t DifferingPaths() {
    const CTraceGraph& graph = TheGraph();
    const BoostCity& city = TheBoostCity();
    const std::vector<std::size_t> predecessor = BoostPredecessors(city);
    std::size_t differing = 0;
    std::vector<std::size_t> path;
    std::vector<BoostEdge> boostPath;
    for (std::size_t i = 0; i < city.consumers.size(); ++i) {
        graph.GetShortestEdgePathToSource(TheCity().consumers[i], path);
        BoostEdgePath(city, predecessor, city.consumers[i], boostPath);
        // Paths must agree in length, in edges and in order from the source; the inner loop stops
        // at the first difference.
        bool same = path.size() == boostPath.size();
        for (std::size_t j = 0; same && j < path.size(); ++j) {
            std::size_t a = 0, b = 0;
            graph.GetEdgeVertexes(path[j], a, b);
            const std::size_t s = boost::source(boostPath[j], city.graph);
            const std::size_t t = boost::target(boostPath[j], city.graph);
            // The ends of an undirected Boost edge come in the order of the lookup, so they are
            // sorted before being compared with a and b, which are expected smaller first.
            same = std::min(s, t) == a && std::max(s, t) == b;
        }
        // Counts consumers, not edges: a path with several different edges adds one.
        differing += same ? 0 : 1;
    }
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv first, so whatever is left is reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const CTraceGraph& graph = TheGraph();
    std::printf("city: %zu segments, %zu vertices, %zu edges, %zu consumers\n",
                TheCity().segments.size(), graph.GetVertexMap().size(), graph.GetEdgeMap().size(),
                TheCity().consumers.size());
    std::printf("consumer paths differing from Boost.Graph: %zu\n", DifferingPaths());

    kest::bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must equal those of the benchmark functions, since the reporter's times are looked
    // up by them.
    kest::bench::PrintRatios(
        "Trace graph against Boost.Graph", "ms", "Boost.Graph",
        {{"shortest paths to all consumers", reporter.Time("ShortestPathsTraceGraph"),
          reporter.Time("ShortestPathsBoost")}});
    benchmark::Shutdown();
    return 0;
}
