/*
 * Checks the graph's walks, look-ups and shortest paths on small graphs whose answers can be
 * worked out by hand. Vertices and edges are named by index, and edge length decides the order of
 * walks: depth first takes the longest edge, breadth first the shortest. Other tests fix what
 * happens at the borders, such as unknown starts, taken keys, parallel edges and self-loops, and a
 * long chain guards against walks that recurse.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "bom/tests/tracing/graph/TestGraph.h"

namespace {

using namespace graph_testing;

constexpr Index kNone = Graph::kNone;

// Triangle a=0, b=1, c=2: a–b 3, b–c 2, c–a 1.
Graph Triangle() { return MakeGraph(3, {{0, 1, 3.0}, {1, 2, 2.0}, {2, 0, 1.0}}); }

TEST(BaseGraph, DepthFirstTakesTheLongestUnwalkedEdge) {
    const Graph graph = Triangle();
    Path edges, vertexes;
    ASSERT_TRUE(graph.GetDFSEdgePath(0, edges));
    // From 0 edge 0 (3) beats edge 2 (1), then edge 1 leads to 2, and edge 2 closes the ring. The
    // edge path includes the closing edge although it reaches no new vertex.
    EXPECT_EQ(edges, (Path{0, 1, 2}));
    ASSERT_TRUE(graph.GetDFSVertexPath(0, vertexes));
    EXPECT_EQ(vertexes, (Path{0, 1, 2}));
}

TEST(BaseGraph, BreadthFirstReachesTheShortestEdgeFirst) {
    const Graph graph = Triangle();
    Path vertexes, edges;
    ASSERT_TRUE(graph.GetWFSVertexPath(0, vertexes));
    // Edge 2 (1) comes before edge 0 (3), so vertex 2 is reached ahead of vertex 1.
    EXPECT_EQ(vertexes, (Path{0, 2, 1}));
    // At a: c–a then a–b; at c: b–c to the queued b; b has nothing unexpanded left.
    ASSERT_TRUE(graph.GetWFSEdgePath(0, edges));
    EXPECT_EQ(edges, (Path{2, 0, 1}));
}

TEST(BaseGraph, LoneVertexWalksToItselfAlone) {
    const Graph graph = MakeGraph(2, {});
    // Filled beforehand to show that the walk clears what it is given.
    Path path{7};
    EXPECT_TRUE(graph.GetDFSEdgePath(1, path));
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(graph.GetDFSVertexPath(1, path));
    EXPECT_EQ(path, Path{1});
    EXPECT_TRUE(graph.GetWFSVertexPath(1, path));
    EXPECT_EQ(path, Path{1});
}

TEST(BaseGraph, UnknownStartFailsEveryWalk) {
    const Graph graph = Triangle();
    Path path{7};
    EXPECT_FALSE(graph.GetIncedentEdges(3, path));
    // Unlike the walks, this look-up leaves the path untouched when it fails.
    EXPECT_EQ(path, Path{7});
    EXPECT_FALSE(graph.GetDFSEdgePath(3, path));
    EXPECT_FALSE(graph.GetWFSVertexPath(3, path));
    EXPECT_FALSE(graph.GetAdjacentVertexes(3, path));
}

TEST(BaseGraph, FarUnknownStartsFailWithTheStartAlone) {
    const Graph graph = Triangle();
    // The largest index below kNone. A walk that sized a table by its start would ask for an
    // enormous one here.
    constexpr Index kFar = kNone - 1;
    Path path;
    EXPECT_FALSE(graph.GetDFSVertexPath(kFar, path));
    // A failed vertex walk still holds its start, while a failed edge walk holds nothing.
    EXPECT_EQ(path, Path{kFar});
    EXPECT_FALSE(graph.GetWFSVertexPath(kFar, path));
    EXPECT_EQ(path, Path{kFar});
    EXPECT_FALSE(graph.GetDFSEdgePath(kFar, path));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(graph.GetWFSEdgePath(kFar, path));
    EXPECT_TRUE(path.empty());
    // Paths handed in may hold anything; a walk only adds to them.
    Path vertexes{kFar, 0}, edges{kFar};
    // Vertex 0 is already listed, so it is not added again, yet the walk passes through it: edge 0
    // (3) from 1 to 0, edge 2 to vertex 2, then edge 1 back to 1.
    EXPECT_TRUE(graph.DFSVisit(1, vertexes, edges));
    EXPECT_EQ(vertexes, (Path{kFar, 0, 1, 2}));
    EXPECT_EQ(edges, (Path{kFar, 0, 2, 1}));
}

TEST(BaseGraph, EdgeEndsComeInSlotOrder) {
    const Graph graph = MakeGraph(6, {{5, 2, 1.0}});
    Index first = 0, second = 0;
    ASSERT_TRUE(graph.GetEdgeVertexes(0, first, second));
    // The edge was added as 5 to 2; the ends come back with the lower index first.
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(second, 5u);
    EXPECT_FALSE(graph.GetEdgeVertexes(1, first, second));
}

TEST(BaseGraph, SharedVertexOfTwoEdges) {
    const Graph graph = MakeGraph(4, {{0, 1, 1.0}, {1, 2, 1.0}, {2, 3, 1.0}});
    Index vertex = 0;
    EXPECT_TRUE(graph.GetAdjacentVertex(0, 1, vertex));
    EXPECT_EQ(vertex, 1u);
    EXPECT_FALSE(graph.GetAdjacentVertex(0, 2, vertex));
    // On failure the result is overwritten with kNone, so the 1 found before does not linger.
    EXPECT_EQ(vertex, kNone);
    EXPECT_FALSE(graph.GetAdjacentVertex(0, 3, vertex));
}

TEST(BaseGraph, FindEdgeGivesTheFirstParallelEdgeAndNoneOutsideTheSlots) {
    const Graph graph = MakeGraph(3, {{0, 1, 1.0}, {0, 1, 2.0}});
    // Finds the edge whichever end is named first, and of two parallel edges gives the one added
    // first.
    EXPECT_EQ(graph.FindEdge(1, 0), 0u);
    EXPECT_EQ(graph.FindEdge(0, 2), kNone);
    EXPECT_EQ(graph.FindEdge(3, 0), kNone);
    EXPECT_EQ(graph.FindEdge(0, 3), kNone);
}

TEST(BaseGraph, ParallelEdgesAndSelfLoopsFillTheListsInOrder) {
    const Graph graph = MakeGraph(2, {{0, 1, 1.0}, {0, 1, 2.0}, {1, 1, 4.0}});
    Path edges, vertexes;
    ASSERT_TRUE(graph.GetIncedentEdges(1, edges));
    // A self-loop is listed once for each of its ends, so edge 2 appears twice, as does vertex 1
    // among its own neighbours.
    EXPECT_EQ(edges, (Path{0, 1, 2, 2}));
    ASSERT_TRUE(graph.GetAdjacentVertexes(1, vertexes));
    EXPECT_EQ(vertexes, (Path{0, 0, 1, 1}));
}

// A hub joined to 0..5 leaves, and a copy and a move of that graph: the lists keep every pair
// in the order of adding however many there are.
TEST(BaseGraph, ListsOfEveryLengthKeepTheirPairsInOrderInCopies) {
    for (Index leaves = 0; leaves <= 5; ++leaves) {
        SCOPED_TRACE(leaves);
        // Vertex 0 is the hub, and leaf k hangs on edge k - 1. With no leaves the hub still
        // exists, so its look-ups succeed with empty lists.
        Graph graph = MakeGraph(leaves + 1, {});
        Path hubEdges, hubVertexes;
        for (Index leaf = 1; leaf <= leaves; ++leaf) {
            graph.AddEdge(Edge(1.0), leaf - 1, 0, leaf);
            hubEdges.push_back(leaf - 1);
            hubVertexes.push_back(leaf);
        }
        // The copy is made before the move, so both graphs start from the same lists and are held
        // to the same answers.
        const Graph copy = graph;
        const Graph moved = std::move(graph);
        for (const Graph* each : {&copy, &moved}) {
            Path edges, vertexes;
            ASSERT_TRUE(each->GetIncedentEdges(0, edges));
            EXPECT_EQ(edges, hubEdges);
            ASSERT_TRUE(each->GetAdjacentVertexes(0, vertexes));
            EXPECT_EQ(vertexes, hubVertexes);
            for (Index leaf = 1; leaf <= leaves; ++leaf) {
                ASSERT_TRUE(each->GetAdjacentVertexes(leaf, vertexes));
                EXPECT_EQ(vertexes, Path{0});
                EXPECT_EQ(each->FindEdge(leaf, 0), leaf - 1);
            }
        }
    }
}

TEST(BaseGraph, TakenKeysKeepTheFirstRecordAndItsEnds) {
    Graph graph = MakeGraph(2, {{0, 1, 1.0}});
    graph.AddVertex({}, 0);
    // Returns the key already there and drops the new record: the length stays 1.0, not 9.0, and
    // the ends do not list the edge twice.
    EXPECT_EQ(graph.AddEdge(Edge(9.0), 0, 0, 1), 0u);
    EXPECT_EQ(graph.GetEdgeMap().size(), 1u);
    EXPECT_EQ(graph.GetEdgeLength(0), 1.0);
    Path edges;
    ASSERT_TRUE(graph.GetIncedentEdges(0, edges));
    EXPECT_EQ(edges, Path{0});
}

TEST(BaseGraph, AnEdgeToAVertexWithoutSlotIsRefusedWhole) {
    Graph graph = MakeGraph(2, {});
    // Vertex 0 is valid and only the second end is not. The ends must be checked before anything
    // is stored, or vertex 0 would keep an edge that the map lacks.
    EXPECT_THROW(graph.AddEdge(Edge(1.0), 0, 0, 2), std::out_of_range);
    EXPECT_TRUE(graph.GetEdgeMap().empty());
    Path edges;
    ASSERT_TRUE(graph.GetIncedentEdges(0, edges));
    EXPECT_TRUE(edges.empty());
}

TEST(BaseGraph, KeysAtOrAboveTheCountAreAbsent) {
    Graph graph;
    // The only vertex has key 5, so the count is 1 and key 5 is not below it: GetVertex finds
    // nothing though the map holds the record.
    graph.AddVertex({}, 5);
    EXPECT_EQ(graph.GetVertex(5), nullptr);
    EXPECT_EQ(graph.GetVertexMap().size(), 1u);
    EXPECT_EQ(graph.FindEdge(5, 0), kNone);  // six slots, none joined
    EXPECT_EQ(graph.FindEdge(6, 0), kNone);
    // An absent edge has length 0.0, which its length alone does not tell from an edge of no
    // length.
    EXPECT_EQ(graph.GetEdgeLength(3), 0.0);
}

TEST(BaseGraph, ShortestPathAcrossComponentsAndToItself) {
    const Graph graph = MakeGraph(5, {{0, 1, 5.0}, {1, 2, 1.0}, {0, 2, 7.0}, {3, 4, 1.0}});
    Path path;
    ASSERT_TRUE(graph.GetShortestPath(0, 2, path));
    // Going through 1 costs 5 + 1 = 6 against 7 for the direct edge.
    EXPECT_EQ(path, (Path{0, 1, 2}));
    EXPECT_FALSE(graph.GetShortestPath(0, 4, path));
    // A path from a vertex to itself succeeds even for an index the graph does not have.
    EXPECT_TRUE(graph.GetShortestPath(9, 9, path));
    EXPECT_EQ(path, Path{9});
    Graph::ShortestTree tree;
    graph.BuildShortestTree(0, tree);
    ASSERT_EQ(tree.size(), 5u);
    EXPECT_EQ(tree.at(2).distance, 6.0);
    EXPECT_EQ(tree.at(3).distance, Graph::kUnreached);
    EXPECT_TRUE(tree.at(3).path.empty());
}

TEST(BaseGraph, EqualDistancesAreTakenByVertexIndex) {
    // 3 lies 2 away through 1 and through 2; 2 is joined to 0 first, yet 1 is taken first
    // and keeps the path, since a tie does not replace it.
    const Graph graph = MakeGraph(4, {{0, 2, 1.0}, {0, 1, 1.0}, {2, 3, 1.0}, {1, 3, 1.0}});
    Graph::ShortestTree tree;
    graph.BuildShortestTree(0, tree);
    EXPECT_EQ(tree.at(3).distance, 2.0);
    // The path in the tree stops before the vertex itself, while GetShortestPath includes it.
    EXPECT_EQ(tree.at(3).path, (Path{0, 1}));
    Path path;
    ASSERT_TRUE(graph.GetShortestPath(0, 3, path));
    EXPECT_EQ(path, (Path{0, 1, 3}));
}

TEST(BaseGraph, ShortestTreeFromBeyondTheSlotsReachesNothing) {
    const Graph graph = Triangle();
    Graph::ShortestTree tree;
    graph.BuildShortestTree(7, tree);
    // An unknown start still yields an entry for each vertex, so readers must test the distance
    // and not the presence of a key.
    ASSERT_EQ(tree.size(), 3u);
    for (const auto& [vertex, item] : tree) {
        EXPECT_EQ(item.vertex, vertex);
        EXPECT_EQ(item.distance, Graph::kUnreached);
        EXPECT_TRUE(item.path.empty());
    }
}

TEST(BaseGraph, NextEdgeSkipsTheVisitedAndTakesTheLongest) {
    const Graph graph = Triangle();
    Path candidates{0, 1, 2};
    Index edge = kNone;
    // Edge 0 is visited, so it is removed from the candidates, and edge 1 (2) wins over edge 2
    // (1).
    ASSERT_TRUE(graph.GetNextEdge(edge, candidates, Path{0}));
    EXPECT_EQ(edge, 1u);
    EXPECT_EQ(candidates, (Path{1, 2}));
    EXPECT_FALSE(graph.GetNextEdge(edge, candidates, Path{1, 2}));
}

TEST(BaseGraph, SourcePointIsKept) {
    Graph graph;
    EXPECT_EQ(graph.GetSourceDescription(), kNone);
    // Accepted on a graph with no vertices: the index is stored without being looked up.
    EXPECT_TRUE(graph.SetSourcePoint(4));
    EXPECT_EQ(graph.GetSourceDescription(), 4u);
}

TEST(BaseGraph, LongPathWalksWithoutExhaustingTheStack) {
    // A chain this long would overflow the stack if a walk used one call frame per vertex.
    constexpr Index kCount = 200000;
    Graph graph;
    for (Index vertex = 0; vertex < kCount; ++vertex) graph.AddVertex({}, vertex);
    for (Index edge = 0; edge + 1 < kCount; ++edge) graph.AddEdge(Edge(1.0), edge, edge, edge + 1);
    Path path;
    ASSERT_TRUE(graph.GetDFSEdgePath(0, path));
    EXPECT_EQ(path.size(), kCount - 1);
    ASSERT_TRUE(graph.GetWFSVertexPath(0, path));
    EXPECT_EQ(path.size(), kCount);
    ASSERT_TRUE(graph.GetWFSEdgePath(0, path));
    EXPECT_EQ(path.size(), kCount - 1);
    // Edges run from 0 to kCount - 2, and the breadth-first walk ends on the far one.
    EXPECT_EQ(path.back(), kCount - 2);
}

}  // namespace
