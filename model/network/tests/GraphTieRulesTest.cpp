// Equal distances and equal edge lengths, decided as a stable sort of the work list would.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "model/network/tests/TestNetwork.h"

namespace wl {
namespace {

using kest::geometry::CPoint2d;
using test::Indices;
using test::TestNetwork;

TEST(ShortestTreeTies, VerticesReachedInOneStepSettleInIndexOrder) {
    // A unit square: vertex 2 is 2 away through vertex 1 and through vertex 3.
    TestNetwork net({{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}}, {{0, 1}, {0, 0}}});
    ASSERT_TRUE(net->SetSourcePoint({0, 0}));
    Indices path;
    ASSERT_TRUE(net->GetShortestVertexPathToSource({1, 1}, path));
    EXPECT_EQ(path, (Indices{0, 1, 2}));
    ASSERT_TRUE(net->GetShortestPath(2, 0, path));
    EXPECT_EQ(path, (Indices{2, 1, 0}));
}

TEST(ShortestTreeTies, TheVertexWhoseDistanceWasSetFirstSettlesFirst) {
    // From the root r (vertex 2): A (3) gets 2 in the first step, B (1) gets 2 only in the
    // second, through C (0). T (4) is 2 beyond both, so its path runs through A although B
    // has the lower index.
    TestNetwork net({{{1, 0}, {2, 0}},     // C-B
                     {{0, 0}, {1, 0}},     // r-C
                     {{0, 0}, {0, -2}},    // r-A
                     {{0, -2}, {2, -2}},   // A-T
                     {{2, 0}, {2, -2}}});  // B-T
    ASSERT_TRUE(net->SetSourcePoint({0, 0}));
    Indices path;
    ASSERT_TRUE(net->GetShortestVertexPathToSource({2, -2}, path));
    EXPECT_EQ(path, (Indices{2, 3, 4}));
    ASSERT_TRUE(net->GetShortestPath(2, 4, path));
    EXPECT_EQ(path, (Indices{2, 3, 4}));
    Indices edges;
    ASSERT_TRUE(net->GetShortestEdgePathToSource({2, -2}, edges));
    EXPECT_EQ(edges, (Indices{2, 3}));
}

TEST(ShortestTreeTies, VerticesLoweredInOneStepKeepTheOrderOfTheirFormerDistances) {
    // From r (0), C (1) lowers A (2) from 12 and B (3) from 10.85 to 10 in one step; C lists
    // A first and A has the lower index, yet B stood first before the step, so T (6), equally
    // far beyond both, is reached through B.
    TestNetwork net({{{0, 0}, {5, 0}},         // r-C
                     {{5, 0}, {10, 0}},        // C-A
                     {{5, 0}, {9, 3}},         // C-B
                     {{0, 0}, {-1, 0}},        // r-P
                     {{-1, 0}, {10, 0}},       // P-A
                     {{0, 0}, {0, -1}},        // r-Q
                     {{0, -1}, {9, 3}},        // Q-B
                     {{10, 0}, {12.5, 2.5}},   // A-T
                     {{9, 3}, {12.5, 2.5}}});  // B-T
    ASSERT_TRUE(net->SetSourcePoint({0, 0}));
    Indices path;
    ASSERT_TRUE(net->GetShortestVertexPathToSource({12.5, 2.5}, path));
    EXPECT_EQ(path, (Indices{0, 1, 3, 6}));
}

TEST(WalkTies, EqualLengthsKeepTheOrderOfIncidence) {
    // Vertex 2 has three arms of length 10, added towards vertices 3, 4 and 1 in that order.
    TestNetwork net({{{20, 0}, {10, 0}},   // 0-1
                     {{0, 0}, {-10, 0}},   // 2-3
                     {{0, 0}, {0, 10}},    // 2-4
                     {{10, 0}, {0, 0}}});  // 1-2
    Indices out;
    ASSERT_TRUE(net->GetDFSEdgePath(2, out));
    EXPECT_EQ(out, (Indices{1, 2, 3, 0}));
    ASSERT_TRUE(net->GetDFSVertexPath(2, out));
    EXPECT_EQ(out, (Indices{2, 3, 4, 1, 0}));
    ASSERT_TRUE(net->GetWFSVertexPath(2, out));
    EXPECT_EQ(out, (Indices{2, 3, 4, 1, 0}));
    ASSERT_TRUE(net->GetWFSEdgePath(2, out));
    EXPECT_EQ(out, (Indices{1, 2, 3, 0}));
}

// The tree as a stable sort of the whole work list before every step gives it, straight
// from its description, slow and plain.
std::vector<Indices> SortedWorkListPaths(const CTraceGraph& graph, std::size_t root) {
    struct Item {
        std::size_t vertex;
        Indices path;
        double distance;
    };
    const std::size_t count = graph.GetAdjList().size();
    std::vector<Item> work;
    for (std::size_t v = 0; v < count; ++v)
        work.push_back({v, {}, v == root ? 0.0 : std::numeric_limits<double>::max()});
    std::vector<Indices> paths(count);
    while (!work.empty()) {
        std::stable_sort(work.begin(), work.end(),
                         [](const Item& a, const Item& b) { return a.distance < b.distance; });
        const Item settled = work.front();
        work.erase(work.begin());
        if (settled.distance != std::numeric_limits<double>::max()) {
            paths[settled.vertex] = settled.path;
            paths[settled.vertex].push_back(settled.vertex);
        }
        for (const auto& [next, edge] : graph.GetAdjList()[settled.vertex]) {
            auto item = std::find_if(work.begin(), work.end(),
                                     [&](const Item& i) { return i.vertex == next; });
            if (item == work.end()) continue;
            const double distance = graph.GetEdgeLength(static_cast<int>(edge)) + settled.distance;
            if (distance < item->distance) {
                item->distance = distance;
                item->path = settled.path;
                item->path.push_back(settled.vertex);
            }
        }
    }
    return paths;
}

// A lattice of unit and diagonal streets with gaps, drawn in random directions and order:
// nearly every vertex has several equally short paths.
std::vector<test::SegmentEnds> Lattice(std::mt19937& random, int side) {
    std::vector<test::SegmentEnds> segments;
    std::bernoulli_distribution keep(0.8);
    std::bernoulli_distribution diagonal(0.1);
    std::bernoulli_distribution flip(0.5);
    const auto add = [&](CPoint2d a, CPoint2d b) {
        if (flip(random)) std::swap(a, b);
        segments.push_back({a, b});
    };
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            if (x + 1 < side && keep(random)) add({1.0 * x, 1.0 * y}, {x + 1.0, 1.0 * y});
            if (y + 1 < side && keep(random)) add({1.0 * x, 1.0 * y}, {1.0 * x, y + 1.0});
            if (x + 1 < side && y + 1 < side && diagonal(random))
                add({1.0 * x, 1.0 * y}, {x + 1.0, y + 1.0});
        }
    }
    std::shuffle(segments.begin(), segments.end(), random);
    return segments;
}

TEST(ShortestTreeTies, EqualDistancesOnLatticesAsTheSortedWorkListDecides) {
    std::mt19937 random(16);
    for (const int side : {3, 5, 6, 9, 14}) {
        TestNetwork net(Lattice(random, side));
        const std::size_t count = net->GetVertexMap().size();
        for (int trial = 0; trial < 3; ++trial) {
            const std::size_t root = random() % count;
            const std::vector<Indices> expected = SortedWorkListPaths(*net, root);
            ASSERT_TRUE(net->SetSourcePoint(net->GetVertex(root)->GetPos()));
            for (std::size_t v = 0; v < count; ++v) {
                Indices path;
                EXPECT_EQ(net->GetShortestVertexPathToSource(net->GetVertex(v)->GetPos(), path),
                          !expected[v].empty());
                EXPECT_EQ(path, expected[v]) << "side " << side << " root " << root << " to " << v;
                Indices between;
                net->GetShortestPath(root, v, between);
                EXPECT_EQ(between, expected[v]);
            }
        }
    }
}

}  // namespace
}  // namespace wl
