// The 3D polyline: removing marks in the profile plane.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "platform/testing/TableRow.h"

namespace kest::geometry {
namespace {

// A straight plan leaves the shape of the profile, distance against height, to decide which marks
// can go.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});
const CTol kTol;
using Marks = std::vector<DistMark>;

CPolyline3d Make(const Marks& marks) {
    CPolyline3d line(kPlan);
    line.Append(marks);
    return line;
}

// Marks on the straight line between their neighbours go unless their distance is in `keep`. In
// the first row 10 goes, but 20 stays because the slope changes there. In the last row 10 goes,
// while 20 is just as collinear and stays for being listed.
TEST(Polyline3dSimplify, CollinearInnerMarks) {
    struct Row {
        Marks marks;
        std::vector<double> keep;
        Marks expected;
    };
    const std::vector<Row> rows = {
        {{{0, 0}, {10, 0}, {20, 0}, {30, 5}}, {}, {{0, 0}, {20, 0}, {30, 5}}},
        {{{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {}, {{0, 0}, {30, 0}}},
        {{{0, 0}, {10, 0}, {20, 0}}, {10}, {{0, 0}, {10, 0}, {20, 0}}},
        {{{0, 0}, {10, 1}, {20, 2}, {30, 3}}, {20}, {{0, 0}, {20, 2}, {30, 3}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(kest::testing::RowOf(rows, row));
        CPolyline3d line = Make(row.marks);
        ASSERT_TRUE(line.SimplifyWithBaseDists(row.keep, kTol));
        EXPECT_EQ(line.GetDistMarkVec(), row.expected);
    }
    CPolyline3d line = Make(rows[1].marks);
    ASSERT_TRUE(line.SimplifyWithBasePoint({DistMark(20, 0)}, kTol));
    EXPECT_EQ(line.GetDistMarkVec(), Marks({{0, 0}, {20, 0}, {30, 0}}));
    line = Make(rows[1].marks);
    ASSERT_TRUE(line.Simplify(kTol));
    EXPECT_EQ(line.GetPointsCount(), 2u);
    // A line without marks makes `Simplify` report failure.
    EXPECT_FALSE(CPolyline3d(kPlan).Simplify(kTol));
}

// With two marks there is nothing to remove, so simplifying must not discard the cache filled
// before it.
TEST(Polyline3dSimplify, TwoMarksKeepTheCache) {
    CPolyline3d line = Make({{0, 0}, {100, 10}});
    ASSERT_TRUE(line.CreateCache());
    ASSERT_TRUE(line.Simplify(kTol));
    // A filled cache answers the fast path of the distance lookup with the height counted.
    CDist3d d;
    EXPECT_FALSE(line.GetDistAtPoint(CPoint3d(50, 0, 99), d, kTol));
    ASSERT_TRUE(line.GetDistAtPoint(CPoint3d(50, 0, 5), d, kTol));
    // The point is the middle of the only segment, hence half the length.
    EXPECT_NEAR(d, line.GetLength() * 0.5, 1e-9);
}

// The peak (20, 5) is farthest from the chord between the ends. Once it is kept, (10, -1) lies
// about 3.4 and (30, 0) about 2.4 from the new chords, both on the right side going forward.
// Factor 0.9 drops them, except under `kKeepRight`. Factor 1.0 drops the peak as well, and then
// even that mode leaves only the ends.
TEST(Polyline3dSimplify, PeuckerTable) {
    const Marks profile = {{0, 0}, {10, -1}, {20, 5}, {30, 0}, {40, 0}};
    struct Row {
        double factor;
        CPolyline3d::SimplifyMode mode;
        Marks expected;
    };
    const std::vector<Row> rows = {
        {0.9, CPolyline3d::kPlain, {{0, 0}, {20, 5}, {40, 0}}},
        {0.9, CPolyline3d::kKeepRight, profile},
        {0.9, CPolyline3d::kKeepLeft, {{0, 0}, {20, 5}, {40, 0}}},
        {0.0, CPolyline3d::kPlain, {{0, 0}, {10, -1}, {20, 5}, {30, 0}, {40, 0}}},
        {1.0, CPolyline3d::kKeepRight, {{0, 0}, {40, 0}}},
    };
    for (const Row& row : rows) {
        CPolyline3d line = Make(profile);
        ASSERT_TRUE(line.SimplifyEx(row.factor, row.mode, kTol));
        EXPECT_EQ(line.GetDistMarkVec(), row.expected) << row.factor << " " << row.mode;
    }
    // Even factor 0 drops a mark lying exactly on its chord: (10, 1) is on the line from (0, 0) to
    // (20, 2), whereas (20, 2) is off the line to (30, 4).
    CPolyline3d line = Make({{0, 0}, {10, 1}, {20, 2}, {30, 4}});
    ASSERT_TRUE(line.SimplifyEx(0.0, CPolyline3d::kPlain, kTol));
    EXPECT_EQ(line.GetDistMarkVec(), Marks({{0, 0}, {20, 2}, {30, 4}}));
    // A factor above 1 is refused and the three marks stay; a negative one is refused further
    // down.
    EXPECT_FALSE(line.SimplifyEx(1.5, CPolyline3d::kPlain, kTol));
    EXPECT_EQ(line.GetPointsCount(), 3u);

    line = Make(profile);
    // The mark at 30 was dropped at this factor in the table and now stays for being listed.
    ASSERT_TRUE(line.SimplifyWithBaseDist({30}, 0.9, kTol));
    EXPECT_EQ(line.GetDistMarkVec(), Marks({{0, 0}, {20, 5}, {30, 0}, {40, 0}}));
    EXPECT_FALSE(line.SimplifyWithBaseDist({}, -0.1, kTol));
}

TEST(Polyline3dSimplify, OptimizeReportsSuccessAndRefillsTheCache) {
    CPolyline3d line = Make({{0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}});
    ASSERT_TRUE(line.Optimize({}, kTol));
    EXPECT_EQ(line.GetDistMarkVec(), Marks({{0, 0}, {40, 4}}));
    CDist3d d;
    // The profile has height 2 at 20, so height 9 is refused. That shows a filled cache, though
    // the test never calls `CreateCache`.
    EXPECT_FALSE(line.GetDistAtPoint(CPoint3d(20, 0, 9), d, kTol));
    EXPECT_FALSE(CPolyline3d(kPlan).Optimize({}, kTol));
}

TEST(Polyline3dSimplify, Duplicates) {
    CPolyline3d line = Make({{0, 0}, {0, 0}, {5, 1}});
    ASSERT_TRUE(line.RemoveDuplicate(kTol));
    EXPECT_EQ(line.GetDistMarkVec(), Marks({{0, 0}, {5, 1}}));
    // Finding nothing to remove still counts as success.
    ASSERT_TRUE(line.RemoveDuplicate(kTol));
    EXPECT_EQ(line.GetPointsCount(), 2u);
    CPolyline3d pair = Make({{0, 0}, {0, 0}});
    // Removing the duplicate would leave one mark, so the call fails and keeps both.
    EXPECT_FALSE(pair.RemoveDuplicate(kTol));
    EXPECT_EQ(pair.GetPointsCount(), 2u);
    // A chain of near-equal marks loses every mark after its first.
    CPolyline3d chain = Make({{0, 0}, {6e-10, 0}, {1.2e-9, 0}, {5, 1}});
    // Neighbours are 6e-10 apart. The third mark goes too, although it is 1.2e-9 from the first,
    // the one that stays.
    ASSERT_TRUE(chain.RemoveDuplicate(kTol));
    EXPECT_EQ(chain.GetDistMarkVec(), Marks({{0, 0}, {5, 1}}));
}

}  // namespace
}  // namespace kest::geometry
