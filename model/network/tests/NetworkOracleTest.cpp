// Paths, trees and walks on random networks against what networkx computed for them.

#include <gtest/gtest.h>

#include <string>

#include "model/network/tests/NetworkTable.h"
#include "model/network/tests/TestNetwork.h"

namespace wl {
namespace {

using kest::geometry::CPoint2d;
using test::Indices;
using test::NetworkTable;
using test::TestNetwork;

// Loads the table named by the test parameter and builds the network from its segments. GoogleTest
// creates a new fixture for each test, so a source set in one test does not carry over to another.
class NetworkOracle : public ::testing::TestWithParam<std::string> {
protected:
    NetworkOracle() : table(test::ReadNetworkTable(GetParam())), net(table.segments) {}

    // Adds up the edge lengths. An empty path gives 0, which is right for the source itself.
    double PathLength(const Indices& edges) {
        double length = 0.0;
        for (const std::size_t edge : edges) length += net->GetEdgeLength(static_cast<int>(edge));
        return length;
    }

    // The table must stay declared before the network: members are initialised in declaration
    // order, and net is built from table.segments.
    NetworkTable table;
    TestNetwork net;
};

TEST_P(NetworkOracle, VerticesAreNumberedByFirstAppearance) {
    // The sizes are asserted first, so that the loop does not ask the network for vertices it
    // lacks.
    ASSERT_EQ(net->GetVertexMap().size(), table.vertices.size());
    ASSERT_EQ(net->GetEdgeMap().size(), table.segments.size());
    for (std::size_t v = 0; v < table.vertices.size(); ++v) {
        EXPECT_EQ(net->GetVertex(v)->GetPos().x, table.vertices[v].x);
        EXPECT_EQ(net->GetVertex(v)->GetPos().y, table.vertices[v].y);
        // Looking up by position must lead back to the same index, which also means that segments
        // meeting at a point share one vertex.
        EXPECT_EQ(net->FindVertex(table.vertices[v]), v);
    }
}

TEST_P(NetworkOracle, ShortestTreeFromTheSource) {
    // The tree queries below are answered relative to the source, so it has to be set first.
    ASSERT_TRUE(net->SetSourcePoint(table.vertices[table.source]));
    for (const NetworkTable::TreeRow& row : table.tree) {
        const CPoint2d& point = table.vertices[row.vertex];
        Indices vertices;
        Indices edges;
        ASSERT_EQ(net->GetShortestVertexPathToSource(point, vertices), row.reached) << row.vertex;
        ASSERT_EQ(net->GetShortestEdgePathToSource(point, edges), row.reached);
        // Rows for unreached vertices hold no distance or path to compare.
        if (!row.reached) continue;
        EXPECT_EQ(vertices, row.path) << "vertex " << row.vertex;
        // A path over n vertices has n - 1 edges; for the source alone that is one vertex and
        // none. The assertion also keeps row.path[i + 1] below within range.
        ASSERT_EQ(edges.size() + 1, row.path.size());
        for (std::size_t i = 0; i < edges.size(); ++i)
            EXPECT_EQ(edges[i], net->FindEdge(row.path[i], row.path[i + 1]));
        // The tolerance grows with the distance, since the lengths may be summed in another order
        // than in the table: 1e-9 at distance 0, about 1e-6 at 1000.
        EXPECT_NEAR(PathLength(edges), row.distance, 1e-9 * (1.0 + row.distance));
    }
}

TEST_P(NetworkOracle, FlowRunsAwayFromTheSource) {
    ASSERT_TRUE(net->SetSourcePoint(table.vertices[table.source]));
    for (std::size_t e = 0; e < table.flowReversed.size(); ++e) {
        // Taken from the network's segments and not from the table, because setting the source
        // must also update the direction flag on the segment.
        const CHeatMainSegment& segment = net.segments[e];
        const kest::geometry::CVector2d drawn = segment.GetEnd() - segment.GetStart();
        const kest::geometry::CVector2d flow = net->GetEdge(e)->GetDirectoin();
        // For a reversed edge drawn as (3, 4) the flow must be (-3, -4). Only the sign changes, so
        // the comparison can be exact.
        const double sign = table.flowReversed[e] ? -1.0 : 1.0;
        EXPECT_EQ(flow.x, sign * drawn.x) << "edge " << e;
        EXPECT_EQ(flow.y, sign * drawn.y) << "edge " << e;
        EXPECT_EQ(segment.GetSectionDir(), !table.flowReversed[e]);
    }
}

TEST_P(NetworkOracle, ShortestPathsBetweenVertices) {
    for (const NetworkTable::PathRow& row : table.paths) {
        Indices vertices;
        ASSERT_EQ(net->GetShortestPath(row.from, row.to, vertices), row.found)
            << row.from << " to " << row.to;
        // Also checked when no path was found, so a failed search must leave the list just as the
        // table's row has it.
        EXPECT_EQ(vertices, row.vertices) << row.from << " to " << row.to;
        Indices byPoints;
        // The same query by position must agree with the one by index, in its result and in its
        // path.
        EXPECT_EQ(net->GetShortestPath(table.vertices[row.from], table.vertices[row.to], byPoints),
                  row.found);
        EXPECT_EQ(byPoints, vertices);
    }
}

TEST_P(NetworkOracle, DepthFirstWalks) {
    // An empty list would let the loop pass without checking a single walk.
    ASSERT_FALSE(table.dfsVertices.empty());
    for (const NetworkTable::WalkRow& row : table.dfsVertices) {
        Indices out;
        ASSERT_TRUE(net->GetDFSVertexPath(row.start, out));
        EXPECT_EQ(out, row.order) << "from " << row.start;
    }
    for (const NetworkTable::WalkRow& row : table.dfsEdges) {
        Indices out;
        ASSERT_TRUE(net->GetDFSEdgePath(row.start, out));
        EXPECT_EQ(out, row.order) << "from " << row.start;
    }
}

TEST_P(NetworkOracle, BreadthFirstWalks) {
    ASSERT_FALSE(table.bfsVertices.empty());
    for (const NetworkTable::WalkRow& row : table.bfsVertices) {
        Indices out;
        ASSERT_TRUE(net->GetWFSVertexPath(row.start, out));
        EXPECT_EQ(out, row.order) << "from " << row.start;
    }
    for (const NetworkTable::WalkRow& row : table.bfsEdges) {
        Indices out;
        ASSERT_TRUE(net->GetWFSEdgePath(row.start, out));
        EXPECT_EQ(out, row.order) << "from " << row.start;
    }
}

// The names are listed while GoogleTest registers the tests, so a folder that cannot be read
// throws there and not inside one test.
INSTANTIATE_TEST_SUITE_P(RandomNetworks, NetworkOracle,
                         ::testing::ValuesIn(test::NetworkTableNames()), [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a-1 becomes a_1. The results must stay unique: two files
                             // differing only in - and _ would clash.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace wl
