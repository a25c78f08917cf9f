#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <vector>

#include "bom/tracing/graph/TracingGraph.h"

namespace {

using tracing::CNetEdge;
using tracing::CNetVertex;
using tracing::CTracingGraph;
using Index = CTracingGraph::Index;
using Path = std::vector<Index>;

constexpr Index kNone = CTracingGraph::kNone;

CNetVertex Vertex(Index source) {
    CNetVertex vertex;
    vertex.SetSourceIndex(source);
    return vertex;
}

CNetEdge Edge(double length, Index source = kNone) {
    CNetEdge edge(length);
    edge.SetSourceEdgeIndex(source);
    return edge;
}

// Vertices 0..count-1 standing for the host's points 100, 101, ...
CTracingGraph WithVertices(int count) {
    CTracingGraph graph;
    for (int index = 0; index < count; ++index) graph.AddVertex(Vertex(100 + index), index);
    return graph;
}

// Edges keyed in the order given as (first, second, trace length); the weight given is 0, as
// the graph takes the sections' own lengths.
void Join(CTracingGraph& graph, std::initializer_list<std::tuple<int, int, double>> edges) {
    int key = 0;
    for (const auto& [first, second, length] : edges) {
        graph.AddEdge(Edge(length), key++, first, second, 0.0);
    }
}

TEST(TracingGraph, AVertexBeyondTheCountHasItsSlotsButIsNotFound) {
    CTracingGraph graph;
    graph.AddVertex(Vertex(7), 5);
    EXPECT_EQ(graph.GetVertexMap().size(), 1u);
    EXPECT_EQ(graph.GetVertex(5), nullptr);
    EXPECT_EQ(graph.FindVertex(7), nullptr);
    // Six slots: an edge may join 0 and 5.
    EXPECT_EQ(graph.AddEdge(Edge(1.0), 0, 0, 5, 1.0), 0u);
    EXPECT_EQ(graph.FindEdge(5, 0), 0u);
}

TEST(TracingGraph, ParallelEdgesAndLoopsKeepTheirOrder) {
    CTracingGraph graph = WithVertices(2);
    Join(graph, {{0, 1, 1.0}, {1, 0, 2.0}, {1, 1, 3.0}});
    Path edges;
    ASSERT_TRUE(graph.GetIncedentEdges(0, edges));
    EXPECT_EQ(edges, (Path{0, 1}));
    ASSERT_TRUE(graph.GetIncedentEdges(1, edges));
    EXPECT_EQ(edges, (Path{0, 1, 2, 2}));
}

TEST(TracingGraph, ATakenKeyChangesNothingYetAnswersItsIndex) {
    CTracingGraph graph = WithVertices(3);
    EXPECT_EQ(graph.AddEdge(Edge(1.0, 10), 0, 0, 1, 1.0), 0u);
    EXPECT_EQ(graph.AddEdge(Edge(9.0, 11), 0, 1, 2, 9.0), 0u);
    EXPECT_EQ(graph.GetEdgeMap().size(), 1u);
    EXPECT_EQ(graph.GetEdgeLength(0), 1.0);
    Path edges;
    for (const Index vertex : {0, 1}) {
        ASSERT_TRUE(graph.GetIncedentEdges(vertex, edges));
        EXPECT_EQ(edges, Path{0});
    }
    ASSERT_TRUE(graph.GetIncedentEdges(2, edges));
    EXPECT_TRUE(edges.empty());
    Index first = kNone, second = kNone;
    ASSERT_TRUE(graph.GetEdgeVertexes(0, first, second));
    EXPECT_EQ(second, 1u);
    graph.AddVertex(Vertex(999), 1);
    EXPECT_EQ(graph.GetVertex(1)->GetSourceIndex(), 101u);
}

TEST(TracingGraph, NegativeIndexesAreRefused) {
    CTracingGraph graph = WithVertices(2);
    graph.AddVertex(Vertex(5), -1);
    EXPECT_EQ(graph.GetVertexMap().size(), 2u);
    EXPECT_EQ(graph.AddEdge(Edge(1.0), -1, 0, 1, 1.0), kNone);
    EXPECT_EQ(graph.AddEdge(Edge(1.0), 0, -1, 1, 1.0), 0u);
    EXPECT_TRUE(graph.GetEdgeMap().empty());
    EXPECT_EQ(graph.AddEdge(Edge(1.0), 0, 0, 1, 1.0), 0u);
    EXPECT_EQ(graph.FindEdge(0, 1), 0u);
}

TEST(TracingGraph, FindsByTheHostsIndexTheFirstInKeyOrder) {
    CTracingGraph graph = WithVertices(3);
    graph.GetVertexMap4M().at(2).SetSourceIndex(101);
    EXPECT_EQ(graph.FindVertex(101), graph.GetVertex(1));
    EXPECT_EQ(graph.FindVertex(102), nullptr);
    Join(graph, {{0, 1, 1.0}, {1, 2, 2.0}, {2, 0, 3.0}});
    graph.GetEdgesMap4M().at(1).SetSourceEdgeIndex(40);
    // Every edge left without a source carries all bits set: the smallest key answers.
    EXPECT_EQ(graph.FindEdge(kNone), graph.GetEdge(0));
    EXPECT_EQ(graph.FindEdge(40), graph.GetEdge(1));
    EXPECT_EQ(graph.FindEdge(41), nullptr);
}

TEST(TracingGraph, AVertexPutInPlaceWithoutItsSlotWalksAlone) {
    CTracingGraph graph;
    graph.GetVertexMap4M().emplace(0, Vertex(1));
    Path path;
    EXPECT_TRUE(graph.GetDFSVertexPath(0, path));
    EXPECT_EQ(path, Path{0});
    EXPECT_TRUE(graph.GetWFSVertexPath(0, path));
    EXPECT_EQ(path, Path{0});
    EXPECT_TRUE(graph.GetWFSEdgePath(0, path));
    EXPECT_TRUE(path.empty());
}

TEST(TracingGraph, CopiesAreDeep) {
    CTracingGraph graph = WithVertices(2);
    graph.AddEdge(Edge(1.0), 0, 0, 1, 1.0);
    graph.SetSourcePoint(1);
    CTracingGraph copy = graph;
    copy.GetEdgesMap4M().at(0).SetName(L"Уч1");
    copy.GetVertexMap4M().at(0).SetNeedTracing(false);
    copy.AddVertex(Vertex(5), 2);
    EXPECT_TRUE(graph.GetEdge(0)->GetName().IsEmpty());
    EXPECT_TRUE(graph.GetVertex(0)->NeedTracing());
    EXPECT_EQ(graph.GetVertexMap().size(), 2u);
    EXPECT_EQ(copy.GetSourceDescription(), 1u);
    graph = copy;
    EXPECT_EQ(graph.GetEdge(0)->GetName(), L"Уч1");
    Path path;
    ASSERT_TRUE(graph.GetShortestPath(0, 1, path));
    EXPECT_EQ(path, (Path{0, 1}));
}

TEST(TracingGraph, WalksOrderSectionsByTheirTraceLength) {
    // Triangle a–b 3, b–c 2, c–a 1: the trace lengths, not the weights given, count.
    CTracingGraph graph = WithVertices(3);
    Join(graph, {{0, 1, 3.0}, {1, 2, 2.0}, {2, 0, 1.0}});
    Path path;
    ASSERT_TRUE(graph.GetDFSEdgePath(0, path));
    EXPECT_EQ(path, (Path{0, 1, 2}));
    ASSERT_TRUE(graph.GetWFSVertexPath(0, path));
    EXPECT_EQ(path, (Path{0, 2, 1}));
    graph.GetEdgesMap4M().at(2).SetTraceLen(10.0);
    ASSERT_TRUE(graph.GetWFSVertexPath(0, path));
    EXPECT_EQ(path, (Path{0, 1, 2}));
}

}  // namespace
