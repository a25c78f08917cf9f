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

}  // namespace
