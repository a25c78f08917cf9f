// The parallel splitting gives the same polylines and the same changed list at any thread
// count.
#include <gtest/gtest.h>
#include <omp.h>

#include <vector>

#include "geometry/tests/polyline3d/Polyline3dSplitNetwork.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/UpdateByIntersection.h"

namespace kest::geometry {
namespace {

struct Outcome {
    std::vector<std::vector<DistMark>> marks;
    std::vector<std::size_t> changed;
    bool result = false;
};

Outcome SplitWithThreads(int threads) {
    test::Network net = test::MakeNetwork(40);
    const CSegmentLine2d common(net.corners);
    std::vector<CPolyline3d*> lines;
    for (CPolyline3d& line : net.lines) lines.push_back(&line);
    const int before = omp_get_max_threads();
    omp_set_num_threads(threads);
    std::vector<CPolyline3d*> changed;
    Outcome outcome;
    outcome.result = UpdateByIntersection(lines, changed, &common);
    omp_set_num_threads(before);
    for (const CPolyline3d& line : net.lines) outcome.marks.push_back(line.GetDistMarkVec());
    for (const CPolyline3d* line : changed) {
        outcome.changed.push_back(static_cast<std::size_t>(line - net.lines.data()));
    }
    return outcome;
}

TEST(Polyline3dSplitDeterminism, SameResultAtAnyThreadCount) {
    const Outcome single = SplitWithThreads(1);
    ASSERT_TRUE(single.result);
    // The set really is split: most polylines take points.
    ASSERT_GT(single.changed.size(), 20u);
    std::size_t added = 0;
    for (const auto& marks : single.marks) added += marks.size();
    EXPECT_GT(added, 40u * 10u);
    for (const int threads : {2, 8}) {
        SCOPED_TRACE(threads);
        const Outcome parallel = SplitWithThreads(threads);
        EXPECT_EQ(parallel.result, single.result);
        EXPECT_EQ(parallel.changed, single.changed);
        ASSERT_EQ(parallel.marks.size(), single.marks.size());
        for (std::size_t i = 0; i < single.marks.size(); ++i) {
            ASSERT_EQ(parallel.marks[i].size(), single.marks[i].size()) << i;
            for (std::size_t m = 0; m < single.marks[i].size(); ++m) {
                // Bit for bit, not within a tolerance.
                EXPECT_EQ(parallel.marks[i][m].dist, single.marks[i][m].dist);
                EXPECT_EQ(parallel.marks[i][m].value, single.marks[i][m].value);
            }
        }
    }
}

}  // namespace
}  // namespace kest::geometry
