/*
 * Compares shortest distances, walks and components on random graphs with the answers of networkx.
 * The graphs are built first and written as one text to a single Python run, whose output is then
 * read back graph by graph in the same order. Paths are judged by their length rather than vertex
 * by vertex, since several shortest ones may exist. Python must be able to import networkx, or the
 * script exits with an error and the test fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "bom/tests/tracing/graph/TestGraph.h"
#include "platform/testing/RunProgram.h"

namespace {

using namespace graph_testing;

// Reads graphs as "n m" and m lines "u v w"; prints for each, per vertex, the distance from 0
// ("inf" when unreachable) and the hop count ("-"), then a line with the component of 0.
const char* const kOracle =
    "import sys, networkx as nx\n"
    "data = iter(sys.stdin.read().split())\n"
    "for n in data:\n"
    "    n, m = int(n), int(next(data))\n"
    "    g = nx.MultiGraph()\n"
    "    g.add_nodes_from(range(n))\n"
    "    for i in range(m):\n"
    "        u, v, w = next(data), next(data), next(data)\n"
    "        g.add_edge(int(u), int(v), weight=float(w))\n"
    "    dist = nx.single_source_dijkstra_path_length(g, 0)\n"
    "    hops = nx.single_source_shortest_path_length(g, 0)\n"
    "    for v in range(n):\n"
    "        print(repr(dist[v]) if v in dist else 'inf', hops.get(v, '-'))\n"
    "    print(' '.join(map(str, sorted(nx.node_connected_component(g, 0)))))\n";

struct RandomGraph {
    Graph graph;
    // An edge's position here is its key in the graph, which the depth-first check relies on.
    std::vector<std::tuple<Index, Index, double>> edges;
    Index count = 0;
};

// Several components (the last vertices stay apart), parallel edges and self-loops.
RandomGraph MakeRandom(std::mt19937& random) {
    RandomGraph made;
    made.count = std::uniform_int_distribution<Index>(5, 40)(random);
    for (Index vertex = 0; vertex < made.count; ++vertex) made.graph.AddVertex({}, vertex);
    // The last quarter gets no edges: of 40 vertices 30 may be joined and 10 stay alone, of 5 one
    // does.
    const Index joined = made.count - made.count / 4;
    std::uniform_int_distribution<Index> end(0, joined - 1);
    std::uniform_int_distribution<int> length(1, 9);
    const Index edgeCount = std::uniform_int_distribution<Index>(0, 2 * made.count)(random);
    for (Index key = 0; key < edgeCount; ++key) {
        const Index first = end(random);
        // Keys 0, 7, 14 and so on become self-loops; the others may also turn out as loops or
        // parallels by chance.
        const Index second = key % 7 == 0 ? first : end(random);
        // Halves from 0.5 to 4.5 are exact in binary and short in decimal, so nothing is lost on
        // the way through text.
        const double weight = length(random) / 2.0;
        made.graph.AddEdge(Edge(weight), key, first, second);
        made.edges.emplace_back(first, second, weight);
    }
    return made;
}

std::string OracleInput(const RandomGraph& made) {
    std::ostringstream text;
    text << made.count << ' ' << made.edges.size() << '\n';
    for (const auto& [first, second, weight] : made.edges) {
        text << first << ' ' << second << ' ' << weight << '\n';
    }
    return text.str();
}

// The shortest edge between two neighbours of a path.
double StepLength(const RandomGraph& made, Index from, Index to) {
    // Stays at this value if no edge joins the two, which makes the sum in the caller fail the
    // comparison for a path that steps where there is no edge.
    double best = Graph::kUnreached;
    for (const auto& [first, second, weight] : made.edges) {
        if ((first == from && second == to) || (first == to && second == from)) {
            best = std::min(best, weight);
        }
    }
    return best;
}

// Reads this graph's part of the output and leaves the stream at the start of the next. The
// reading is finished before the first ASSERT, so an early return here does not throw off the
// graphs that follow.
void CheckAgainstOracle(const RandomGraph& made, std::istringstream& oracle) {
    std::vector<double> distances;
    std::vector<int> hops;
    for (Index vertex = 0; vertex < made.count; ++vertex) {
        std::string distance, hop;
        oracle >> distance >> hop;
        distances.push_back(distance == "inf" ? Graph::kUnreached : std::stod(distance));
        hops.push_back(hop == "-" ? -1 : std::stoi(hop));
    }
    std::string line;
    // Takes only the line end left behind by the last >>; the next call reads the component.
    std::getline(oracle, line);
    std::getline(oracle, line);
    std::istringstream members(line);
    std::set<Index> component;
    for (Index vertex; members >> vertex;) component.insert(vertex);

    Graph::ShortestTree tree;
    made.graph.BuildShortestTree(0, tree);
    ASSERT_EQ(tree.size(), made.count);
    for (const auto& [vertex, item] : tree) {
        EXPECT_NEAR(item.distance, distances[vertex], 1e-9) << vertex;
        // An unreached vertex has no path, and that of vertex 0 has no step to add up.
        if (item.distance == Graph::kUnreached || vertex == 0) continue;
        // The stored path stops short of the vertex, so it is added to complete the last step.
        Path walk = item.path;
        walk.push_back(vertex);
        ASSERT_EQ(walk.front(), 0u);
        double sum = 0.0;
        for (size_t step = 1; step < walk.size(); ++step) {
            sum += StepLength(made, walk[step - 1], walk[step]);
        }
        EXPECT_NEAR(sum, item.distance, 1e-9) << vertex;
    }

    Path edges;
    ASSERT_TRUE(made.graph.GetDFSEdgePath(0, edges));
    // A multiset, so an edge walked twice shows as well as one left out.
    std::multiset<Index> expectedEdges;
    for (Index key = 0; key < made.edges.size(); ++key) {
        // One end is enough, since both ends of an edge lie in the same component.
        if (component.contains(std::get<0>(made.edges[key]))) expectedEdges.insert(key);
    }
    EXPECT_EQ(std::multiset<Index>(edges.begin(), edges.end()), expectedEdges);

    Path depth, breadth;
    ASSERT_TRUE(made.graph.GetDFSVertexPath(0, depth));
    ASSERT_TRUE(made.graph.GetWFSVertexPath(0, breadth));
    // The size and the set together prove that each vertex of the component comes exactly once.
    EXPECT_EQ(depth.size(), component.size());
    EXPECT_EQ(std::set<Index>(depth.begin(), depth.end()), component);
    EXPECT_EQ(breadth.size(), component.size());
    EXPECT_EQ(std::set<Index>(breadth.begin(), breadth.end()), component);
    for (size_t at = 1; at < breadth.size(); ++at) {
        // Breadth-first order may not step back to a vertex fewer hops away. Order within one hop
        // count is left open.
        EXPECT_LE(hops[breadth[at - 1]], hops[breadth[at]]) << at;
    }
}

TEST(GraphOracle, RandomGraphsAgreeWithNetworkx) {
    // The fixed seed gives the same graphs on each run with the same standard library.
    std::mt19937 random(58);
    std::vector<RandomGraph> graphs;
    std::string input;
    for (int i = 0; i < 40; ++i) {
        graphs.push_back(MakeRandom(random));
        input += OracleInput(graphs.back());
    }
    // One process serves the 40 graphs, so the interpreter and networkx are loaded once, within a
    // limit of 60 seconds.
    const kest::testing::ProgramResult python = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c", kOracle}, std::chrono::seconds(60), input);
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    std::istringstream oracle(python.output);
    // The order must be that of the input, since the output carries no graph numbers.
    for (const RandomGraph& made : graphs) CheckAgainstOracle(made, oracle);
}

}  // namespace
