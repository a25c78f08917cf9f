/*
 * Pins down, on small networks with hand-counted answers, the order and the failure behaviour of
 * the graph's shortest paths and of its depth-first and breadth-first walks. Vertices are numbered
 * as the segments' ends first appear and edges as the segments are listed, so the expected lists
 * can be read off the coordinates. Paths to the source need SetSourcePoint first; paths between
 * two vertices and walks do not. Output lists are often filled beforehand, to tell a list that was
 * cleared from one left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/network/tests/TestNetwork.h"

namespace wl {
namespace {

using test::Indices;
using test::TestNetwork;

// Vertices 0, 1, 2 with edges of lengths 3 and 4.
TestNetwork Chain() { return TestNetwork({{{0, 0}, {3, 0}}, {{3, 0}, {7, 0}}}); }

// The lists run from the source to the asked point, not the other way, and an edge path is one
// shorter than its vertex path: vertices 0, 1, 2 against edges 0, 1.
TEST(GraphPaths, PathsToTheSourceAlongAChain) {
    TestNetwork net = Chain();
    ASSERT_TRUE(net->SetSourcePoint({0, 0}));
    Indices vertices;
    ASSERT_TRUE(net->GetShortestVertexPathToSource({7, 0}, vertices));
    EXPECT_EQ(vertices, (Indices{0, 1, 2}));
    ASSERT_TRUE(net->GetShortestVertexPathToSource({3, 0}, vertices));
    EXPECT_EQ(vertices, (Indices{0, 1}));
    Indices edges;
    ASSERT_TRUE(net->GetShortestEdgePathToSource({7, 0}, edges));
    EXPECT_EQ(edges, (Indices{0, 1}));
}

TEST(GraphPaths, AtTheSourceItself) {
    TestNetwork net = Chain();
    ASSERT_TRUE(net->SetSourcePoint({3, 0}));
    Indices vertices;
    ASSERT_TRUE(net->GetShortestVertexPathToSource({3, 0}, vertices));
    EXPECT_EQ(vertices, Indices{1});
    // The stale 5 must go: at the source the edge path succeeds with an empty list, so empty alone
    // does not mean failure.
    Indices edges{5};
    ASSERT_TRUE(net->GetShortestEdgePathToSource({3, 0}, edges));
    EXPECT_TRUE(edges.empty());
    ASSERT_TRUE(net->GetShortestEdgePathToSource({7, 0}, edges));
    EXPECT_EQ(edges, Indices{1});
}

TEST(GraphPaths, AnUnconnectedPartHasNoPath) {
    TestNetwork net({{{0, 0}, {3, 0}}, {{10, 0}, {12, 0}}});
    ASSERT_TRUE(net->SetSourcePoint({0, 0}));
    Indices out{9};
    EXPECT_FALSE(net->GetShortestVertexPathToSource({12, 0}, out));
    // The failures differ in what they leave. For a vertex out of reach the vertex path keeps the
    // old list and the edge path clears it; for a point at no vertex both keep it; the search by
    // indices clears it.
    EXPECT_EQ(out, Indices{9});
    EXPECT_FALSE(net->GetShortestEdgePathToSource({12, 0}, out));
    EXPECT_TRUE(out.empty());
    out = {9};
    EXPECT_FALSE(net->GetShortestVertexPathToSource({5, 5}, out));
    EXPECT_FALSE(net->GetShortestEdgePathToSource({5, 5}, out));
    EXPECT_EQ(out, Indices{9});
    EXPECT_FALSE(net->GetShortestPath(0, 3, out));
    EXPECT_TRUE(out.empty());
}

TEST(GraphPaths, ShortestPathBetweenVerticesAndPoints) {
    // The way round through vertex 3 is far longer.
    TestNetwork net({{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {-3, 4}}, {{-3, 4}, {0, 0}}});
    Indices path;
    ASSERT_TRUE(net->GetShortestPath(0, 2, path));
    EXPECT_EQ(path, (Indices{0, 1, 2}));
    // A tie: from vertex 3 to vertex 1 it is 5 + 1 = 6 both through vertex 0 and through vertex 2,
    // and the way through the lower index is expected.
    ASSERT_TRUE(net->GetShortestPath({-3, 4}, {1, 0}, path));
    EXPECT_EQ(path, (Indices{3, 0, 1}));
    ASSERT_TRUE(net->GetShortestPath(2, 2, path));
    EXPECT_EQ(path, Indices{2});
    path = {9};
    EXPECT_FALSE(net->GetShortestPath({0, 0}, {7, 7}, path));
    EXPECT_EQ(path, Indices{9});
    // The vertices are 0 to 3, so 4 is just past the end. A bad index clears the list, while the
    // point at no vertex above left it as it was.
    EXPECT_FALSE(net->GetShortestPath(4, 0, path));
    EXPECT_TRUE(path.empty());
    // Searches between given vertices must not set a source as a side effect.
    EXPECT_EQ(net->GetSourceDescription(), CTraceGraph::kNone);
}

// A grid of equal edges and a part of two ways of one length but not of one count of
// vertices, where paths tie, and a part apart: the counts of one search are the sizes of the
// paths found target by target.
TEST(GraphPaths, OneSearchCountsThePathsOfEveryTarget) {
    std::vector<test::SegmentEnds> ends;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (i < 3) ends.push_back({{double(i), double(j)}, {double(i + 1), double(j)}});
            if (j < 3) ends.push_back({{double(i), double(j)}, {double(i), double(j + 1)}});
        }
    // A part apart, so that some targets have no path and must count 0.
    ends.push_back({{10, 10}, {11, 10}});
    // Two ways of length 10 from (40, 0) to (46, 0), of two edges and of three.
    for (const test::SegmentEnds& tie : {test::SegmentEnds{{40, 0}, {43, 4}},
                                         {{43, 4}, {46, 0}},
                                         {{40, 0}, {40, -2}},
                                         {{40, -2}, {46, -2}},
                                         {{46, -2}, {46, 0}}})
        ends.push_back(tie);
    TestNetwork net(ends);
    const std::size_t vertices = net->GetVertexMap().size();
    for (std::size_t from = 0; from < vertices; ++from) {
        Indices counts;
        ASSERT_TRUE(net->GetShortestPathVertexCounts(from, counts));
        ASSERT_EQ(counts.size(), vertices);
        for (std::size_t to = 0; to < vertices; ++to) {
            Indices path;
            // A failed search stands for 0. A vertex to itself counts 1, as its path is the vertex
            // alone, so 0 is free to mean unreachable. In the tied part the count from (40, 0) to
            // (46, 0) is 3 or 4 by the way chosen, so both searches must settle ties alike.
            const std::size_t expected = net->GetShortestPath(from, to, path) ? path.size() : 0;
            EXPECT_EQ(counts[to], expected) << from << " to " << to;
        }
    }
    Indices counts{9};
    EXPECT_FALSE(net->GetShortestPathVertexCounts(vertices, counts));
    EXPECT_TRUE(counts.empty());
}

// The source matters only to the two queries that lead to it; the others take their start as an
// argument.
TEST(GraphPaths, WithoutASourceOnlyThePathsToItFail) {
    TestNetwork net = Chain();
    Indices out;
    EXPECT_FALSE(net->GetShortestVertexPathToSource({0, 0}, out));
    EXPECT_FALSE(net->GetShortestEdgePathToSource({0, 0}, out));
    EXPECT_TRUE(net->GetShortestPath(0, 2, out));
    EXPECT_TRUE(net->GetDFSVertexPath(0, out));
    EXPECT_TRUE(net->GetWFSEdgePath(0, out));
}

// Vertex 0 in the middle, arms of lengths 2, 5 and 3 to vertices 1, 2 and 3.
TestNetwork Star() { return TestNetwork({{{0, 0}, {2, 0}}, {{0, 0}, {0, 5}}, {{0, 0}, {-3, 0}}}); }

TEST(GraphWalks, DepthFirstTakesTheLongestEdgeFirst) {
    TestNetwork net = Star();
    Indices edges;
    ASSERT_TRUE(net->GetDFSEdgePath(0, edges));
    EXPECT_EQ(edges, (Indices{1, 2, 0}));
    Indices vertices;
    ASSERT_TRUE(net->GetDFSVertexPath(0, vertices));
    EXPECT_EQ(vertices, (Indices{0, 2, 3, 1}));
    // From the tip of an arm the only way leads to the middle, where length decides again: 5 to
    // vertex 2, then 3 to vertex 3.
    ASSERT_TRUE(net->GetDFSVertexPath(1, vertices));
    EXPECT_EQ(vertices, (Indices{1, 0, 2, 3}));
}

// The opposite preference to the depth-first walk: lengths 2, 3, 5 give edges 0, 2, 1.
TEST(GraphWalks, BreadthFirstTakesTheNearestNeighbourFirst) {
    TestNetwork net = Star();
    Indices vertices;
    ASSERT_TRUE(net->GetWFSVertexPath(0, vertices));
    EXPECT_EQ(vertices, (Indices{0, 1, 3, 2}));
    Indices edges;
    ASSERT_TRUE(net->GetWFSEdgePath(0, edges));
    EXPECT_EQ(edges, (Indices{0, 2, 1}));
}

TEST(GraphWalks, DepthFirstTraversesARingsClosingEdgeAndGoesOnFromThere) {
    // Triangle 0-1-2 of sides 10, 8, 6 and a spur of length 1 at vertex 0.
    TestNetwork net(
        {{{0, 0}, {10, 0}}, {{10, 0}, {3.6, 4.8}}, {{3.6, 4.8}, {0, 0}}, {{0, 0}, {-1, 0}}});
    Indices edges;
    ASSERT_TRUE(net->GetDFSEdgePath(0, edges));
    // The sides go by length, 10, 8, 6. The last one, edge 2, leads back to vertex 0, already
    // visited, yet it is listed, and the spur follows from there.
    EXPECT_EQ(edges, (Indices{0, 1, 2, 3}));
    Indices vertices;
    ASSERT_TRUE(net->GetDFSVertexPath(0, vertices));
    EXPECT_EQ(vertices, (Indices{0, 1, 2, 3}));
    ASSERT_TRUE(net->GetDFSEdgePath(3, edges));
    EXPECT_EQ(edges, (Indices{3, 0, 1, 2}));
}

TEST(GraphWalks, BreadthFirstListsEveryEdgeOfATriangleOnce) {
    TestNetwork net({{{0, 0}, {4, 0}}, {{4, 0}, {0, 3}}, {{0, 3}, {0, 0}}});
    Indices edges;
    ASSERT_TRUE(net->GetWFSEdgePath(0, edges));
    // From vertex 0 the side of 3 comes before the side of 4. Edge 1 joins the two vertices found
    // so, and is listed once although both ends lead to it.
    EXPECT_EQ(edges, (Indices{2, 0, 1}));
    Indices vertices;
    ASSERT_TRUE(net->GetWFSVertexPath(0, vertices));
    EXPECT_EQ(vertices, (Indices{0, 2, 1}));
}

TEST(GraphWalks, ALoopIsTraversedOnceDepthFirstAndListedTwiceBreadthFirst) {
    // Both ends of the second segment lie 0.0004 from (10, 0) and join vertex 1, which makes edge
    // 1 a loop there.
    TestNetwork net({{{0, 0}, {10, 0}}, {{10.0004, 0}, {9.9996, 0}}});
    Indices edges;
    ASSERT_TRUE(net->GetDFSEdgePath(0, edges));
    EXPECT_EQ(edges, (Indices{0, 1}));
    ASSERT_TRUE(net->GetWFSEdgePath(0, edges));
    // A caller that counts edges by this list must allow for the loop's second entry.
    EXPECT_EQ(edges, (Indices{0, 1, 1}));
    Indices vertices;
    ASSERT_TRUE(net->GetWFSVertexPath(1, vertices));
    EXPECT_EQ(vertices, (Indices{1, 0}));
}

// Vertices 0 and 1 form one part, 2 to 4 the other; success means the start's part was walked, not
// the whole network.
TEST(GraphWalks, WalksStayInTheStartsPart) {
    TestNetwork net({{{0, 0}, {3, 0}}, {{10, 0}, {12, 0}}, {{12, 0}, {12, 5}}});
    Indices out;
    ASSERT_TRUE(net->GetDFSVertexPath(2, out));
    EXPECT_EQ(out, (Indices{2, 3, 4}));
    ASSERT_TRUE(net->GetWFSEdgePath(0, out));
    EXPECT_EQ(out, Indices{0});
}

// Both the index just past the last vertex and kNone are refused, and each walk clears the list it
// was given.
TEST(GraphWalks, AStartThatIsNoVertexFails) {
    TestNetwork net = Star();
    const std::size_t count = net->GetVertexMap().size();
    Indices out{1, 2};
    EXPECT_FALSE(net->GetDFSVertexPath(count, out));
    EXPECT_TRUE(out.empty());
    out = {1};
    EXPECT_FALSE(net->GetDFSEdgePath(count, out));
    EXPECT_TRUE(out.empty());
    out = {1};
    EXPECT_FALSE(net->GetWFSVertexPath(count, out));
    EXPECT_TRUE(out.empty());
    out = {1};
    EXPECT_FALSE(net->GetWFSEdgePath(CTraceGraph::kNone, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace wl
