// The three walks of the fitting selection's graph on a 5000-vertex, 5000-edge network (a
// random tree with one ring), against Boost.Graph's depth-first, breadth-first and Dijkstra
// searches on the same network. The reached sets and the distances are compared first.

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

#include "bench/RatioReport.h"
#include "bom/tracing/graph/TracingGraph.h"

namespace {

// Builds one weighted network twice, as a CTracingGraph and as a Boost graph, and times the same
// three searches from vertex 0 on both. TheNetwork() holds the pair, and every helper and
// benchmark reads it from there. main() calls Differences() first, which checks the walks and also
// gets the network built before any timing. The benchmarks then run, and their times are paired by
// name into ratios.
constexpr std::size_t kVertices = 5000;
// As many edges as vertices: 4 999 join the tree and the last one closes the ring.
constexpr std::size_t kEdges = 5000;

using Graph = tracing::CTracingGraph;
using Index = Graph::Index;

using BoostGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_weight_t, double>>;

struct Network {
    Graph ours;
    // All vertices exist from the start, so edges can be added by plain index.
    BoostGraph boost{kVertices};
};

const Network& TheNetwork() {
    static const Network network = [] {
        Network made;
        // A fixed seed, so repeated runs of one build measure the same network.
        std::mt19937_64 random(58);
        std::uniform_real_distribution<double> length(1.0, 100.0);
        // The host builds the graph with int keys, as the tracing graph takes them.
        for (int vertex = 0; vertex < static_cast<int>(kVertices); ++vertex) {
            made.ours.AddVertex(tracing::CNetVertex(), vertex);
        }
        for (Index key = 0; key < kEdges; ++key) {
            // Edge `key` brings in vertex key + 1 and ties it to one already joined: key 0 gives
            // 0-1, and key 1 ties vertex 2 to 0 or 1. Everything is thus reachable from vertex 0.
            // The last key, 4 999, has no new vertex left and joins 0 to 2 500 instead.
            const Index second = key + 1 < kVertices ? key + 1 : kVertices / 2;
            const Index first =
                key + 1 < kVertices ? std::uniform_int_distribution<Index>(0, key)(random) : 0;
            const double weight = length(random);
            // The same ends and weight go to both graphs, which is what makes their distances
            // comparable.
            made.ours.AddEdge(tracing::CNetEdge(weight), static_cast<int>(key),
                              static_cast<int>(first), static_cast<int>(second), weight);
            boost::add_edge(first, second, weight, made.boost);
        }
        return made;
    }();
    return network;
}

std::vector<double> BoostDistances() {
    std::vector<double> distances(kVertices);
    // With vecS a vertex descriptor is its index, so a plain array of kVertices entries can serve
    // as the distance map.
    boost::dijkstra_shortest_paths(TheNetwork().boost, 0, boost::distance_map(distances.data()));
    return distances;
}

std::vector<Index> BoostBreadth() {
    struct Recorder : boost::default_bfs_visitor {
        // Boost takes visitors by value, so the recorder holds a pointer; its copies then all
        // append to the one vector.
        std::vector<Index>* order;
        void discover_vertex(std::size_t vertex, const BoostGraph&) const {
            order->push_back(vertex);
        }
    };
    std::vector<Index> order;
    Recorder recorder;
    recorder.order = &order;
    boost::breadth_first_search(TheNetwork().boost, 0, boost::visitor(recorder));
    return order;
}

std::size_t BoostDepthEdges() {
    struct Counter : boost::default_dfs_visitor {
        std::size_t* edges;
        // Called for every edge leaving a visited vertex. In an undirected graph that meets each
        // edge from both ends, so the count is 10 000 for 5 000 edges; it gives the benchmark a
        // result to keep and is not compared in Differences().
        void examine_edge(boost::graph_traits<BoostGraph>::edge_descriptor,
                          const BoostGraph&) const {
            ++*edges;
        }
    };
    std::size_t edges = 0;
    Counter counter;
    counter.edges = &edges;
    // depth_first_visit does not set the colours itself. The vector's zero values are white,
    // meaning not yet visited, as it needs.
    std::vector<boost::default_color_type> colors(kVertices);
    boost::depth_first_visit(TheNetwork().boost, 0, counter, colors.data());
    return edges;
}

// Differences between the two sides' results: distances, reached vertices, walked edges.
std::size_t Differences() {
    const Graph& ours = TheNetwork().ours;
    std::size_t differing = 0;
    Graph::ShortestTree tree;
    ours.BuildShortestTree(0, tree);
    const std::vector<double> distances = BoostDistances();
    for (Index vertex = 0; vertex < kVertices; ++vertex) {
        // Each vertex adds at most one, and the tolerance leaves room for rounding in the summed
        // lengths.
        differing += std::fabs(tree.at(vertex).distance - distances[vertex]) > 1e-9 ? 1 : 0;
    }
    std::vector<Index> breadth;
    ours.GetWFSVertexPath(0, breadth);
    const std::vector<Index> boostBreadth = BoostBreadth();
    // Compared as sets, because vertices of the same level may come in a different order on each
    // side.
    differing += std::set<Index>(breadth.begin(), breadth.end()) ==
                         std::set<Index>(boostBreadth.begin(), boostBreadth.end())
                     ? 0
                     : 1;
    std::vector<Index> edges;
    ours.GetDFSEdgePath(0, edges);
    // Checks the number of edges only: the walk has to list 5 000, with the ring's closing edge
    // among them.
    differing += edges.size() == kEdges ? 0 : 1;
    return differing;
}

void DepthOurs(benchmark::State& state) {
    std::vector<Index> path;
    // The path lives outside the loop, whereas the Boost helpers create their vectors anew on each
    // call, inside the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(TheNetwork().ours.GetDFSEdgePath(0, path));
}
void DepthBoost(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BoostDepthEdges());
}
void BreadthOurs(benchmark::State& state) {
    std::vector<Index> path;
    for (auto _ : state) benchmark::DoNotOptimize(TheNetwork().ours.GetWFSVertexPath(0, path));
}
void BreadthBoost(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BoostBreadth());
}
void ShortestOurs(benchmark::State& state) {
    Graph::ShortestTree tree;
    for (auto _ : state) {
        TheNetwork().ours.BuildShortestTree(0, tree);
        benchmark::DoNotOptimize(tree);
    }
}
void ShortestBoost(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BoostDistances());
}

// main() finds the times by these function names, so renaming one means changing its lookup there.
BENCHMARK(DepthOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(DepthBoost)->Unit(benchmark::kMillisecond);
BENCHMARK(BreadthOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BreadthBoost)->Unit(benchmark::kMillisecond);
BENCHMARK(ShortestOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(ShortestBoost)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter reporter;
    // The number is printed for the reader; the benchmarks run whatever it is, and it does not
    // affect the exit status.
    std::printf("results differing from Boost.Graph: %zu\n", Differences());
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios(
        "Tracing graph walks against Boost.Graph (one thread)", "ms", "Boost.Graph",
        {{"depth-first edge path", reporter.Time("DepthOurs"), reporter.Time("DepthBoost")},
         {"breadth-first vertex path", reporter.Time("BreadthOurs"), reporter.Time("BreadthBoost")},
         {"shortest tree", reporter.Time("ShortestOurs"), reporter.Time("ShortestBoost"),
          "ours keeps each vertex's path"}});
    benchmark::Shutdown();
    return 0;
}
