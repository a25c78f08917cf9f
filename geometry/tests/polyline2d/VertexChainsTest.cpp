// Crossings of two vertex chains against GEOS, and the parallel way against the serial one.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <map>
#include <vector>

#include "geometry/polyline2d/imp/VertexChains.h"
#include "geometry/tests/Tables.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint2d>;

// One table case: chains is indexed by the table's chain column, so that column must be 0 or 1,
// and an empty expected list means the chains do not cross.
struct ChainCase {
    Points chains[2];
    Points expected;
};

// Vertices join their chain in row order, which therefore sets the chain's direction. Cases are
// created by the vertex table alone: at() throws when the crossings table names a case that has no
// vertices.
std::map<int, ChainCase> readCases() {
    std::map<int, ChainCase> cases;
    for (const test::Row& row : test::Table("chain_vertices.txt")) {
        ChainCase& c = cases[static_cast<int>(row["case"])];
        c.chains[static_cast<int>(row["chain"])].emplace_back(row["x"], row["y"]);
    }
    for (const test::Row& row : test::Table("chain_crossings.txt")) {
        // A row with count 0 adds no point, so the test then expects a false return and an empty
        // result.
        if (row["count"] > 0)
            cases.at(static_cast<int>(row["case"])).expected.emplace_back(row["x"], row["y"]);
    }
    return cases;
}

bool near(const CPoint2d& a, const CPoint2d& b) {
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

TEST(VertexChains, CrossingsMatchGeos) {
    for (const auto& [number, c] : readCases()) {
        Points found;
        EXPECT_EQ(IntersectVertexChains(c.chains[0], c.chains[1], found, CContext::gTol),
                  !c.expected.empty())
            << number;
        // Order is left out of this comparison. Equal sizes, plus exactly one match for each
        // expected point, show up both missing and doubled crossings.
        ASSERT_EQ(found.size(), c.expected.size()) << number;
        for (const CPoint2d& point : c.expected) {
            const int matches = static_cast<int>(std::count_if(
                found.begin(), found.end(), [&](const CPoint2d& p) { return near(p, point); }));
            EXPECT_EQ(matches, 1) << number << ": " << point.x << ", " << point.y;
        }
    }
}

TEST(VertexChains, CrossingsComeInTheFirstChainsOrder) {
    // The second chain runs from x = 7 back to -1, so its own order would give 5, 3, 1. The
    // expected 1, 3, 5 can come only from following the zigzag.
    const Points zigzag = {{0, -1}, {2, 1}, {4, -1}, {6, 1}};
    Points found;
    ASSERT_TRUE(IntersectVertexChains(zigzag, {{7, 0}, {-1, 0}}, found, CContext::gTol));
    EXPECT_EQ(found, (Points{{1, 0}, {3, 0}, {5, 0}}));
}

TEST(VertexChains, CollinearOverlapsGiveNothing) {
    Points found;
    // Three ways to get no crossing: a shared stretch from 1 to 4, collinear segments that merely
    // touch at (2,0), and a chain of one point, which has no segment.
    EXPECT_FALSE(IntersectVertexChains({{0, 0}, {4, 0}}, {{1, 0}, {6, 0}}, found, CContext::gTol));
    EXPECT_FALSE(IntersectVertexChains({{0, 0}, {2, 0}}, {{2, 0}, {6, 0}}, found, CContext::gTol));
    EXPECT_FALSE(IntersectVertexChains({{0, 0}}, {{0, 0}, {1, 1}}, found, CContext::gTol));
}

TEST(VertexChains, ACrossingJustBeyondAnEndIsFound) {
    CTol tol;
    tol.setEqualPoint(1e-3);
    Points found;
    // The second segment reaches 4e-4 past the first segment's end, within half the tolerance.
    ASSERT_TRUE(IntersectVertexChains({{0, 0}, {1, 0}}, {{1.0004, -1}, {1.0004, 1}}, found, tol));
    // The reported point lies on the second segment at 1.0004 and is not pulled back to the first
    // segment's end at 1. At 1.0006 the gap exceeds half the tolerance, 5e-4, and nothing is
    // found.
    EXPECT_NEAR(found.at(0).x, 1.0004, 1e-12);
    Points beyond;
    EXPECT_FALSE(IntersectVertexChains({{0, 0}, {1, 0}}, {{1.0006, -1}, {1.0006, 1}}, beyond, tol));
}

TEST(VertexChains, HeldPointsAreNotAddedAgain) {
    Points found = {{2, 2}};
    // The diagonals cross at (2,2), which the list already holds. The return value still reports a
    // crossing although the list does not grow.
    EXPECT_TRUE(IntersectVertexChains({{0, 0}, {4, 4}}, {{0, 4}, {4, 0}}, found, CContext::gTol));
    EXPECT_EQ(found, Points{CPoint2d(2, 2)});
}

// Chains of 2048 points each are past the threshold of the parallel way; many crossings
// coincide at vertices of the saw.
Points saw() {
    Points points;
    for (int i = 0; i < 2048; ++i) points.emplace_back(i, i % 2 == 0 ? -1.0 : 1.0);
    return points;
}

Points crossingLine() {
    Points points;
    for (int i = 0; i < 2048; ++i) {
        // x advances by 1.5 and 0.5 in turn, so the line never runs backwards. Its heights stay
        // within 0.9 of zero, except at each fourth point, which is level with the saw's peaks at
        // 1.0.
        points.emplace_back(i % 2 == 0 ? 1.0 * i : i + 0.5, i % 4 == 1 ? 1.0 : std::sin(i) * 0.9);
    }
    return points;
}

Points crossingsWithThreads(int threads) {
    // The thread setting outlives this call, so the former value is put back for the tests that
    // run later.
    const int before = omp_get_max_threads();
    omp_set_num_threads(threads);
    Points found = {{0.5, 0.0}};
    IntersectVertexChains(saw(), crossingLine(), found, CContext::gTol);
    omp_set_num_threads(before);
    return found;
}

TEST(VertexChains, ParallelWayGivesTheSerialResultAtAnyThreadCount) {
    const Points one = crossingsWithThreads(1);
    // Guards against a hollow pass: comparing nearly empty lists would say little about how the
    // threads' results are merged.
    EXPECT_GT(one.size(), 1000u);
    for (int threads : {2, 3, 7, 16}) EXPECT_EQ(crossingsWithThreads(threads), one) << threads;
    // The serial way, segment by segment, below the threshold.
    const Points first = saw();
    Points serial = {{0.5, 0.0}};
    // The list carries over from call to call, so a crossing at a vertex shared by two saw
    // segments is met twice and must be held once. The final comparison covers order as well as
    // content.
    for (std::size_t i = 1; i < first.size(); ++i) {
        IntersectVertexChains({first[i - 1], first[i]}, crossingLine(), serial, CContext::gTol);
    }
    EXPECT_EQ(one, serial);
}

}  // namespace
}  // namespace kest::geometry
