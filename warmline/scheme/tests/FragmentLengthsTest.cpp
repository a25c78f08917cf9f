/*
 * Checks how fragment lengths are worked out: the room an edge's records require, the rings found
 * in the graph, and the scaling that joins the two. The first tests call each step by itself on
 * small hand-made input, with Grid and AdjacencyOf building the graphs. A Python script judges the
 * rings of larger grids and also writes the drawing from which the last ring test loads a real
 * trace graph. That test runs the whole path through ComputeFragmentLengths.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/scheme/builder/FragmentLengths.h"
#include "warmline/scheme/tests/SchemeDrawing.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CTraceGraph;
using namespace wl::scheme;

using Adjacency = std::vector<std::vector<std::pair<std::size_t, std::size_t>>>;
using EdgeList = std::vector<std::pair<std::size_t, std::size_t>>;

// Climbs three folders from the test data path, so data at a/b/c/data leads to a/scheme/tests. A
// trailing slash on that path would use up one of the three steps.
std::filesystem::path Oracle() {
    return std::filesystem::path(KEST_TEST_DATA).parent_path().parent_path().parent_path() /
           "scheme" / "tests" / "rings_oracle.py";
}

// The result is returned unjudged: callers test exitCode and print the script's output when it is
// not 0. A run gets at most 120 seconds.
kest::testing::ProgramResult RunOracle(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"/usr/bin/python3", Oracle().string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return kest::testing::RunProgram(command, std::chrono::seconds(120));
}

// As the trace graph keeps it: per vertex its (neighbour, edge) pairs in the edges' order.
Adjacency AdjacencyOf(std::size_t vertexCount, const EdgeList& edges) {
    Adjacency adjacency(vertexCount);
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        // Both ends record the same edge index. Edge 0 = {0, 1} gives vertex 0 the pair (1, 0) and
        // vertex 1 the pair (0, 0).
        adjacency[edges[edge].first].push_back({edges[edge].second, edge});
        adjacency[edges[edge].second].push_back({edges[edge].first, edge});
    }
    return adjacency;
}

std::vector<std::size_t> Ids(std::size_t count) {
    std::vector<std::size_t> ids(count);
    for (std::size_t i = 0; i < count; ++i) ids[i] = i;
    return ids;
}

// A net along the x axis with pipe lines at the given offsets.
SchNetData NetWithLines(const std::vector<double>& offsets) {
    SchNetData net;
    net.endPt = CPoint2d(100.0, 0.0);
    for (const double offset : offsets)
        net.netInfoVec.push_back({L"Т", L"", CPoint2d(0.0, offset), CPoint2d(100.0, offset)});
    return net;
}

// The sums start from 30, and each pipe line adds 3: two lines make 36, one makes 33, four make
// 42. Objects then add their own room, 2 for a drop and 9 for a compensator of either sort.
TEST(FragmentLengthsTest, RequiredLengthCountsLinesAndObjects) {
    struct Case {
        const char* name;
        std::vector<double> offsets;
        void (*add)(SchemeRecords&);
        double expected;
    };
    const Case cases[] = {
        {"bare net", {1.5, -1.5}, [](SchemeRecords&) {}, 36.0},
        {"support and point",
         {1.5, -1.5},
         [](SchemeRecords& r) {
             r.fixedSupports[0].push_back({});
             r.charPoints[0].push_back({});
         },
         46.0},
        {"U and bellows",
         {1.5, -1.5},
         [](SchemeRecords& r) {
             r.compensators[0].push_back({});
             r.bellows[0].push_back({});
         },
         36.0 + 2 * 9.0},
        {"two drops",
         {},
         [](SchemeRecords& r) {
             r.dropPoints[0] = {{}, {}};
         },
         34.0},
        {"rectangular chamber",
         {4.5, 1.5, -1.5, -4.5},
         [](SchemeRecords& r) {
             SchTUnitInfo unit;
             unit.sideK = 0.5;
             r.thermalUnits[0].push_back(unit);
         },
         42.0 + 4.5 + 5.0},
        {"objects of another edge",
         {1.5},
         [](SchemeRecords& r) { r.fixedSupports[1].push_back({}); },
         33.0},
    };
    for (const Case& c : cases) {
        SchemeRecords records;
        records.nets[0] = NetWithLines(c.offsets);
        c.add(records);
        EXPECT_DOUBLE_EQ(GetRequiredLength(records, 0, FragmentSpacing{}), c.expected) << c.name;
    }
    // Without a net on the edge the length is 0, even though a support is recorded there.
    SchemeRecords withoutNet;
    withoutNet.fixedSupports[0].push_back({});
    EXPECT_EQ(GetRequiredLength(withoutNet, 0, FragmentSpacing{}), 0.0);
}

// A ring repeats its first vertex at the end. Its direction follows the edge order: in the square
// {0, 3} comes before {0, 1}, so the ring leaves 0 towards 3. Vertex 4, hanging off 3, does not
// appear in it.
TEST(FragmentLengthsTest, TriangleAndSquareAreFoundFromTheirSmallestVertex) {
    EXPECT_EQ(FindRings(Ids(3), AdjacencyOf(3, {{0, 1}, {1, 2}, {2, 0}})),
              (std::vector<Ring>{{0, 1, 2, 0}}));
    EXPECT_EQ(FindRings(Ids(5), AdjacencyOf(5, {{2, 3}, {0, 3}, {1, 2}, {0, 1}, {3, 4}})),
              (std::vector<Ring>{{0, 3, 2, 1, 0}}));
    EXPECT_TRUE(FindRings(Ids(4), AdjacencyOf(4, {{0, 1}, {1, 2}, {1, 3}})).empty());
}

// A text ending in '[' means the list has just been opened, so no comma goes before the first
// element; later elements follow a ']' and get one. A triangle gives
// {"edges":[[0,1],[1,2],[2,0]],"rings":[[0,1,2,0]]}.
std::string Json(const EdgeList& edges, const std::vector<Ring>& rings) {
    std::string text = "{\"edges\":[";
    for (const auto& [a, b] : edges)
        text +=
            (text.back() == '[' ? "[" : ",[") + std::to_string(a) + "," + std::to_string(b) + "]";
    text += "],\"rings\":[";
    for (const Ring& ring : rings) {
        text += text.back() == '[' ? "[" : ",[";
        for (std::size_t i = 0; i < ring.size(); ++i)
            text += (i == 0 ? "" : ",") + std::to_string(ring[i]);
        text += "]";
    }
    return text + "]}";
}

// A columns x rows grid of vertices, numbered row by row, with the diagonals asked for and
// its edges in a scrambled order.
EdgeList Grid(std::size_t columns, std::size_t rows, bool diagonals) {
    EdgeList edges;
    for (std::size_t y = 0; y < rows; ++y)
        for (std::size_t x = 0; x < columns; ++x) {
            const std::size_t v = y * columns + x;
            // Stored from the larger vertex to the smaller, unlike the vertical edges below, so
            // the search cannot lean on the order of an edge's ends.
            if (x + 1 < columns) edges.push_back({v + 1, v});
            if (y + 1 < rows) edges.push_back({v, v + columns});
            // Cells take a diagonal in a chequerboard pattern, which leaves triangles and squares
            // side by side.
            if (diagonals && x + 1 < columns && y + 1 < rows && (x + y) % 2 == 0)
                edges.push_back({v + columns + 1, v});
        }
    // Carries the first edge along every third slot while the others there step down by one. With
    // the 17 edges of a 4 x 3 grid, edge 0 ends in slot 15 and edge 3 in slot 0. Writing the bound
    // as i + 3 < size avoids an unsigned subtraction that would wrap on a short list.
    for (std::size_t i = 0; i + 3 < edges.size(); i += 3) std::swap(edges[i], edges[i + 3]);
    return edges;
}

// With diagonals a vertex has three later neighbours and closes a ring for each pair of them:
// more rings than the cycle basis, which they still span.
TEST(FragmentLengthsTest, GridRingsAreNetworkxsCycleBasis) {
    const kest::testing::TempFolder folder;
    // A connected grid has edges - vertices + 1 independent rings. The 4 x 3 grid has 17 - 12 + 1
    // = 6, one per cell, and the 2 x 2 grid has 4 - 4 + 1 = 1. The 5 x 4 grid with six diagonals
    // has 37 - 20 + 1 = 18.
    const struct {
        std::size_t columns, rows;
        bool diagonals;
    } grids[] = {{4, 3, false}, {5, 4, true}, {2, 2, false}};
    for (const auto& grid : grids) {
        const EdgeList edges = Grid(grid.columns, grid.rows, grid.diagonals);
        const std::size_t count = grid.columns * grid.rows;
        const std::vector<Ring> rings = FindRings(Ids(count), AdjacencyOf(count, edges));
        const std::filesystem::path file = folder / "rings.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the script reads it. Each round overwrites the file of the one before.
        std::ofstream(file, std::ios::binary) << Json(edges, rings);
        std::vector<std::string> arguments{"check", file.string()};
        if (grid.diagonals) arguments.push_back("spanning");
        const auto checked = RunOracle(arguments);
        EXPECT_EQ(checked.exitCode, 0)
            << grid.columns << "x" << grid.rows << ": " << checked.output << checked.errors;
    }
}

// A network's branches hang off its rings: they change no ring found, whichever vertices
// they start from, and a network of branches alone has none.
TEST(FragmentLengthsTest, BranchesHangingOffTheRingsChangeNoRing) {
    const EdgeList grid = Grid(4, 3, true);
    const std::size_t count = 12;
    const std::vector<Ring> alone = FindRings(Ids(count), AdjacencyOf(count, grid));
    // Two empty results would compare equal below and prove nothing.
    ASSERT_FALSE(alone.empty());
    // A branch of three off every vertex, and a branch of its own off the first branch's end.
    EdgeList branched = grid;
    // New vertices are numbered from 12 and their edges go after the grid's, so the grid keeps its
    // vertex numbers and neighbour order and the rings can be compared exactly. Vertex 0 gets the
    // branch 12, 13, 14, vertex 1 gets 15, 16, 17, and next ends at 48.
    std::size_t next = count;
    for (std::size_t v = 0; v < count; ++v) {
        branched.push_back({v, next});
        branched.push_back({next, next + 1});
        branched.push_back({next + 2, next + 1});
        next += 3;
    }
    // Vertex 14 ends the first branch; the new vertex 48 hangs from it.
    branched.push_back({count + 2, next});
    ++next;
    EXPECT_EQ(FindRings(Ids(next), AdjacencyOf(next, branched)), alone);

    // A trunk with a branch at every vertex.
    EdgeList tree;
    // v stops at 48, so the trunk is 0 to 49, the branch ends are 50 to 98, and vertex 99 stands
    // alone without an edge.
    for (std::size_t v = 0; v + 1 < 50; ++v) {
        tree.push_back({v, v + 1});
        tree.push_back({v, 50 + v});
    }
    EXPECT_TRUE(FindRings(Ids(100), AdjacencyOf(100, tree)).empty());
}

TEST(FragmentLengthsTest, RingFragmentsShareTheLargestFactor) {
    // The square 40, 60, 120, 80 over plan lengths 100; a loose ring elsewhere; a tail of 50.
    const EdgeLengths lengths =
        ScaleFragments({{0, 1, 2, 3}, {5, 6, 7}},
                       {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {5, 10}, {6, 10}, {7, 10}},
                       {{0, 40}, {1, 60}, {2, 120}, {3, 80}, {4, 50}, {5, 0}, {6, 0}, {7, 0}});
    // The largest ratio of required to plan length is 120 / 100 = 1.2, and it also turns the loose
    // ring's 10 into 12, though that ring shares no edge with the square. Edge 4 lies in no ring
    // and keeps its 50.
    const EdgeLengths expected{{0, 120}, {1, 120}, {2, 120}, {3, 120},
                               {4, 50},  {5, 12},  {6, 12},  {7, 12}};
    ASSERT_EQ(lengths.size(), expected.size());
    for (const auto& [edge, length] : expected) EXPECT_DOUBLE_EQ(lengths.at(edge), length) << edge;
}

// Edge 1 belongs to both rings: scaled once by 1.2 it is 120, scaled twice it would be 144.
TEST(FragmentLengthsTest, SharedEdgeIsScaledOnceAndZeroLengthKeepsItsRequiredLength) {
    const EdgeLengths shared = ScaleFragments({{0, 1}, {1, 2}}, {{0, 100}, {1, 100}, {2, 100}},
                                              {{0, 120}, {1, 0}, {2, 0}});
    for (const std::size_t edge : {0, 1, 2}) EXPECT_DOUBLE_EQ(shared.at(edge), 120.0) << edge;

    // A plan length of 0 gives no ratio, so edge 1 keeps its 70 and has no say in the factor. The
    // others give 0.4 and 0.6, and the larger turns 100 into 60.
    const EdgeLengths zero =
        ScaleFragments({{0, 1, 2}}, {{0, 100}, {1, 0}, {2, 100}}, {{0, 40}, {1, 70}, {2, 60}});
    EXPECT_DOUBLE_EQ(zero.at(0), 60.0);
    EXPECT_DOUBLE_EQ(zero.at(1), 70.0);
    EXPECT_DOUBLE_EQ(zero.at(2), 60.0);
}

class FragmentLengthsDrawing : public drafttest::DraftDrawing {};

TEST_F(FragmentLengthsDrawing, PlanRingsScaleTogetherAndTheTailTakesItsRoom) {
    const std::filesystem::path file = folder / "rings.dxf";
    const auto made = RunOracle({"write", file.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    OpenFile(file);
    const CTraceGraph* graph = LoadDraft().GetTraceGraph();
    ASSERT_NE(graph, nullptr);
    // Four edges of the square, the tail, and four of the loose ring.
    ASSERT_EQ(graph->GetEdgeMap().size(), 9u);
    const auto edgeOf = [graph](CPoint2d a, CPoint2d b) {
        return graph->FindEdge(graph->FindVertex(a), graph->FindVertex(b));
    };
    // Nets without pipe lines: 30, and 2 for every drop.
    SchemeRecords records;
    // The drops set the required lengths: 30 + 2 * 5 = 40, then 60, 120 and 80 round the square,
    // and 50 for the tail. The sides are 100 long in plan, so the third one sets the factor 1.2.
    const struct {
        CPoint2d a, b;
        std::size_t drops;
    } square[] = {{{0, 0}, {100, 0}, 5},
                  {{100, 0}, {100, 100}, 15},
                  {{100, 100}, {0, 100}, 45},
                  {{0, 100}, {0, 0}, 25},
                  {{100, 0}, {150, 0}, 10}};
    for (const auto& side : square) {
        const std::size_t edge = edgeOf(side.a, side.b);
        // Stops the test if a side matches no edge, before the records are keyed by its index.
        ASSERT_LT(edge, graph->GetEdgeMap().size());
        records.nets[edge] = SchNetData{};
        records.dropPoints[edge].resize(side.drops);
    }
    EdgeLengths lengths;
    ASSERT_TRUE(ComputeFragmentLengths(*graph, records, FragmentSpacing{}, lengths));
    // Edges without a net get a length as well, so the result covers the whole graph.
    ASSERT_EQ(lengths.size(), 9u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(lengths.at(edgeOf(square[i].a, square[i].b)), 120.0, 1e-9) << i;
    // The tail is in no ring. Scaled like the square it would be 60; it keeps the 50 it requires.
    EXPECT_NEAR(lengths.at(edgeOf({100, 0}, {150, 0})), 50.0, 1e-9);
    // The loose ring of sides 10 without nets is enlarged by the square's factor.
    EXPECT_NEAR(lengths.at(edgeOf({500, 0}, {510, 0})), 12.0, 1e-9);
    EXPECT_NEAR(lengths.at(edgeOf({500, 10}, {500, 0})), 12.0, 1e-9);
}

class FragmentSpacingDrawing : public schemetest::SchemeDrawing {};

// The 3, 30 and 2 here are the amounts per pipe line, per net and per drop that the length tests
// above count on with a default FragmentSpacing, so the option values and the defaults have to
// change together.
TEST_F(FragmentSpacingDrawing, SpacingReadsTheSchemeOptions) {
    const FragmentSpacing spacing = FragmentSpacing::FromOptions();
    EXPECT_EQ((std::vector<double>{spacing.netDisp, spacing.addL, spacing.fixL, spacing.compL,
                                   spacing.cpL, spacing.ovL, spacing.tuL}),
              (std::vector<double>{3, 30, 5, 9, 2, 2, 5}));
}

}  // namespace
