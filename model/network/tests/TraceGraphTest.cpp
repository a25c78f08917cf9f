/*
 * Checks the trace graph on small hand-made networks. Inserting a segment matches its ends to
 * existing vertices within a thousandth of a unit, adds vertices where none match, and joins them
 * by an edge that refers to the segment. Setting a source on a vertex then finds the shortest
 * paths, turns the edges so that flow leaves the source, and records in each segment whether flow
 * follows its drawing. Results that depend on the source are as of the last successful
 * SetSourcePoint, and where several vertices or edges match a point the lowest number wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/network/tests/TestNetwork.h"

namespace wl {
namespace {

using kest::geometry::CVector2d;
using test::Indices;
using test::TestNetwork;

constexpr std::size_t kNone = CTraceGraph::kNone;

TEST(TraceGraph, NewGraphIsEmptyWithoutASource) {
    TestNetwork net({});
    EXPECT_TRUE(net->GetVertexMap().empty());
    EXPECT_TRUE(net->GetEdgeMap().empty());
    EXPECT_TRUE(net->GetAdjList().empty());
    EXPECT_EQ(net->GetSourceDescription(), kNone);
    EXPECT_EQ(net->GetSourcePoint().x, 0.0);
}

TEST(TraceGraph, VerticesAndEdgesAreNumberedInOrderOfCreation) {
    TestNetwork net({{{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}});
    ASSERT_EQ(net->GetVertexMap().size(), 3u);
    EXPECT_EQ(net->GetVertex(0)->GetPos().x, 0.0);
    EXPECT_EQ(net->GetVertex(1)->GetPos().x, 10.0);
    EXPECT_EQ(net->GetVertex(2)->GetPos().y, 5.0);
    std::size_t a = kNone, b = kNone;
    ASSERT_TRUE(net->GetEdgeVertexes(0, a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(std::size_t{0}, std::size_t{1}));
    ASSERT_TRUE(net->GetEdgeVertexes(1, a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(std::size_t{1}, std::size_t{2}));
    // Each entry is a neighbouring vertex followed by the edge leading to it: vertex 1 reaches
    // vertex 0 by edge 0 and vertex 2 by edge 1.
    const std::vector<std::pair<std::size_t, std::size_t>> listOfVertex1 = {{0, 0}, {2, 1}};
    EXPECT_EQ(net->GetAdjList()[1], listOfVertex1);
    // The addresses are equal, so the edge refers to the caller's segment and holds no copy. The
    // segment has to outlive its use through the graph.
    EXPECT_EQ(&net->GetEdge(1)->GetSegment().GetEnd(), &net.segments[1].GetEnd());
}

// An end 0.0009 away joins the vertex, which keeps the position it was created with, 10.0. At
// 0.0011 the end becomes a fourth vertex.
TEST(TraceGraph, EndsWithinAThousandthShareAVertex) {
    TestNetwork near({{{0, 0}, {10, 0}}, {{10.0009, 0}, {20, 0}}});
    EXPECT_EQ(near->GetVertexMap().size(), 3u);
    EXPECT_EQ(near->GetVertex(1)->GetPos().x, 10.0);
    TestNetwork apart({{{0, 0}, {10, 0}}, {{10.0011, 0}, {20, 0}}});
    EXPECT_EQ(apart->GetVertexMap().size(), 4u);
}

TEST(TraceGraph, APointNearSeveralVerticesFindsTheLowest) {
    TestNetwork net({{{0, 0}, {10, 0}}, {{10.0015, 0}, {20, 0}}});
    ASSERT_EQ(net->GetVertexMap().size(), 4u);
    // The point is 0.0008 from vertex 1 and 0.0007 from vertex 2. Both match, and the lower number
    // wins over the nearer vertex. In the next line vertex 1 is 0.0012 away and no longer matches.
    EXPECT_EQ(net->FindVertex({10.0008, 0}), 1u);
    EXPECT_EQ(net->FindVertex({10.0012, 0}), 2u);
    EXPECT_EQ(net->FindVertex({10.0, 0.0011}), kNone);
}

// The direction of drawing makes no difference: neither the reversed nor the repeated segment adds
// an edge or an adjacency entry.
TEST(TraceGraph, ASecondSegmentOnTheSameEndsAddsNoEdge) {
    TestNetwork net({{{0, 0}, {10, 0}}, {{10, 0}, {0, 0}}, {{0, 0}, {10, 0}}});
    EXPECT_EQ(net->GetEdgeMap().size(), 1u);
    EXPECT_EQ(net->GetAdjList()[0].size(), 1u);
}

// Both ends lie 0.0004 from vertex 0 and join it. A loop has two ends there, so it appears twice
// among the vertex's edges, and the vertex appears twice as its own neighbour.
TEST(TraceGraph, ASegmentWhoseEndsMatchOneVertexIsALoop) {
    TestNetwork net({{{0, 0}, {10, 0}}, {{0.0004, 0}, {-0.0004, 0}}});
    ASSERT_EQ(net->GetEdgeMap().size(), 2u);
    std::size_t a = kNone, b = kNone;
    ASSERT_TRUE(net->GetEdgeVertexes(1, a, b));
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 0u);
    Indices edges;
    ASSERT_TRUE(net->GetIncedentEdges(0, edges));
    EXPECT_EQ(edges, (Indices{0, 1, 1}));
    Indices vertices;
    ASSERT_TRUE(net->GetAdjacentVertexes(0, vertices));
    EXPECT_EQ(vertices, (Indices{1, 0, 0}));
}

// The ends are only 0.0005 apart, yet they do not merge: neither finds a vertex that existed
// before this segment. A later look-up within reach of both gives the lower number.
TEST(TraceGraph, AShortSegmentOnNoVertexGetsTwoVertices) {
    TestNetwork net({{{0, 0}, {0.0005, 0}}});
    EXPECT_EQ(net->GetVertexMap().size(), 2u);
    EXPECT_EQ(net->GetEdgeMap().size(), 1u);
    EXPECT_EQ(net->FindVertex({0.0002, 0}), 0u);
}

TEST(TraceGraph, EdgeEndsComeLowerIndexFirst) {
    // Edge 3 is drawn from vertex 5 to vertex 2.
    TestNetwork net({{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{3, 0}, {4, 0}}, {{5, 0}, {2, 0}}});
    std::size_t a = kNone, b = kNone;
    ASSERT_TRUE(net->GetEdgeVertexes(3, a, b));
    EXPECT_EQ(a, 2u);
    EXPECT_EQ(b, 5u);
}

// Bad indices are answered with a null pointer, kNone, a zero length or false, and outputs keep
// the values they had. The odd starting values 7, 8 and 9 are there to show that.
TEST(TraceGraph, OutOfRangeIndicesNeverFault) {
    TestNetwork net({{{0, 0}, {3, 4}}});
    EXPECT_EQ(net->GetVertex(2), nullptr);
    EXPECT_EQ(net->GetEdge(1), nullptr);
    EXPECT_EQ(net->FindEdge(2, 0), kNone);
    EXPECT_EQ(net->FindEdge(0, 7), kNone);
    EXPECT_EQ(net->GetEdgeLength(1), 0.0);
    EXPECT_EQ(net->GetEdgeLength(-1), 0.0);
    EXPECT_DOUBLE_EQ(net->GetEdgeLength(0), 5.0);
    std::size_t a = 7, b = 8;
    EXPECT_FALSE(net->GetEdgeVertexes(1, a, b));
    EXPECT_EQ(a, 7u);
    EXPECT_EQ(b, 8u);
    Indices out{9};
    EXPECT_FALSE(net->GetAdjacentVertexes(2, out));
    EXPECT_FALSE(net->GetIncedentEdges(2, out));
    EXPECT_EQ(out, Indices{9});
    std::size_t shared = 9;
    // Edge 1 does not exist, so the output is left alone. For two existing edges without a common
    // vertex it is set to kNone instead.
    EXPECT_FALSE(net->GetAdjacentVertex(0, 1, shared));
    EXPECT_EQ(shared, 9u);
    EXPECT_FALSE(net->UpdateEdgeNets(1, {L"T1"}));
}

TEST(TraceGraph, EdgesFoundBetweenVerticesAndAtPoints) {
    TestNetwork net({{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{0, 0}, {0, 10}}});
    EXPECT_EQ(net->FindEdge(1, 2), 1u);
    EXPECT_EQ(net->FindEdge(2, 1), 1u);
    EXPECT_EQ(net->FindEdge(2, 3), kNone);
    EXPECT_EQ(net->FindEdge({5, 0}), 0u);
    // The point is the common end of edges 0 and 1, and the lower number is returned.
    EXPECT_EQ(net->FindEdge({10, 0}), 0u);
    EXPECT_EQ(net->FindEdge({10, 4}), 1u);
    EXPECT_EQ(net->FindEdge({5, 5}), kNone);
}

TEST(TraceGraph, SharedVertexOfTwoEdges) {
    TestNetwork net({{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{5, 0}, {6, 0}}});
    std::size_t shared = kNone;
    EXPECT_TRUE(net->GetAdjacentVertex(0, 1, shared));
    EXPECT_EQ(shared, 1u);
    // An edge compared with itself shares both its ends, 1 and 2, and the lower one is given.
    EXPECT_TRUE(net->GetAdjacentVertex(1, 1, shared));
    EXPECT_EQ(shared, 1u);
    EXPECT_FALSE(net->GetAdjacentVertex(0, 2, shared));
    EXPECT_EQ(shared, kNone);
}

// The point lies on the edge but 0.01 from its nearest vertex, ten times the match distance. A
// source has to be at a vertex.
TEST(TraceGraph, ASourceOffEveryVertexIsRefused) {
    TestNetwork net({{{0, 0}, {10, 0}}});
    EXPECT_FALSE(net->SetSourcePoint({0.01, 0}));
    EXPECT_EQ(net->GetSourceDescription(), kNone);
    Indices path;
    EXPECT_FALSE(net->GetShortestVertexPathToSource({10, 0}, path));
}

// The source is attached to vertex 1 at 10.0, but the point reported is the one passed in, not the
// vertex's position.
TEST(TraceGraph, TheSourceKeepsThePointGiven) {
    TestNetwork net({{{0, 0}, {10, 0}}});
    ASSERT_TRUE(net->SetSourcePoint({10.0005, 0}));
    EXPECT_EQ(net->GetSourcePoint().x, 10.0005);
    EXPECT_EQ(net->GetSourceDescription(), 1u);
}

// The direction is the full vector along the edge, not a unit vector, hence -10 for a length of
// 10. Both segments are drawn towards the source, so their flags turn false. Moving the source to
// the other end works the directions out afresh and makes them true again.
TEST(TraceGraph, FlowRunsAwayFromTheSource) {
    TestNetwork net({{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}});
    ASSERT_TRUE(net->SetSourcePoint({20, 0}));
    CVector2d direction;
    ASSERT_TRUE(net->GetDirection({5, 0}, direction));
    EXPECT_EQ(direction.x, -10.0);
    EXPECT_EQ(direction.y, 0.0);
    EXPECT_EQ(net->GetEdge(1)->GetDirectoin().x, -10.0);
    EXPECT_FALSE(net.segments[0].GetSectionDir());
    EXPECT_FALSE(net.segments[1].GetSectionDir());

    ASSERT_TRUE(net->SetSourcePoint({0, 0}));
    ASSERT_TRUE(net->GetDirection({15, 0}, direction));
    EXPECT_EQ(direction.x, 10.0);
    EXPECT_TRUE(net.segments[0].GetSectionDir());
    EXPECT_TRUE(net.segments[1].GetSectionDir());
}

TEST(TraceGraph, EquidistantAndUnreachedEdgesKeepTheirDrawing) {
    // A triangle whose far side is equally far from the source at both ends, and a loose edge.
    TestNetwork net({{{0, 0}, {3, 4}}, {{0, 0}, {-3, 4}}, {{3, 4}, {-3, 4}}, {{50, 0}, {60, 0}}});
    // Clears the flags first, so that finding them true afterwards shows that SetSourcePoint also
    // writes them for edges it does not turn.
    for (CHeatMainSegment& segment : net.segments) segment.SetSectionDir(false);
    ASSERT_TRUE(net->SetSourcePoint({0, 0}));
    EXPECT_EQ(net->GetEdge(2)->GetDirectoin().x, -6.0);
    EXPECT_TRUE(net.segments[2].GetSectionDir());
    EXPECT_EQ(net->GetEdge(3)->GetDirectoin().x, 10.0);
    EXPECT_TRUE(net.segments[3].GetSectionDir());
}

TEST(TraceGraph, AFailedSourceKeepsThePreviousOne) {
    TestNetwork net({{{0, 0}, {10, 0}}});
    ASSERT_TRUE(net->SetSourcePoint({10, 0}));
    EXPECT_FALSE(net->SetSourcePoint({5, 5}));
    EXPECT_EQ(net->GetSourceDescription(), 1u);
    EXPECT_EQ(net->GetSourcePoint().x, 10.0);
    EXPECT_EQ(net->GetEdge(0)->GetDirectoin().x, -10.0);
}

// Paths and directions are worked out when the source is set, so a later edge keeps its drawn
// direction and its new vertex has no path, with the output untouched. Setting the same source
// again brings the edge in: flow then runs from 10 to 20, against its drawing.
TEST(TraceGraph, EdgesAddedAfterTheSourceKeepTheirDrawing) {
    TestNetwork net({{{0, 0}, {10, 0}}});
    ASSERT_TRUE(net->SetSourcePoint({10, 0}));
    CHeatMainSegment late(HeatingMainType::kChannelless, {20, 0}, {10, 0});
    net->InsertEdge(late);
    EXPECT_EQ(net->GetEdge(1)->GetDirectoin().x, -10.0);
    EXPECT_TRUE(late.GetSectionDir());
    Indices path{7};
    EXPECT_FALSE(net->GetShortestVertexPathToSource({20, 0}, path));
    EXPECT_EQ(path, Indices{7});
    ASSERT_TRUE(net->SetSourcePoint({10, 0}));
    EXPECT_FALSE(late.GetSectionDir());
}

// No source is set, so the drawn direction is returned. The junction belongs to both edges, and
// edge 0 answers. A point on no edge leaves the output as it was.
TEST(TraceGraph, DirectionAtAJunctionIsTheLowestEdges) {
    TestNetwork net({{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}});
    CVector2d direction(7, 7);
    ASSERT_TRUE(net->GetDirection({10, 0}, direction));
    EXPECT_EQ(direction.x, 10.0);
    EXPECT_EQ(direction.y, 0.0);
    direction.set(7, 7);
    EXPECT_FALSE(net->GetDirection({5, 5}, direction));
    EXPECT_EQ(direction.x, 7.0);
}

// Repeats are dropped both against the names already stored and within one call. Case matters, so
// "a" is kept beside "A".
TEST(TraceGraph, NetsAreAddedOnceInOrder) {
    TestNetwork net({{{0, 0}, {10, 0}}});
    ASSERT_TRUE(net->UpdateEdgeNets(0, {L"A", L"B"}));
    ASSERT_TRUE(net->UpdateEdgeNets(0, {L"B", L"C", L"C", L"a"}));
    EXPECT_EQ(net->GetEdge(0)->GetNets(), (std::vector<std::wstring>{L"A", L"B", L"C", L"a"}));
}

TEST(TraceGraph, AReversedEdgePointsFromEndToStart) {
    TestNetwork net({{{1, 2}, {4, 6}}});
    CEdge edge(net.segments[0]);
    edge.ReversDirection();
    EXPECT_EQ(edge.GetDirectoin().x, -3.0);
    EXPECT_EQ(edge.GetDirectoin().y, -4.0);
    // The midpoint of the segment is still on the edge after reversing, since only the direction
    // has changed.
    EXPECT_TRUE(edge.IsPointInEdge({2.5, 4}));
    EXPECT_FALSE(edge.IsPointInEdge({2.5, 4.1}));
}

}  // namespace
}  // namespace wl
