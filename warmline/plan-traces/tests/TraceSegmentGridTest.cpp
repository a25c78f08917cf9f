#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "warmline/plan-traces/trace/SegmentGrid.h"

namespace {

using wl::plan::CSegmentGrid;

bool Holds(const std::vector<std::size_t>& near, std::size_t index) {
    return std::find(near.begin(), near.end(), index) != near.end();
}

// A point on a segment, at its end or within the tolerance of it, finds the segment; the
// segments far off are not offered.
TEST(TraceSegmentGrid, APointNearASegmentFindsItAndFarOnesAreLeftOut) {
    const std::vector<CSegmentGrid::Segment> segments = {
        {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{500, 0}, {510, 0}}, {{300, 300}, {306, 308}}};
    const CSegmentGrid grid(segments);
    const struct {
        AcGePoint2d point;
        std::vector<std::size_t> found;
        std::vector<std::size_t> absent;
    } cases[] = {
        {{10, 0}, {0, 1}, {2, 3}},    {{5, 1e-7}, {0}, {2, 3}},       {{505, 0}, {2}, {0, 1, 3}},
        {{303, 304}, {3}, {0, 1, 2}}, {{-3000, 7}, {}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        const std::vector<std::size_t> near = grid.Near(c.point);
        for (const std::size_t index : c.found) EXPECT_TRUE(Holds(near, index)) << index;
        for (const std::size_t index : c.absent) EXPECT_FALSE(Holds(near, index)) << index;
        EXPECT_EQ(std::set<std::size_t>(near.begin(), near.end()).size(), near.size());
    }
    EXPECT_TRUE(CSegmentGrid({}).Near({0, 0}).empty());
}

// A segment much longer than the rest is found all along it.
TEST(TraceSegmentGrid, ALongSegmentIsFoundAllAlongIt) {
    std::vector<CSegmentGrid::Segment> segments(100, {{0, -5}, {1, -5}});
    segments.push_back({{0, 0}, {1000, 1000}});
    const CSegmentGrid grid(segments);
    for (const double at : {0.0, 1.5, 333.3, 999.9, 1000.0})
        EXPECT_TRUE(Holds(grid.Near({at, at}), 100)) << at;
}

}  // namespace
