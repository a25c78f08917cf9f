/*
 * Checks how the graph stores its records, by comparing its edge map with a std::map and by
 * reusing graphs after copying, moving, swapping and clearing. A copy has to stay whole whatever
 * happens to its source, and a graph emptied by a move has to accept new records. Records made in
 * place return a pointer to the new one, or null when the key is taken, in which case nothing
 * changes. The last test asks the same of CTracingGraph, which also refuses negative indices.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bom/tests/tracing/graph/TestGraph.h"
#include "bom/tracing/graph/TracingGraph.h"

namespace {

using namespace graph_testing;

// The edges' keys and lengths in the map's order.
std::vector<std::pair<Index, double>> Listed(const Graph& graph) {
    // Follows the map's own iteration, so comparing two lists also compares the order of keys.
    std::vector<std::pair<Index, double>> listed;
    for (const auto& [key, edge] : graph.GetEdgeMap()) listed.emplace_back(key, edge.length);
    return listed;
}

std::vector<std::pair<Index, double>> Listed(const std::map<Index, double>& model) {
    return {model.begin(), model.end()};
}

// A random run of inserts, erasures and look-ups on a graph's edges answers as a plain map.
TEST(GraphNodes, InsertFindEraseAndOrderAnswerAsAPlainMap) {
    std::mt19937 random(7);
    Graph graph = MakeGraph(4, {});
    std::map<Index, double> model;
    for (int step = 0; step < 5000; ++step) {
        // With 300 keys over 5000 steps, keys are inserted, erased and inserted again many times.
        const Index key = random() % 300;
        // The step serves as the length, so a record kept from an earlier insert can be told from
        // a later one.
        const double length = static_cast<double>(step);
        switch (random() % 3) {
            case 0: {
                // Both ends are taken modulo 4, so they fall on the four vertices that exist.
                Edge* made = graph.EmplaceEdge(key, key % 4, (key + 1) % 4, length);
                const bool fresh = model.emplace(key, length).second;
                ASSERT_EQ(made != nullptr, fresh) << step;
                if (made != nullptr) {
                    EXPECT_EQ(made->length, length);
                }
                break;
            }
            case 1:
                // Both sides return how many records went, 0 or 1, so erasing an absent key is
                // compared too.
                EXPECT_EQ(graph.GetEdgesMap4M().erase(key), model.erase(key)) << step;
                break;
            default: {
                const auto found = model.find(key);
                const Edge* edge =
                    graph.GetEdgeMap().count(key) ? &graph.GetEdgeMap().at(key) : nullptr;
                ASSERT_EQ(edge != nullptr, found != model.end()) << step;
                if (edge != nullptr) {
                    EXPECT_EQ(edge->length, found->second);
                }
            }
        }
    }
    EXPECT_EQ(Listed(graph), Listed(model));
}

TEST(GraphNodes, ACopyKeepsItsRecordsWhatEverBecomesOfTheOriginal) {
    // Held by pointer so that it can be destroyed while the copy is still in use.
    auto original = std::make_unique<Graph>(MakeGraph(3, {{0, 1, 1.0}, {1, 2, 2.0}, {2, 0, 3.0}}));
    const Graph copy = *original;
    // The original's freed nodes are taken by its new records; the copy's must stay apart.
    original->GetEdgesMap4M().erase(1);
    original->GetEdgesMap4M().erase(0);
    original->EmplaceEdge(7, 0, 1, 70.0);
    original->EmplaceEdge(8, 1, 2, 80.0);
    EXPECT_EQ(Listed(*original),
              (std::vector<std::pair<Index, double>>{{2, 3.0}, {7, 70.0}, {8, 80.0}}));
    // The copy is read only after this, so a record it still shared with the original would be
    // gone.
    original.reset();
    EXPECT_EQ(Listed(copy), (std::vector<std::pair<Index, double>>{{0, 1.0}, {1, 2.0}, {2, 3.0}}));
    Path path;
    ASSERT_TRUE(copy.GetShortestPath(0, 2, path));
    // The direct edge costs 3.0 and the way through 1 costs 1.0 + 2.0, a tie. The direct path is
    // found first and is kept.
    EXPECT_EQ(path, (Path{0, 2}));
}

TEST(GraphNodes, AssignedMovedAndSwappedGraphsStayUsable) {
    Graph target = MakeGraph(2, {{0, 1, 5.0}});
    const Graph source = MakeGraph(3, {{0, 1, 1.0}, {1, 2, 2.0}});
    // Assigned over a graph that already has an edge of length 5.0, which must not survive.
    target = source;
    target.EmplaceEdge(2, 2, 0, 3.0);
    EXPECT_EQ(Listed(source), (std::vector<std::pair<Index, double>>{{0, 1.0}, {1, 2.0}}));
    Graph moved = std::move(target);
    // What a move leaves behind takes new records as an empty graph would.
    target = Graph();
    target.AddVertex({}, 0);
    target.EmplaceEdge(4, 0, 0, 4.0);
    EXPECT_EQ(Listed(target), (std::vector<std::pair<Index, double>>{{4, 4.0}}));
    // Afterwards target holds the three edges again and moved only edge 4, so both swap directions
    // are checked.
    std::swap(moved, target);
    EXPECT_EQ(Listed(moved), (std::vector<std::pair<Index, double>>{{4, 4.0}}));
    EXPECT_EQ(Listed(target),
              (std::vector<std::pair<Index, double>>{{0, 1.0}, {1, 2.0}, {2, 3.0}}));
    target.GetEdgesMap4M().clear();
    target.EmplaceEdge(9, 0, 1, 9.0);
    EXPECT_EQ(Listed(target), (std::vector<std::pair<Index, double>>{{9, 9.0}}));
}

TEST(GraphNodes, AMovedFromMapTakesNewRecords) {
    Graph graph = MakeGraph(2, {{0, 1, 1.0}});
    Graph::EdgeMap taken = std::move(graph.GetEdgesMap4M());
    // Brings the moved-from map to a known empty state before it is used again.
    graph.GetEdgesMap4M().clear();
    // Goes into the map directly, so no vertex is told of this edge.
    graph.GetEdgesMap4M().try_emplace(3, 3.0);
    EXPECT_EQ(Listed(graph), (std::vector<std::pair<Index, double>>{{3, 3.0}}));
    EXPECT_EQ(taken.at(0).length, 1.0);
}

TEST(GraphNodes, AnEdgeMadeInPlaceUnderATakenKeyChangesNothing) {
    Graph graph = MakeGraph(2, {{0, 1, 1.0}});
    // Had the refused edge been linked, vertex 1 would list it as well; its list must stay at edge
    // 0 alone.
    EXPECT_EQ(graph.EmplaceEdge(0, 1, 1, 9.0), nullptr);
    EXPECT_EQ(graph.GetEdgeLength(0), 1.0);
    Path edges;
    ASSERT_TRUE(graph.GetIncedentEdges(1, edges));
    EXPECT_EQ(edges, Path{0});
    EXPECT_EQ(graph.EmplaceVertex(1), nullptr);
}

TEST(TracingGraph, RecordsMadeInPlaceKeepTheFirstUnderAKeyAndRefuseNegativeIndices) {
    tracing::CTracingGraph graph;
    tracing::CNetVertex* vertex = graph.EmplaceVertex(0);
    // The pointer is used to fill the record after it is in the graph, so a null here must stop
    // the test.
    ASSERT_NE(vertex, nullptr);
    vertex->SetName(L"Т1");
    EXPECT_EQ(graph.EmplaceVertex(0), nullptr);
    EXPECT_EQ(graph.GetVertex(0)->GetName(), L"Т1");
    EXPECT_EQ(graph.EmplaceVertex(-1), nullptr);
    ASSERT_NE(graph.EmplaceVertex(1), nullptr);
    tracing::CNetEdge* edge = graph.EmplaceEdge(0, 0, 1, 12.5);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->GetLength(), 12.5);
    edge->SetName(L"Уч1");
    EXPECT_EQ(graph.EmplaceEdge(0, 1, 0, 1.0), nullptr);
    // One call has a negative end and the next a negative key. Both are refused, and the map still
    // holds a single edge.
    EXPECT_EQ(graph.EmplaceEdge(1, -1, 0, 1.0), nullptr);
    EXPECT_EQ(graph.EmplaceEdge(-1, 0, 1, 1.0), nullptr);
    EXPECT_EQ(graph.GetEdgeMap().size(), 1u);
    EXPECT_EQ(graph.GetEdge(0)->GetName(), L"Уч1");
    EXPECT_EQ(graph.FindEdge(0, 1), 0u);
    EXPECT_EQ(graph.FindEdge(1, 0), 0u);
}

}  // namespace
