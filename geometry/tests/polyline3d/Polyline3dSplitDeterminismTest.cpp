// The parallel splitting gives the same polylines and the same changed list at any thread
// count: on a small set, which one thread splits whatever the count, and on one large enough
// for a team.
#include <gtest/gtest.h>
#include <omp.h>

#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/UpdateByIntersection.h"
#include "geometry/tests/polyline3d/Polyline3dSplitNetwork.h"

namespace kest::geometry {
namespace {

struct Outcome {
    std::vector<std::vector<DistMark>> marks;
    std::vector<std::size_t> changed;
    bool result = false;
};

struct Size {
    int lines;
    int corners;
};

void PrintTo(const Size& c, std::ostream* out) {
    *out << c.lines << " lines, " << c.corners << " corners";
}

Outcome SplitWithThreads(const Size& size, int threads) {
    test::Network net = test::MakeNetwork(size.lines, size.corners);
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

class Polyline3dSplitDeterminism : public ::testing::TestWithParam<Size> {};

TEST_P(Polyline3dSplitDeterminism, SameResultAtAnyThreadCount) {
    const Size size = GetParam();
    const Outcome single = SplitWithThreads(size, 1);
    ASSERT_TRUE(single.result);
    // The set really is split: most polylines take points.
    const auto lines = static_cast<std::size_t>(size.lines);
    ASSERT_GT(single.changed.size(), lines / 2);
    std::size_t marks = 0;
    for (const auto& line : single.marks) marks += line.size();
    EXPECT_GT(marks, lines * 10u);
    for (const int threads : {2, 8}) {
        SCOPED_TRACE(threads);
        const Outcome parallel = SplitWithThreads(size, threads);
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

// The large set passes both sizes from which the split takes a team: a thousand polylines and
// fifty thousand segments.
INSTANTIATE_TEST_SUITE_P(Sizes, Polyline3dSplitDeterminism,
                         ::testing::Values(Size{40, 60}, Size{7000, 7000}));

}  // namespace
}  // namespace kest::geometry
