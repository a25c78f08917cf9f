// The graph under conditions its owner cannot always avoid: deep networks, segments that
// the owner moves or drops, a damaged incidence list.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "model/network/tests/TestNetwork.h"

namespace wl {
namespace {

using kest::geometry::CPoint2d;
using test::Indices;
using test::SegmentEnds;
using test::TestNetwork;

// A walk that called itself once per vertex would go 200000 calls deep here and could exhaust the
// stack. The chain is walked from both ends, and the shortest path is taken over its full length.
TEST(GraphRobustness, WalksOfAVeryDeepNetworkKeepTheStack) {
    constexpr std::size_t kSegments = 200000;
    std::vector<SegmentEnds> chain;
    chain.reserve(kSegments);
    for (std::size_t i = 0; i < kSegments; ++i)
        chain.push_back({{1e6 + 10.0 * i, 1e6}, {1e6 + 10.0 * (i + 1), 1e6}});
    TestNetwork net(chain);
    Indices out;
    ASSERT_TRUE(net->GetDFSVertexPath(0, out));
    ASSERT_EQ(out.size(), kSegments + 1);
    EXPECT_EQ(out.back(), kSegments);
    ASSERT_TRUE(net->GetDFSEdgePath(kSegments, out));
    ASSERT_EQ(out.size(), kSegments);
    // Starting at the last vertex, the walk must take the last edge first.
    EXPECT_EQ(out.front(), kSegments - 1);
    ASSERT_TRUE(net->GetWFSEdgePath(0, out));
    EXPECT_EQ(out.size(), kSegments);
    ASSERT_TRUE(net->SetSourcePoint({1e6, 1e6}));
    ASSERT_TRUE(net->GetShortestEdgePathToSource({1e6 + 10.0 * kSegments, 1e6}, out));
    EXPECT_EQ(out.size(), kSegments);
}

TEST(GraphRobustness, TheGraphFollowsSegmentsTheirOwnerMoves) {
    std::vector<CHeatMainSegment> segments;
    segments.emplace_back(HeatingMainType::kChannelless, CPoint2d(0, 0), CPoint2d(10, 0));
    auto graph = CWLDraftImpl::NewGraph();
    graph->InsertEdge(segments[0]);
    // Growing the vector moves the segment that the graph holds to new storage.
    for (int i = 1; i < 100; ++i)
        segments.emplace_back(HeatingMainType::kChannelless, CPoint2d(10.0 * i, 0),
                              CPoint2d(10.0 * (i + 1), 0));
    // Starts at 1 because segment 0 went in before the vector grew; edge numbers thus equal vector
    // positions until the erase below.
    for (std::size_t i = 1; i < segments.size(); ++i) graph->InsertEdge(segments[i]);
    ASSERT_TRUE(graph->SetSourcePoint({1000, 0}));
    // The segments run towards growing x and the source is at the far end, x = 1000, so each
    // direction is false; with the source at 0 each becomes true. Reading it from the vector shows
    // that the graph writes to the segments where they now are.
    for (const CHeatMainSegment& segment : segments) EXPECT_FALSE(segment.GetSectionDir());
    EXPECT_EQ(graph->GetEdge(0)->GetSegment().Id(), segments[0].Id());

    // Erasing the first element moves the other 99 down one place. Edge numbers stay, so edge 1
    // now belongs to segments[0].
    segments.erase(segments.begin());
    ASSERT_TRUE(graph->SetSourcePoint({0, 0}));
    for (const CHeatMainSegment& segment : segments) EXPECT_TRUE(segment.GetSectionDir());
    EXPECT_EQ(graph->GetEdge(1)->GetSegment().Id(), segments[0].Id());
}

TEST(GraphRobustness, TheGraphOutlivesSegmentsItsOwnerDrops) {
    auto graph = CWLDraftImpl::NewGraph();
    {
        auto segment = std::make_unique<CHeatMainSegment>(HeatingMainType::kChannelless,
                                                          CPoint2d(0, 0), CPoint2d(3, 4));
        graph->InsertEdge(*segment);
    }
    ASSERT_TRUE(graph->SetSourcePoint({3, 4}));
    // With the source at the segment's end the direction runs from (3, 4) to (0, 0), so x is 0 - 3
    // = -3, though the owner's segment is already destroyed.
    EXPECT_EQ(graph->GetEdge(0)->GetDirectoin().x, -3.0);
    EXPECT_EQ(graph->FindEdge({1.5, 2}), 0u);
    EXPECT_FALSE(graph->GetEdge(0)->GetSegment().GetSectionDir());
}

TEST(GraphRobustness, ADamagedIncidenceFailsEveryWalk) {
    // A chain 0-1-2-3 whose last vertex lists an edge that does not exist: a walk that
    // reaches it must not report success.
    TestNetwork net({{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{20, 0}, {30, 0}}});
    // Vertex 3 is the last reached from vertex 0, so each walk has already gathered entries when
    // it meets edge 99, and must drop them.
    CWLDraftImpl::AddStrayIncidence(*net, 3, 2, 99);
    Indices out{5};
    EXPECT_FALSE(net->GetDFSVertexPath(0, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(net->GetDFSEdgePath(0, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(net->GetWFSVertexPath(0, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(net->GetWFSEdgePath(0, out));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(net->SetSourcePoint({0, 0}));
    // The stray entry leads from vertex 3 back towards the source, so the path out to vertex 3
    // does not depend on it.
    ASSERT_TRUE(net->GetShortestVertexPathToSource({30, 0}, out));
    EXPECT_EQ(out, (Indices{0, 1, 2, 3}));
}

TEST(GraphRobustness, PointsThatAreNoNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TestNetwork net({{{nan, 0}, {10, 0}}, {{10, 0}, {1e300, -1e300}}});
    EXPECT_EQ(net->GetVertexMap().size(), 3u);
    // NaN compares unequal even to itself, so the end gets a vertex of its own that no search by
    // point can find.
    EXPECT_EQ(net->FindVertex({nan, 0}), CTraceGraph::kNone);
    EXPECT_EQ(net->FindVertex({1e300, -1e300}), 2u);
    EXPECT_TRUE(net->SetSourcePoint({10, 0}));
    Indices out;
    EXPECT_TRUE(net->GetDFSVertexPath(1, out));
    // The walk must still reach both neighbours of vertex 1, although one of them has no usable
    // position.
    EXPECT_EQ(out.size(), 3u);
}

}  // namespace
}  // namespace wl
