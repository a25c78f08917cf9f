// The 3D polyline: plan line, distance marks and their range.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

// Checks the polyline as a pair: a plan line it holds as its own copy, and marks that must stay
// within that line's length. Marks are first derived from 3D points, then the range rule is tested
// alone through IsMarksOnLine and again through the setters, which must leave the old state in
// place when they refuse. The last test covers copying and clearing.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});

TEST(Polyline3d, DefaultIsEmpty) {
    const CPolyline3d line;
    EXPECT_TRUE(line.IsEmpty());
    EXPECT_EQ(line.GetPoly(), nullptr);
    EXPECT_EQ(line.GetPointsCount(), 0u);
}

TEST(Polyline3d, MarksFromPointsOnThePlanLine) {
    // The point (50, 1, 7) lies 1 off the plan line and gives no mark. The others become distance
    // along the plan and height.
    const CSegmentLine3d points({{0, 0, 5}, {50, 0, 6}, {50, 1, 7}, {100, 0, 8}});
    const CPolyline3d line(kPlan, points);
    ASSERT_NE(line.GetPoly(), nullptr);
    EXPECT_NE(line.GetPoly(), &kPlan);
    const std::vector<DistMark> expected = {{0, 5}, {50, 6}, {100, 8}};
    EXPECT_EQ(line.GetDistMarkVec(), expected);
    DistMark mark;
    ASSERT_TRUE(line.GetPointAt(2, mark));
    EXPECT_EQ(mark, DistMark(100, 8));
    EXPECT_FALSE(line.GetPointAt(3, mark));
    const CPolyline3d offPlan(kPlan, CSegmentLine3d({{0, 1, 0}, {5, 5, 5}}));
    EXPECT_NE(offPlan.GetPoly(), nullptr);
    EXPECT_TRUE(offPlan.IsEmpty());
}

TEST(Polyline3d, MarksMustLieOnThePlanLine) {
    CTol tol;
    // Marks need not be in order, and an overshoot of 5e-10 passes within the default tolerance,
    // while 0.001 does not.
    EXPECT_TRUE(IsMarksOnLine(kPlan, {{0, 1}, {100, 1}, {50, 1}, {100 + 5e-10, 1}}, tol));
    EXPECT_FALSE(IsMarksOnLine(kPlan, {{-0.001, 1}}, tol));
    EXPECT_FALSE(IsMarksOnLine(kPlan, {{100.001, 1}}, tol));
    EXPECT_TRUE(IsMarksOnLine(kPlan, {}, tol));

    CPolyline3d line;
    EXPECT_FALSE(line.SetPoints({{0, 1}}, tol));
    ASSERT_TRUE(line.SetPoly(kPlan, tol));
    ASSERT_TRUE(line.SetPoints({{0, 1}, {80, 2}}, tol));
    EXPECT_FALSE(line.SetPoints({{0, 1}, {120, 2}}, tol));
    EXPECT_EQ(line.GetPointsCount(), 2u);
    const CSegmentLine2d shorter({{0, 0}, {50, 0}});
    // The mark at 80 would fall off a line of length 50, so the old line stays. Set replaces line
    // and marks together, and checks the new marks against the new line.
    EXPECT_FALSE(line.SetPoly(shorter, tol));
    EXPECT_DOUBLE_EQ(line.GetPoly()->GetLength(), 100.0);
    EXPECT_FALSE(line.Set(shorter, {{0, 1}, {80, 2}}, tol));
    ASSERT_TRUE(line.Set(shorter, {{0, 1}, {40, 2}}, tol));
    EXPECT_DOUBLE_EQ(line.GetPoly()->GetLength(), 50.0);
}

TEST(Polyline3d, CopiesAreDeepAndSelfAssignmentChangesNothing) {
    CPolyline plan;
    plan.AddVertex(CPoint2d(0, 0), 0.0, false);
    plan.AddVertex(CPoint2d(10, 0), 0.0, true);
    CPolyline3d line(plan);
    line.Append(DistMark(0, 1));
    CPolyline3d copy = line;
    copy.Append({DistMark(10, 2)});
    EXPECT_EQ(line.GetPointsCount(), 1u);
    EXPECT_EQ(copy.GetPointsCount(), 2u);
    EXPECT_NE(copy.GetPoly(), line.GetPoly());
    EXPECT_EQ(copy.GetPoly()->GetType(), ILineServices::kPolyline);
    // The polyline owns its plan line, so assignment must not lose that line before copying it.
    copy = copy;
    EXPECT_EQ(copy.GetPointsCount(), 2u);
    copy.ClearPoints();
    EXPECT_NE(copy.GetPoly(), nullptr);
    EXPECT_TRUE(copy.IsEmpty());
    copy.Clear();
    EXPECT_EQ(copy.GetPoly(), nullptr);
}

}  // namespace
}  // namespace kest::geometry
