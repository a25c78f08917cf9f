// A profile's path picked vertex by vertex along a zigzag route of 8 000 segments: 500, 1 000
// and 2 000 picks, each the next vertex, as the profile command takes them (the preview drawn
// after each). The other side is Boost.Graph's Dijkstra between each two consecutive picks on
// the same graph, stopped at the target. Both must walk the same edges before the times are
// printed.

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cstdio>
#include <memory>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/base/interaction/Interaction.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/TracePath.h"

namespace {

constexpr int kSegments = 8000;
constexpr int kSizes[] = {500, 1000, 2000};

using Graph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_weight_t, double>>;

AcGePoint2d Vertex(int at) { return {at * 3.0, (at % 2) * 2.0}; }

std::vector<bench::TraceLine> Zigzag() {
    std::vector<bench::TraceLine> lines;
    for (int at = 1; at <= kSegments; ++at)
        lines.push_back({{Vertex(at - 1).x, Vertex(at - 1).y, 0}, {Vertex(at).x, Vertex(at).y, 0}});
    return lines;
}

// The route with its graph, built once: the session's documents allow one route at a time.
bench::TraceRoute& Route() {
    static const auto route = std::make_unique<bench::TraceRoute>(Zigzag());
    return *route;
}

std::vector<std::size_t> PickAlong(int picks) {
    const wl::CTraceGraph& graph = *Route().Draft().GetTraceGraph();
    for (int at = 0; at <= picks; ++at) {
        const AcGePoint2d point = Vertex(at);
        wchar_t typed[64];
        std::swprintf(typed, 64, L"%.17g,%.17g", point.x, point.y);
        platform::Interaction::instance().QueuePromptAnswer(typed);
    }
    platform::Interaction::instance().QueuePromptAnswer(L"");
    std::vector<std::size_t> edges;
    AcArray<AcGePoint2d> points;
    if (!wl::PickTracePath(graph, edges, points)) edges.clear();
    return edges;
}

// The trace graph's vertices and edges as Boost.Graph's, each edge weighed by its length.
struct BoostRoute {
    BoostRoute() : trace(*Route().Draft().GetTraceGraph()), graph(trace.GetAdjList().size()) {
        for (const auto& [edge, unused] : trace.GetEdgeMap()) {
            std::size_t a = 0, b = 0;
            trace.GetEdgeVertexes(edge, a, b);
            boost::add_edge(a, b, trace.GetEdgeLength(static_cast<std::int32_t>(edge)), graph);
        }
    }

    // The trace graph's edges from each pick to the next.
    std::vector<std::size_t> Walk(int picks) const {
        const std::size_t count = boost::num_vertices(graph);
        std::vector<std::size_t> predecessor(count);
        std::vector<double> distance(count);
        std::vector<std::size_t> edges;
        for (int at = 1; at <= picks; ++at) {
            const std::size_t from = trace.FindVertex(kest::cad::ToKest(Vertex(at - 1)));
            const std::size_t to = trace.FindVertex(kest::cad::ToKest(Vertex(at)));
            try {
                boost::dijkstra_shortest_paths(
                    graph, from,
                    boost::predecessor_map(predecessor.data())
                        .distance_map(distance.data())
                        .visitor(boost::make_dijkstra_visitor(StopAt{to})));
            } catch (const Reached&) {
            }
            std::vector<std::size_t> part;
            for (std::size_t step = to; step != from; step = predecessor[step])
                part.push_back(trace.FindEdge(predecessor[step], step));
            edges.insert(edges.end(), part.rbegin(), part.rend());
        }
        return edges;
    }

    struct Reached {};
    struct StopAt {
        using event_filter = boost::on_examine_vertex;
        std::size_t target;
        void operator()(std::size_t vertex, const Graph&) const {
            if (vertex == target) throw Reached{};
        }
    };

    const wl::CTraceGraph& trace;
    Graph graph;
};

void PickPath(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PickAlong(static_cast<int>(state.range(0))));
}

void BoostDijkstra(benchmark::State& state) {
    const BoostRoute route;
    for (auto _ : state) benchmark::DoNotOptimize(route.Walk(static_cast<int>(state.range(0))));
}

BENCHMARK(PickPath)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(BoostDijkstra)->Apply(kest::bench::AtSizes<kSizes>);

bool SameEdges() {
    const BoostRoute route;
    return kest::bench::SameAt(
        {kSizes[0], kSizes[1]},
        [&route](int picks) {
            const std::vector<std::size_t> ours = PickAlong(picks);
            return ours.size() == static_cast<std::size_t>(picks) && ours == route.Walk(picks);
        },
        "picks: the path and Boost.Graph walk different edges");
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SameEdges,
        {"A profile's path picked vertex by vertex over 8 000 segments", "Boost.Graph", "path",
         "picks", "PickPath", "BoostDijkstra", "", "lower bound: Dijkstra from pick to pick"},
        kSizes);
}
