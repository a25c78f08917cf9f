// The 3D polyline: setting, appending, inserting, reversing and trimming.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

// Checks the operations that change a 3D polyline, looking at both parts of its state: the plan
// line and the marks measured along it. Operations that swap or cut the plan line must shift the
// marks with it so that the points stay where they were. Most tests pair a call that succeeds with
// one that fails, and after many failures they check that the earlier state is still there.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});
const CTol kTol;

CPolyline3d Make(const ILineServices& plan, const std::vector<DistMark>& marks) {
    CPolyline3d line(plan);
    line.Append(marks);
    return line;
}

TEST(Polyline3dEdit, SetFromPointsFailsWithoutChange) {
    CPolyline3d line = Make(kPlan, {{1, 1}});
    const CSegmentLine2d other({{0, 0}, {0, 50}});
    // The third point lies 5 off the plan line x = 0, so the whole call fails and neither the new
    // plan line nor the two good points are taken.
    const std::vector<CPoint3d> points = {{0, 10, 1}, {0, 20, 2}, {5, 30, 3}};
    EXPECT_FALSE(line.Set(other, points, kTol));
    EXPECT_DOUBLE_EQ(line.GetPoly()->GetLength(), 100.0);
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{1, 1}}));
    ASSERT_TRUE(line.Set(other, {{0, 10, 1}, {0, 20, 2}}, kTol));
    EXPECT_DOUBLE_EQ(line.GetPoly()->GetLength(), 50.0);
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{10, 1}, {20, 2}}));
}

TEST(Polyline3dEdit, MarksByClosestPoints) {
    CPolyline3d line = Make(kPlan, {{1, 1}});
    const CSegmentLine2d other({{0, 0}, {0, 50}});
    // One point is not enough, even though it has a closest point on the plan line.
    EXPECT_FALSE(line.SetMarkByClosestPoint(other, CSegmentLine3d({{3, 10, 1}}), kTol));
    EXPECT_DOUBLE_EQ(line.GetPoly()->GetLength(), 100.0);
    EXPECT_EQ(line.GetPointsCount(), 1u);
    // Points off the line are allowed here: (3, 10) lands at distance 10, and (-2, 80), past the
    // end, is held at 50.
    ASSERT_TRUE(line.SetMarkByClosestPoint(other, CSegmentLine3d({{3, 10, 1}, {-2, 80, 4}}), kTol));
    EXPECT_DOUBLE_EQ(line.GetPoly()->GetLength(), 50.0);
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{10, 1}, {50, 4}}));
    // The polyline's own plan line may be given.
    ASSERT_TRUE(
        line.SetMarkByClosestPoint(*line.GetPoly(), CSegmentLine3d({{1, 5, 0}, {0, 6, 1}}), kTol));
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{5, 0}, {6, 1}}));
}

TEST(Polyline3dEdit, AppendPointAndPolyline) {
    CPolyline3d none;
    // Without a plan line a point has no distance to be stored as.
    EXPECT_FALSE(none.Append(CPoint3d(1, 0, 0)));
    const CSegmentLine2d first({{0, 0}, {10, 0}});
    const CSegmentLine2d second({{10, 0}, {10, 10}});
    const CSegmentLine2d both({{0, 0}, {10, 0}, {10, 10}});
    CPolyline3d a = Make(first, {{0, 1}, {10, 2}});
    EXPECT_FALSE(a.Append(CPoint3d(20, 0, 0)));
    const CPolyline3d b = Make(second, {{0, 2}, {10, 3}});
    const CPolyline3d c = Make(second, {{0, 5}, {10, 3}});
    // The first polyline ends at height 2 and this one starts at 5, so they do not join and
    // nothing changes.
    EXPECT_FALSE(a.Append(both, c, false));
    EXPECT_EQ(a.GetPointsCount(), 2u);
    EXPECT_DOUBLE_EQ(a.GetPoly()->GetLength(), 10.0);
    ASSERT_TRUE(a.Append(both, b, false));
    // The appended marks move on by 10, the plan distance of the joint. The joint mark is kept
    // twice, once from each side.
    EXPECT_EQ(a.GetDistMarkVec(), std::vector<DistMark>({{0, 1}, {10, 2}, {10, 2}, {20, 3}}));
    EXPECT_DOUBLE_EQ(a.GetPoly()->GetLength(), 20.0);
    CPolyline3d empty(kPlan);
    ASSERT_TRUE(empty.Append(both, b, true));
    // An empty polyline takes over the plan line and marks of the appended one, so the length is
    // 10, not the 20 of the line passed in.
    EXPECT_DOUBLE_EQ(empty.GetPoly()->GetLength(), 10.0);
    EXPECT_EQ(empty.GetDistMarkVec(), b.GetDistMarkVec());
    ASSERT_TRUE(a.Append(both, CPolyline3d(), true));
    EXPECT_EQ(a.GetPointsCount(), 4u);
}

TEST(Polyline3dEdit, AppendThenOptimizeTrimsThePlan) {
    const CSegmentLine2d first({{0, 0}, {10, 0}});
    const CSegmentLine2d second({{10, 0}, {10, 10}});
    const CSegmentLine2d wide({{-5, 0}, {10, 0}, {10, 30}});
    CPolyline3d a = Make(first, {{2, 1}, {10, 2}});
    // The wide plan line starts 5 earlier, so the marks first lie at 7, 15, 15 and 21. Cutting it
    // to the range 7 to 21 leaves a length of 14 and marks at 0, 8, 8 and 14.
    ASSERT_TRUE(a.Append(wide, Make(second, {{0, 2}, {6, 3}}), true));
    EXPECT_NEAR(a.GetPoly()->GetLength(), 14.0, 1e-12);
    EXPECT_EQ(a.GetDistMarkVec(), std::vector<DistMark>({{0, 1}, {8, 2}, {8, 2}, {14, 3}}));
}

TEST(Polyline3dEdit, SingleMarks) {
    CPolyline3d line(kPlan);
    // Inserting needs at least one mark, so the first has to come from Append.
    EXPECT_FALSE(line.InsertVertexAt(0, DistMark(1, 1)));
    line.Append(DistMark(10, 1));
    // An index equal to the number of marks adds at the end; a larger one is refused.
    ASSERT_TRUE(line.InsertVertexAt(1, DistMark(20, 2)));
    ASSERT_TRUE(line.InsertVertexAt(0, DistMark(0, 0)));
    EXPECT_FALSE(line.InsertVertexAt(4, DistMark(0, 0)));
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{0, 0}, {10, 1}, {20, 2}}));
    ASSERT_TRUE(line.SetPointAt(2, DistMark(30, 3)));
    EXPECT_FALSE(line.SetPointAt(3, DistMark(30, 3)));
    ASSERT_TRUE(line.RemoveVertexAt(0));
    EXPECT_FALSE(line.RemoveVertexAt(2));
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{10, 1}, {30, 3}}));
    ASSERT_TRUE(line.RemoveVertexAt(0));
    ASSERT_TRUE(line.RemoveVertexAt(0));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(Polyline3dEdit, MarkAtProfilePosition) {
    CPolyline3d line = Make(kPlan, {{0, 0}, {10, 10}, {20, 0}});
    // The first argument is a position to find on the profile, the second the mark to store. A hit
    // inside a segment inserts, while a hit on an existing mark, as in the next call, replaces it.
    ASSERT_TRUE(line.InsertDistMarkAtDM(DistMark(5, 5), DistMark(5, 7)));
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{0, 0}, {5, 7}, {10, 10}, {20, 0}}));
    ASSERT_TRUE(line.InsertDistMarkAtDM(DistMark(10, 10), DistMark(11, 9)));
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{0, 0}, {5, 7}, {11, 9}, {20, 0}}));
    // At distance 3 the profile is now at 3 * 7 / 5 = 4.2, so height 9 is not on it.
    EXPECT_FALSE(line.InsertDistMarkAtDM(DistMark(3, 9), DistMark(3, 9)));
    EXPECT_EQ(line.GetPointsCount(), 4u);
    CPolyline3d one = Make(kPlan, {{0, 0}});
    // A single mark forms no segment to search, even when the position equals that mark.
    EXPECT_FALSE(one.InsertDistMarkAtDM(DistMark(0, 0), DistMark(1, 1)));
}

TEST(Polyline3dEdit, ReverseRunsBackAlongTheSamePlan) {
    CPolyline3d line = Make(kPlan, {{0, 1}, {10, 2}, {20, 3}});
    ASSERT_TRUE(line.Reverse());
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{20, 3}, {10, 2}, {0, 1}}));
    // The mark at 150 lies beyond the 100 long plan line, which makes the reversal fail as a
    // whole.
    CPolyline3d off = Make(kPlan, {{0, 1}, {150, 2}});
    EXPECT_FALSE(off.Reverse());
    EXPECT_EQ(off.GetDistMarkVec(), std::vector<DistMark>({{0, 1}, {150, 2}}));
    EXPECT_FALSE(CPolyline3d(kPlan).Reverse());
}

TEST(Polyline3dEdit, OptimizeCutsThePlanToTheMarks) {
    const CSegmentLine2d plan({{0, 0}, {30, 0}});
    CPolyline3d line = Make(plan, {{5, 1}, {20, 2}, {12, 3}});
    // The cut runs from the smallest to the largest mark distance, 5 to 20, not from the first
    // mark to the last. Each mark drops by 5 and keeps its place in the order.
    ASSERT_TRUE(line.OptimizeBasePoly());
    EXPECT_NEAR(line.GetPoly()->GetLength(), 15.0, 1e-12);
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{0, 1}, {15, 2}, {7, 3}}));
    CPoint3d start;
    ASSERT_TRUE(line.GetStartPoint(start));
    EXPECT_NEAR(start.distanceTo(CPoint3d(5, 0, 1)), 0.0, 1e-12);
    CPolyline arcPlan;
    arcPlan.AddVertex(CPoint2d(0, 0), 0.0, false);
    arcPlan.AddVertex(CPoint2d(20, 0), 0.0, true);
    // Both bulges are 0, so this plan is straight; the check is that a cut CPolyline stays a
    // CPolyline.
    CPolyline3d bulged = Make(arcPlan, {{4, 0}, {8, 0}});
    ASSERT_TRUE(bulged.OptimizeBasePoly());
    EXPECT_EQ(bulged.GetPoly()->GetType(), ILineServices::kPolyline);
    EXPECT_NEAR(bulged.GetPoly()->GetLength(), 4.0, 1e-12);
    EXPECT_FALSE(CPolyline3d(plan).OptimizeBasePoly());
}

}  // namespace
}  // namespace kest::geometry
