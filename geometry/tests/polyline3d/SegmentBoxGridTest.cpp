// The grid of segment boxes against comparing every pair: random boxes of mixed sizes on a
// coarse lattice (so that boxes touch edge to edge and share corners), a few far out or
// spanning the whole height axis.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "geometry/polyline3d/imp/SegmentBoxGrid.h"

namespace kest::geometry {
namespace {

bool Meet(const PlanBox& a, const PlanBox& b) {
    return a.xLow <= b.xHigh && b.xLow <= a.xHigh && a.yLow <= b.yHigh && b.yLow <= a.yHigh;
}

std::vector<PlanBox> RandomBoxes(std::mt19937& random, int count) {
    std::uniform_int_distribution<int> place(-40, 40), size(0, 6), kind(0, 19);
    std::vector<PlanBox> boxes;
    for (int i = 0; i < count; ++i) {
        const double x = place(random) * 0.5;
        const double y = place(random) * 0.25;
        PlanBox box{x, x + size(random) * 0.5, y, y + size(random) * 0.25};
        switch (kind(random)) {
            case 0:  // the whole height axis, as for a height that is not a number
                box.yLow = -1e300;
                box.yHigh = 1e300;
                break;
            case 1:  // far out
                box.xLow += 1e200;
                box.xHigh += 1e200;
                break;
            case 2:  // long
                box.xHigh += 500.0;
                break;
            default:
                break;
        }
        boxes.push_back(box);
    }
    return boxes;
}

TEST(SegmentBoxGrid, FindsEveryMeetingPairAndNoOther) {
    std::mt19937 random(55);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const std::vector<PlanBox> boxes = RandomBoxes(random, 1 + round * 7);
        const SegmentBoxGrid grid(boxes);
        for (std::uint32_t q = 0; q < boxes.size(); ++q) {
            std::set<std::uint32_t> found;
            grid.visitMeeting(q, [&](std::uint32_t i) {
                EXPECT_TRUE(Meet(boxes[q], boxes[i])) << q << " " << i;
                found.insert(i);
            });
            for (std::uint32_t i = 0; i < boxes.size(); ++i)
                EXPECT_EQ(found.count(i), Meet(boxes[q], boxes[i]) ? 1u : 0u) << q << " " << i;
        }
    }
}

TEST(SegmentBoxGrid, BoxesOfNoExtentAndNone) {
    const SegmentBoxGrid empty({});
    EXPECT_EQ(empty.size(), 0u);
    const std::vector<PlanBox> points{{1, 1, 2, 2}, {1, 1, 2, 2}, {1, 1, 3, 3}};
    const SegmentBoxGrid grid(points);
    std::vector<std::uint32_t> found;
    grid.visitMeeting(0, [&](std::uint32_t i) { found.push_back(i); });
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::uint32_t>{0, 1}));
}

}  // namespace
}  // namespace kest::geometry
