#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/ge/LineSeg3d.h"
#include "warmline/plan-model/PlanCells.h"

namespace {

using Items = std::vector<std::size_t>;

struct Segment {
    AcGePoint3d a;
    AcGePoint3d b;
};

// Within the margin of the segment in plan, as the builders test a support against a pipe.
bool Holds(const Segment& segment, const AcGePoint3d& point, double margin) {
    AcGeTol tol;
    tol.setEqualPoint(margin);
    const AcGePoint3d flat(point.x, point.y, 0.0);
    return AcGeLineSeg3d({segment.a.x, segment.a.y, 0.0}, {segment.b.x, segment.b.y, 0.0})
        .isOn(flat, tol);
}

// The grid's segments at the point: ascending, each once, and every segment holding the point
// among them, as a search of every segment finds it.
void ExpectNearHolds(const wl::CPlanCells& cells, const std::vector<Segment>& segments,
                     double margin, const AcGePoint3d& point) {
    const Items near = cells.Near(point);
    ASSERT_TRUE(std::is_sorted(near.begin(), near.end()));
    ASSERT_EQ(std::adjacent_find(near.begin(), near.end()), near.end());
    for (std::size_t at = 0; at < segments.size(); ++at) {
        if (!Holds(segments[at], point, margin)) continue;
        ASSERT_TRUE(std::binary_search(near.begin(), near.end(), at))
            << "segment " << at << " at " << point.x << ", " << point.y;
    }
}

// A point at the given distance from the segment's point at the parameter, across it.
AcGePoint3d Beside(const Segment& segment, double t, double distance) {
    const double dx = segment.b.x - segment.a.x;
    const double dy = segment.b.y - segment.a.y;
    const double length = std::hypot(dx, dy);
    const double nx = length == 0.0 ? 1.0 : -dy / length;
    const double ny = length == 0.0 ? 0.0 : dx / length;
    return {segment.a.x + t * dx + distance * nx, segment.a.y + t * dy + distance * ny, 0.0};
}

// Items are found at every point their widened band holds (and at others of its cells), however
// many cells that band meets, and an item too wide for the cells, or not finite, at every point.
TEST(PlanCells, APointFindsEveryItemWhoseBandHoldsIt) {
    wl::CPlanCells cells(10.0);
    cells.Add(0, {5, 5, 0}, {5, 5, 0}, 0.5);
    cells.Add(1, {0, 0, 0}, {30, 30, 7}, 0.0);
    cells.Add(2, {-1e6, 0, 0}, {1e6, 0, 0}, 0.0);
    cells.Add(3, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, {1, 1, 0}, 0.0);
    cells.Add(4, {9.95, 9.95, 0}, {9.95, 9.95, 0}, 0.1);
    // A cell lists what lies in it, near the point or not: the caller tests the geometry.
    EXPECT_EQ(cells.Near({5, 5, 0}), (Items{0, 1, 2, 3, 4}));
    // The diagonal's band meets the cells along it, not the corner of its box.
    EXPECT_EQ(cells.Near({29.9, 0.1, 0}), (Items{2, 3}));
    EXPECT_EQ(cells.Near({29.9, 29.1, 0}), (Items{1, 2, 3}));
    EXPECT_EQ(cells.Near({500, 500, 0}), (Items{2, 3}));
    // The widened box reaches into the next cells.
    EXPECT_EQ(cells.Near({10.01, 10.01, 0}), (Items{1, 2, 3, 4}));
    EXPECT_EQ(cells.Near({std::numeric_limits<double>::infinity(), 0, 0}), (Items{2, 3}));
}

TEST(PlanCells, ASideThatIsNoPositiveNumberIsOne) {
    for (const double side : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        wl::CPlanCells cells(side);
        cells.Add(7, {0.5, 0.5, 0}, {0.5, 0.5, 0}, 0.0);
        EXPECT_EQ(cells.Near({0.9, 0.1, 0}), (Items{7})) << side;
        EXPECT_EQ(cells.Near({1.1, 0.1, 0}), Items{}) << side;
    }
}

// Thousands of cells, as a network files them, each found again at its own point and at no
// other; a buffer reused between points holds only the last point's items.
TEST(PlanCells, EveryOneOfManyCellsKeepsItsItems) {
    wl::CPlanCells cells(1.0);
    constexpr std::size_t kSide = 120;
    for (std::size_t at = 0; at < kSide * kSide; ++at) {
        const AcGePoint3d point(static_cast<double>(at % kSide) + 0.5,
                                static_cast<double>(at / kSide) - 60.5, 0.0);
        cells.Add(at, point, point, 0.0);
        if (at % 7 == 0) cells.Add(at + 1000000, point, point, 0.0);
    }
    Items near{99, 98};
    for (std::size_t at = 0; at < kSide * kSide; ++at) {
        const AcGePoint3d point(static_cast<double>(at % kSide) + 0.5,
                                static_cast<double>(at / kSide) - 60.5, 0.0);
        cells.Near(point, near);
        const Items expected = at % 7 == 0 ? Items{at, at + 1000000} : Items{at};
        ASSERT_EQ(near, expected) << at;
    }
    cells.Near({-0.5, 0.5, 0}, near);
    EXPECT_EQ(near, Items{});
    // Far beyond any cell's index: in none, and an item so far is found everywhere.
    cells.Add(7777777, {1e300, 0, 0}, {1e300, 0, 0}, 0.0);
    cells.Near({1e300, 0, 0}, near);
    EXPECT_EQ(near, Items{7777777});
}

// Cases a band can miss: points at the margin, segments on cell borders and corners, negative
// and far coordinates, steep and long segments, many in one cell. Every point beside every
// segment (at each end, inside, at the margin and just within it, on both sides) finds it.
TEST(PlanCells, ASegmentIsFoundAtEveryPointItsBandHolds) {
    struct Case {
        const char* name;
        double side;
        double margin;
        std::vector<Segment> segments;
    };
    const std::vector<Case> cases = {
        {"on a border", 10.0, 0.1, {{{10, 0, 0}, {10, 30, 0}}, {{0, 20, 0}, {30, 20, 0}}}},
        {"through corners", 10.0, 0.1, {{{0, 0, 0}, {30, 30, 0}}, {{30, 0, 0}, {0, 30, 0}}}},
        {"at the tolerance",
         1.4142135623730951e-6,
         1e-10,
         {{{0, 0, 0}, {10e-6, 5e-6, 0}}, {{5e-6, 2.5e-6, 0}, {10e-6, 5e-6, 0}}}},
        {"negative", 7.0, 0.5, {{{-35, -14, 0}, {-0.5, -70, 3}}, {{-7, -7, 0}, {-7, -7, 0}}}},
        {"far",
         11.18,
         1e-10,
         {{{1e9, 2e9, 0}, {1e9 + 10, 2e9 + 5, 0}}, {{-3e12, 5e11, 0}, {-3e12 + 7, 5e11 - 9, 0}}}},
        {"steep and short across",
         10.0,
         0.2,
         {{{9.99, 0, 0}, {10.01, 40, 0}}, {{0, 9.9999999, 0}, {40, 10.0000001, 0}}}},
        {"long", 1.0, 0.01, {{{0, 0, 0}, {250, 3, 0}}, {{0, 0, 0}, {600, 600, 0}}}},
        {"thinner than its margin",
         0.1,
         0.25,
         {{{0.05, 0, 0}, {0.05, 5, 0}}, {{0, 0, 0}, {0.001, 3, 0}}, {{-1, 2, 0}, {1, 2, 0}}}},
        {"many in one cell", 100.0, 0.05, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Segment> segments = test.segments;
        if (segments.empty())
            for (int at = 0; at < 400; ++at)
                segments.push_back({{1.0 + at * 0.2, 3.0, 0}, {2.0, 90.0 - at * 0.2, 0}});
        wl::CPlanCells cells(test.side);
        for (std::size_t at = 0; at < segments.size(); ++at)
            cells.Add(at, segments[at].a, segments[at].b, test.margin);
        for (const Segment& segment : segments) {
            for (const double t : {0.0, 1e-9, 0.25, 0.5, 0.999999, 1.0})
                for (const double across : {-1.0, -0.999, 0.0, 0.5, 0.999, 1.0})
                    ExpectNearHolds(cells, segments, test.margin,
                                    Beside(segment, t, across * test.margin));
        }
    }
}

// However the items were filed, out of order, twice, or some everywhere, a point's items come out
// ascending and each once.
TEST(PlanCells, ItemsFiledInAnyOrderComeOutAscendingAndOnce) {
    wl::CPlanCells cells(10.0);
    for (const std::size_t item : {9, 3, 7, 3, 12}) cells.Add(item, {1, 1, 0}, {2, 2, 0}, 0.0);
    EXPECT_EQ(cells.Near({1.5, 1.5, 0}), (Items{3, 7, 9, 12}));
    cells.Add(5, {1, 1, 0}, {1e300, 1, 0}, 0.0);
    cells.Add(1, {-1e6, 1, 0}, {1e6, 1, 0}, 0.0);
    cells.Add(20, {1, 1, 0}, {2, 2, 0}, 0.0);
    EXPECT_EQ(cells.Near({1.5, 1.5, 0}), (Items{1, 3, 5, 7, 9, 12, 20}));
    EXPECT_EQ(cells.Near({15, 15, 0}), (Items{1, 5}));
}

// A segment is filed in the cells its band meets, not in every cell of its box.
TEST(PlanCells, ADiagonalIsNotListedInTheCornersOfItsBox) {
    wl::CPlanCells cells(10.0);
    cells.Add(0, {0, 0, 0}, {100, 100, 0}, 0.1);
    EXPECT_EQ(cells.Near({55, 55, 0}), (Items{0}));
    EXPECT_EQ(cells.Near({95, 5, 0}), Items{});
    EXPECT_EQ(cells.Near({5, 95, 0}), Items{});
    EXPECT_EQ(cells.Near({19.95, 10.05, 0}), (Items{0}));
}

// Random segments crowded round the cells' borders and corners, with points beside them at and
// within the margin: each segment holding a point is found there.
TEST(PlanCells, RandomSegmentsRoundTheBordersAreFoundWhereverTheyHold) {
    std::mt19937_64 random(20261230);
    for (const double side : {1.0, 0.7, 1.4142135623730951e-6 * 1e6}) {
        for (const double margin : {1e-10, 1e-3, 0.2}) {
            SCOPED_TRACE(testing::Message() << side << " " << margin);
            std::uniform_int_distribution<int> cell(-6, 6);
            std::uniform_real_distribution<double> jitter(-3.0 * margin, 3.0 * margin);
            std::uniform_real_distribution<double> unit(0.0, 1.0);
            const auto nearBorder = [&] { return cell(random) * side + jitter(random); };
            std::vector<Segment> segments;
            for (int at = 0; at < 300; ++at) {
                const AcGePoint3d a(nearBorder(), nearBorder(), 0.0);
                const AcGePoint3d b = unit(random) < 0.3
                                          ? AcGePoint3d(a.x + jitter(random), nearBorder(), 0.0)
                                          : AcGePoint3d(nearBorder(), nearBorder(), 0.0);
                segments.push_back({a, b});
            }
            wl::CPlanCells cells(side, segments.size());
            for (std::size_t at = 0; at < segments.size(); ++at)
                cells.Add(at, segments[at].a, segments[at].b, margin);
            for (const Segment& segment : segments)
                for (int probe = 0; probe < 8; ++probe) {
                    const double t = probe < 2 ? probe : unit(random);
                    const double across = probe == 2   ? 1.0
                                          : probe == 3 ? -1.0
                                                       : 2 * unit(random) - 1;
                    ExpectNearHolds(cells, segments, margin, Beside(segment, t, across * margin));
                }
        }
    }
}

// Points filed in their own cells and found by a search of every point within the reach on both
// axes: crowded round the borders and corners, negative, far beyond the cells' range, many at
// one place; a point that is not a number finds only the far ones.
TEST(PlanCells, APointSearchFindsEveryPointWithinItsReach) {
    std::mt19937_64 random(1226);
    const double side = 1.4142135623730951e-6;
    const double reach = 2e-10;
    std::uniform_int_distribution<int> cell(-4, 4);
    std::uniform_real_distribution<double> jitter(-2.0 * reach, 2.0 * reach);
    std::vector<AcGePoint3d> points;
    for (int at = 0; at < 2000; ++at)
        points.emplace_back(cell(random) * side + jitter(random),
                            cell(random) * side + jitter(random), 0.0);
    for (int at = 0; at < 200; ++at) points.emplace_back(3e-7, -5e-7, 1.0);
    for (const double far :
         {1e300, -1e300, 5e12, -5e12, 6e12, -6e12, std::numeric_limits<double>::infinity()})
        points.emplace_back(far, far * 0.5, 0.0);
    points.emplace_back(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0);
    wl::CPlanCells cells(side, points.size());
    for (std::size_t at = 0; at < points.size(); ++at) cells.Add(at, points[at]);
    Items near;
    for (const AcGePoint3d& point : points) {
        cells.Near(point, reach, near);
        std::sort(near.begin(), near.end());
        for (std::size_t at = 0; at < points.size(); ++at) {
            if (!(std::fabs(points[at].x - point.x) <= reach &&
                  std::fabs(points[at].y - point.y) <= reach))
                continue;
            ASSERT_TRUE(std::binary_search(near.begin(), near.end(), at))
                << at << " from " << point.x << ", " << point.y;
        }
    }
    // Beyond the range a point is filed everywhere; a search whose reach spans many cells
    // reads them all.
    cells.Near({std::numeric_limits<double>::quiet_NaN(), 0, 0}, reach, near);
    EXPECT_EQ(near.size(), 6u);
    cells.Near({0, 0, 0}, 1.0, near);
    EXPECT_EQ(near.size(), points.size());
}

}  // namespace
