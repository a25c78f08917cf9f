// The network diagram's ring search over graphs of about 4,000, 8,000 and 16,000 vertices: a
// trunk with a consumer's branch at each of its vertices, the shape of a district's street run,
// and a grid of blocks with a branch of three at each node, against one pass of a union-find
// over the edges that
// counts the graph's independent rings (edges - vertices + parts), the least any search of
// them costs. Both give the same count: none for the trunk, the grid's blocks for the grid.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <numeric>
#include <utility>
#include <vector>

#include "RatioReport.h"
#include "warmline/scheme/builder/FragmentLengths.h"

namespace {

using Adjacency = std::vector<std::vector<std::pair<std::size_t, std::size_t>>>;
using EdgeList = std::vector<std::pair<std::size_t, std::size_t>>;

constexpr std::array kSizes{4000, 8000, 16000};

struct Graph {
    std::size_t vertices = 0;
    EdgeList edges;
    Adjacency adjacency;
};

Graph Made(std::size_t vertices, EdgeList edges) {
    Graph graph{vertices, std::move(edges), Adjacency(vertices)};
    for (std::size_t at = 0; at < graph.edges.size(); ++at) {
        const auto [a, b] = graph.edges[at];
        graph.adjacency[a].emplace_back(b, at);
        graph.adjacency[b].emplace_back(a, at);
    }
    return graph;
}

// Trunk vertices 0 .. n - 1, each with its branch's end n + v; a vertex meets its branch
// before the trunk goes on.
Graph Trunk(std::size_t n) {
    EdgeList edges;
    for (std::size_t v = 0; v < n; ++v) {
        edges.push_back({v, n + v});
        if (v + 1 < n) edges.push_back({v, v + 1});
    }
    return Made(2 * n, std::move(edges));
}

// A side x side grid of nodes, row by row, with a branch of three vertices at each node.
Graph BranchedGrid(std::size_t side) {
    const std::size_t nodes = side * side;
    EdgeList edges;
    for (std::size_t y = 0; y < side; ++y)
        for (std::size_t x = 0; x < side; ++x) {
            const std::size_t v = y * side + x;
            const std::size_t branch = nodes + 3 * v;
            edges.push_back({v, branch});
            edges.push_back({branch, branch + 1});
            edges.push_back({branch + 1, branch + 2});
            if (x + 1 < side) edges.push_back({v, v + 1});
            if (y + 1 < side) edges.push_back({v, v + side});
        }
    return Made(4 * nodes, std::move(edges));
}

// A trunk of `size` vertices, or a grid of about as many: 4 side^2 of them.
const Graph& TheGraph(bool grid, int size) {
    static std::array<Graph, kSizes.size()> trunks;
    static std::array<Graph, kSizes.size()> grids;
    std::size_t at = 0;
    while (kSizes[at] != size) ++at;
    std::array<Graph, kSizes.size()>& held = grid ? grids : trunks;
    if (held[at].vertices == 0) {
        std::size_t side = 1;
        while (4 * (side + 1) * (side + 1) <= static_cast<std::size_t>(size)) ++side;
        held[at] = grid ? BranchedGrid(side) : Trunk(static_cast<std::size_t>(size) / 2);
    }
    return held[at];
}

std::size_t RingsFound(const Graph& graph) {
    std::vector<std::size_t> ids(graph.vertices);
    std::iota(ids.begin(), ids.end(), 0);
    return wl::scheme::FindRings(ids, graph.adjacency).size();
}

std::size_t IndependentRings(const Graph& graph) {
    std::vector<std::size_t> parent(graph.vertices);
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&parent](std::size_t v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    std::size_t rings = 0;
    for (const auto& [a, b] : graph.edges) {
        const std::size_t ra = root(a);
        const std::size_t rb = root(b);
        if (ra == rb)
            ++rings;
        else
            parent[ra] = rb;
    }
    return rings;
}

template <bool Grid>
void RingSearch(benchmark::State& state) {
    const Graph& graph = TheGraph(Grid, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(RingsFound(graph));
    state.counters["vertices"] = static_cast<double>(graph.vertices);
}

template <bool Grid>
void UnionFind(benchmark::State& state) {
    const Graph& graph = TheGraph(Grid, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(IndependentRings(graph));
}

BENCHMARK(RingSearch<false>)->Name("TrunkRings")->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(UnionFind<false>)->Name("TrunkCount")->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(RingSearch<true>)->Name("GridRings")->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(UnionFind<true>)->Name("GridCount")->Apply(kest::bench::AtSizes<kSizes>);

bool SameCounts() {
    for (const int size : kSizes)
        for (const bool grid : {false, true}) {
            const Graph& graph = TheGraph(grid, size);
            if (RingsFound(graph) != IndependentRings(graph)) {
                std::fprintf(stderr, "%d vertices, %s: the sides count different rings\n", size,
                             grid ? "grid" : "trunk");
                return false;
            }
        }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SameCounts,
        {{"The diagram's ring search on a branched trunk", "union-find", "a trunk", "vertices",
          "TrunkRings", "TrunkCount", "", "no ring: the count of edges over a spanning forest"},
         {"The diagram's ring search on a branched grid", "union-find", "a grid", "vertices",
          "GridRings", "GridCount", "", "the blocks: the count of edges over a spanning forest"}},
        kSizes);
}
