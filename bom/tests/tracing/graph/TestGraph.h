#pragma once
// A graph of bare records for the search tests: vertices carry nothing, edges their length.

#include <initializer_list>
#include <tuple>

#include "bom/tracing/graph/BaseEdge.h"
#include "bom/tracing/graph/BaseGraph.h"

namespace graph_testing {

struct Vertex {};

struct Edge : CBaseEdge {
    explicit Edge(double length = 0.0) : length(length) {}
    double GetLength() const override { return length; }
    double length;
};

using Graph = CBaseGraph<Vertex, Edge>;
using Index = Graph::Index;
using Path = std::vector<Index>;

// Vertices 0..count-1, then edges keyed in the order given as (first, second, length).
inline Graph MakeGraph(Index count, std::initializer_list<std::tuple<Index, Index, double>> edges) {
    Graph graph;
    for (Index vertex = 0; vertex < count; ++vertex) graph.AddVertex({}, vertex);
    Index key = 0;
    for (const auto& [first, second, length] : edges) {
        graph.AddEdge(Edge(length), key++, first, second);
    }
    return graph;
}

}  // namespace graph_testing
