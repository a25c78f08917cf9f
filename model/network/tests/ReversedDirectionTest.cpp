// Reversing the drawing direction of every segment gives the same graph, paths and walks,
// up to the numbering of the vertices and the direction of the segments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/network/tests/NetworkTable.h"
#include "model/network/tests/TestNetwork.h"

namespace wl {
namespace {

using kest::geometry::CPoint2d;
using test::Indices;
using test::NetworkTable;
using test::SegmentEnds;
using test::TestNetwork;

// Works on its own copy, so the caller's table keeps its drawing. The order of the segments stays
// the same, which gives an edge the same number in both graphs.
std::vector<SegmentEnds> Reversed(std::vector<SegmentEnds> segments) {
    for (SegmentEnds& s : segments) std::swap(s.start, s.end);
    return segments;
}

class ReversedDirection : public ::testing::TestWithParam<std::string> {
protected:
    ReversedDirection()
        : table(test::ReadNetworkTable(GetParam())),
          drawn(table.segments),
          reversed(Reversed(table.segments)) {}

    // The reversed graph's number of the drawn graph's vertex.
    std::size_t Twin(std::size_t vertex) {
        // Vertices are numbered as segment ends are inserted, start first, so the numbers differ
        // between the graphs and position is the common key. For one segment from (0,0) to (10,0),
        // drawn vertex 0 is at (0,0), which is vertex 1 in the reversed graph.
        return reversed->FindVertex(drawn->GetVertex(vertex)->GetPos());
    }
    Indices Twins(const Indices& vertices) {
        Indices twins;
        for (const std::size_t v : vertices) twins.push_back(Twin(v));
        return twins;
    }

    // Members are initialised in the order of declaration, and both networks are built from the
    // table, so it has to stay first.
    NetworkTable table;
    TestNetwork drawn;
    TestNetwork reversed;
};

TEST_P(ReversedDirection, SameVerticesAndEdges) {
    ASSERT_EQ(drawn->GetVertexMap().size(), reversed->GetVertexMap().size());
    ASSERT_EQ(drawn->GetEdgeMap().size(), reversed->GetEdgeMap().size());
    for (std::size_t e = 0; e < drawn->GetEdgeMap().size(); ++e) {
        std::size_t a = 0, b = 0, c = 0, d = 0;
        ASSERT_TRUE(drawn->GetEdgeVertexes(e, a, b));
        ASSERT_TRUE(reversed->GetEdgeVertexes(e, c, d));
        // GetEdgeVertexes puts the lower number first, and renumbering can change which end that
        // is, so either pairing is right.
        EXPECT_TRUE((Twin(a) == c && Twin(b) == d) || (Twin(a) == d && Twin(b) == c));
        // Swapping the ends only changes the sign of the coordinate differences, so the lengths
        // are compared exactly.
        EXPECT_EQ(drawn->GetEdgeLength(static_cast<int>(e)),
                  reversed->GetEdgeLength(static_cast<int>(e)));
    }
}

TEST_P(ReversedDirection, SameFlowAndPathsToTheSource) {
    const CPoint2d source = table.vertices[table.source];
    ASSERT_TRUE(drawn->SetSourcePoint(source));
    ASSERT_TRUE(reversed->SetSourcePoint(source));
    // Uses a segment's position in the list as its edge number. That holds while a table has no
    // two segments on the same pair of vertices, because the second would add no edge and shift
    // the later numbers.
    for (std::size_t e = 0; e < drawn.segments.size(); ++e) {
        const kest::geometry::CVector2d a = drawn->GetEdge(e)->GetDirectoin();
        const kest::geometry::CVector2d b = reversed->GetEdge(e)->GetDirectoin();
        Indices path;
        // The path itself is not used; the call tells whether the source reaches this edge. When
        // it does, flow runs away from the source however the edge was drawn, so the vectors agree
        // and the section flags, which are relative to the drawing, differ. An edge with both ends
        // equally far from the source keeps its drawing and would fail here, so the tables must
        // not contain one.
        if (drawn->GetShortestVertexPathToSource(drawn.segments[e].GetStart(), path)) {
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_NE(drawn.segments[e].GetSectionDir(), reversed.segments[e].GetSectionDir());
        } else {
            // The source does not reach the edge: both keep their drawing.
            EXPECT_EQ(a.x, -b.x);
            EXPECT_EQ(a.y, -b.y);
            EXPECT_TRUE(drawn.segments[e].GetSectionDir());
            EXPECT_TRUE(reversed.segments[e].GetSectionDir());
        }
    }
    for (const auto& [v, vertex] : drawn->GetVertexMap()) {
        Indices a, b, ea, eb;
        // Unreached vertices are checked too: both graphs must fail for them, and the lists then
        // stay empty.
        ASSERT_EQ(drawn->GetShortestVertexPathToSource(vertex.GetPos(), a),
                  reversed->GetShortestVertexPathToSource(vertex.GetPos(), b));
        EXPECT_EQ(Twins(a), b);
        drawn->GetShortestEdgePathToSource(vertex.GetPos(), ea);
        reversed->GetShortestEdgePathToSource(vertex.GetPos(), eb);
        // Edge numbers match between the graphs, so edge paths are compared without translation.
        // Equality also requires both graphs to choose the same path where several are equally
        // short.
        EXPECT_EQ(ea, eb);
    }
}

TEST_P(ReversedDirection, SameWalksAndShortestPaths) {
    // The two lists are reused from walk to walk, so these comparisons rely on each call replacing
    // the old contents.
    for (const NetworkTable::WalkRow& row : table.dfsVertices) {
        const std::size_t start = row.start;
        Indices a, b;
        ASSERT_TRUE(drawn->GetDFSVertexPath(start, a));
        ASSERT_TRUE(reversed->GetDFSVertexPath(Twin(start), b));
        EXPECT_EQ(Twins(a), b);
        ASSERT_TRUE(drawn->GetDFSEdgePath(start, a));
        ASSERT_TRUE(reversed->GetDFSEdgePath(Twin(start), b));
        EXPECT_EQ(a, b);
        ASSERT_TRUE(drawn->GetWFSVertexPath(start, a));
        ASSERT_TRUE(reversed->GetWFSVertexPath(Twin(start), b));
        EXPECT_EQ(Twins(a), b);
        ASSERT_TRUE(drawn->GetWFSEdgePath(start, a));
        ASSERT_TRUE(reversed->GetWFSEdgePath(Twin(start), b));
        EXPECT_EQ(a, b);
    }
    for (const NetworkTable::PathRow& row : table.paths) {
        Indices a, b;
        ASSERT_EQ(drawn->GetShortestPath(row.from, row.to, a),
                  reversed->GetShortestPath(Twin(row.from), Twin(row.to), b));
        EXPECT_EQ(Twins(a), b);
    }
}

INSTANTIATE_TEST_SUITE_P(RandomNetworks, ReversedDirection,
                         ::testing::ValuesIn(test::NetworkTableNames()), [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so a name like "a-b" becomes "a_b". Table names
                             // that differ only in that character would collide.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace wl
