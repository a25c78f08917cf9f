#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "warmline/exports/pxf/PlanCells.h"

namespace {

using Items = std::vector<std::size_t>;

// Items are found at every point their widened box holds (and at others of their cells), however
// many cells that box meets, and an item too wide for the cells, or not finite, at every point.
TEST(PlanCells, APointFindsEveryItemWhoseBoxHoldsIt) {
    wl::CPlanCells cells(10.0);
    cells.Add(0, {5, 5, 0}, {5, 5, 0}, 0.5);
    cells.Add(1, {0, 0, 0}, {30, 30, 7}, 0.0);
    cells.Add(2, {-1e6, 0, 0}, {1e6, 0, 0}, 0.0);
    cells.Add(3, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, {1, 1, 0}, 0.0);
    cells.Add(4, {9.95, 9.95, 0}, {9.95, 9.95, 0}, 0.1);
    // A cell lists what lies in it, near the point or not: the caller tests the geometry.
    EXPECT_EQ(cells.Near({5, 5, 0}), (Items{0, 1, 2, 3, 4}));
    EXPECT_EQ(cells.Near({29.9, 0.1, 0}), (Items{1, 2, 3}));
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

}  // namespace
