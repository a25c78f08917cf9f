// The 3D polyline: length, ends and lookups by 3D and plan distance.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"

namespace kest::geometry {
namespace {

// Builds 3D polylines from a flat plan line plus marks, pairs of plan distance and height, and
// checks lookups against values worked out by hand. Two distances run through the tests: CDist3d
// and GetPointAtDist measure along the slope, while the plain double of GetMarkAtDist measures
// along the plan line. A plan distance can have several heights, since marks may run backwards or
// step vertically. The cases go from one slope to a bent plan, vertical steps, degenerate
// polylines and an arc.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});
const CTol kTol;

// Some callers pass a temporary plan line that is gone before the result is used, so the polyline
// has to keep a plan line of its own.
CPolyline3d Make(const ILineServices& plan, const std::vector<DistMark>& marks) {
    CPolyline3d line(plan);
    line.Append(marks);
    return line;
}

// A run of 30 and a rise of 40 give a 3D length of 50, so 3D distance 25 is halfway: x = 15 and
// height 10 + 20 = 30.
TEST(Polyline3dDistances, OneSlopedSegment) {
    const CPolyline3d line = Make(kPlan, {{0, 10}, {30, 50}});
    EXPECT_DOUBLE_EQ(line.GetLength(), 50.0);
    CPoint3d p;
    ASSERT_TRUE(line.GetPointAtDist(25.0, p, kTol));
    EXPECT_NEAR(p.x, 15.0, 1e-12);
    EXPECT_NEAR(p.y, 0.0, 1e-12);
    EXPECT_NEAR(p.z, 30.0, 1e-12);
    double h = 0;
    ASSERT_TRUE(line.GetMarkAtDist(CDist3d(50.0), h, kTol));
    EXPECT_NEAR(h, 50.0, 1e-12);
    // The old entries must go: the list is replaced, not appended to.
    std::vector<double> heights = {7, 8};
    ASSERT_TRUE(line.GetMarkAtDist(15.0, heights, kTol));
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_NEAR(heights[0], 30.0, 1e-12);
    double lo = 0, hi = 0;
    ASSERT_TRUE(line.GetMinMaxDist(lo, hi));
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 30.0);
    CDist3d d;
    // The height 999 is far off the profile, yet the point is found, because only its plan
    // position counts.
    ASSERT_TRUE(line.GetDistAtPoint(CPoint3d(15, 0, 999), d, kTol));
    EXPECT_NEAR(d, 25.0, 1e-12);
}

TEST(Polyline3dDistances, EndsAreComparedWithTheTolerance) {
    const CPolyline3d line = Make(kPlan, {{0, 10}, {30, 50}});
    CPoint3d p(1, 2, 3);
    EXPECT_FALSE(line.GetPointAtDist(-0.001, p, kTol));
    EXPECT_FALSE(line.GetPointAtDist(50.001, p, kTol));
    // A failed lookup leaves the output point as it was.
    EXPECT_EQ(p.z, 3.0);
    ASSERT_TRUE(line.GetPointAtDist(0.0, p, kTol));
    EXPECT_EQ(p, CPoint3d(0, 0, 10));
    ASSERT_TRUE(line.GetPointAtDist(50.0, p, kTol));
    EXPECT_NEAR(p.x, 30.0, 1e-12);
    EXPECT_NEAR(p.z, 50.0, 1e-12);
    CPoint3d start, end;
    ASSERT_TRUE(line.GetStartPoint(start));
    ASSERT_TRUE(line.GetEndPoint(end));
    EXPECT_EQ(start, CPoint3d(0, 0, 10));
    EXPECT_EQ(end, CPoint3d(30, 0, 50));
}

// An L-shaped plan: 3D distances run along both legs, heights linear in plan distance.
TEST(Polyline3dDistances, BentPlanAgainstClosedForm) {
    const CSegmentLine2d plan({{0, 0}, {60, 0}, {60, 80}});
    const CPolyline3d line = Make(plan, {{0, 0}, {100, 75}, {40, 120}});
    const double first = 125.0;  // hypot(100, 75)
    EXPECT_NEAR(line.GetLength(), first + 75.0, 1e-12);
    for (double s : {10.0, 60.0, 90.0}) {
        CPoint3d p;
        // On the first segment one unit of plan distance is 125 / 100 = 1.25 units of 3D distance
        // and 0.75 of height. For s = 90 the point is 30 up the second leg, at (60, 30, 67.5).
        ASSERT_TRUE(line.GetPointAtDist(s * 1.25, p, kTol));
        const CPoint3d expected =
            s <= 60 ? CPoint3d(s, 0, s * 0.75) : CPoint3d(60, s - 60, s * 0.75);
        EXPECT_NEAR(p.distanceTo(expected), 0.0, 1e-9) << s;
        CDist3d d;
        ASSERT_TRUE(line.GetDistAtPoint(expected, d, kTol));
        EXPECT_NEAR(d, s * 1.25, 1e-9);
    }
    // The returning segment: plan distance falls from 100 to 40 while the height rises.
    CPoint3d back;
    // The second segment has a run of -60 and a rise of 45, so its length is 75. Halfway along it
    // the plan distance is 70 and the height 97.5.
    ASSERT_TRUE(line.GetPointAtDist(first + 37.5, back, kTol));
    EXPECT_NEAR(back.distanceTo(CPoint3d(60, 10, 97.5)), 0.0, 1e-9);
    CVector3d tangent;
    ASSERT_TRUE(line.GetFirstDeriv(CPoint3d(30, 0, 0), tangent, kTol));
    EXPECT_NEAR(tangent.x, 0.8, 1e-12);
    EXPECT_NEAR(tangent.z, 0.6, 1e-12);
    // The returning segment would give y = -0.8, while z is 0.6 on both segments, so only y tells
    // which one was used.
    ASSERT_TRUE(line.GetFirstDeriv(CDist3d(first + 37.5), tangent, kTol));
    // On the first segment, which also covers plan distance 70.
    EXPECT_NEAR(tangent.y, 0.8, 1e-12);
    EXPECT_NEAR(tangent.z, 0.6, 1e-12);
    std::vector<double> heights;
    // Heights come in segment order: 70 * 0.75 = 52.5 on the way out, then 97.5 on the way back.
    ASSERT_TRUE(line.GetMarkAtDist(70.0, heights, kTol));
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_NEAR(heights[0], 52.5, 1e-12);
    EXPECT_NEAR(heights[1], 97.5, 1e-12);
}

TEST(Polyline3dDistances, InteriorMarksAndVerticalSegments) {
    const CPolyline3d line = Make(kPlan, {{0, 0}, {10, 4}, {10, 9}, {20, 9}});
    std::vector<double> heights;
    ASSERT_TRUE(line.GetMarkAtDist(5.0, heights, kTol));
    EXPECT_EQ(heights, std::vector<double>({2.0}));
    // Three segments touch plan distance 10, but each height is listed once.
    ASSERT_TRUE(line.GetMarkAtDist(10.0, heights, kTol));
    EXPECT_EQ(heights, std::vector<double>({4.0, 9.0}));
    const CPolyline3d vertical = Make(kPlan, {{10, 0}, {10, 5}});
    heights = {1.0};
    // A lone vertical segment has no single height at its plan distance, so the lookup fails and
    // empties the list.
    EXPECT_FALSE(vertical.GetMarkAtDist(10.0, heights, kTol));
    EXPECT_TRUE(heights.empty());
    CVector3d up;
    ASSERT_TRUE(vertical.GetFirstDeriv(CDist3d(2.0), up, kTol));
    EXPECT_NEAR(up.z, 1.0, 1e-12);
}

TEST(Polyline3dDistances, OneMarkAndEmpty) {
    const CPolyline3d one = Make(kPlan, {{40, 3}});
    EXPECT_EQ(one.GetLength(), 0.0);
    CPoint3d start, end;
    ASSERT_TRUE(one.GetStartPoint(start));
    ASSERT_TRUE(one.GetEndPoint(end));
    EXPECT_EQ(start, end);
    CPoint3d p;
    // One mark has ends but no segment, so even distance 0 has no point and there is no direction.
    EXPECT_FALSE(one.GetPointAtDist(0.0, p, kTol));
    CVector3d v;
    EXPECT_FALSE(one.GetFirstDeriv(CPoint3d(40, 0, 3), v, kTol));

    const CPolyline3d empty(kPlan);
    double lo = 1, hi = 2;
    EXPECT_FALSE(empty.GetMinMaxDist(lo, hi));
    EXPECT_EQ(lo, 1.0);
    EXPECT_EQ(empty.GetLength(), 0.0);
    EXPECT_FALSE(empty.GetStartPoint(start));
    std::vector<double> heights = {1.0};
    EXPECT_FALSE(empty.GetMarkAtDist(0.0, heights, kTol));
    // With no marks the list keeps its old entry, unlike the vertical case, which empties it.
    EXPECT_EQ(heights.size(), 1u);
    CDist3d d;
    EXPECT_FALSE(empty.GetDistAtPoint(CPoint3d(), d, kTol));

    const CPolyline3d negative = Make(CSegmentLine2d({{0, 0}, {-10, 0}}), {{-5, 0}, {-2, 0}});
    ASSERT_TRUE(negative.GetMinMaxDist(lo, hi));
    EXPECT_EQ(lo, -5.0);
    // The upper end is 0, although the largest mark distance is -2.
    EXPECT_EQ(hi, 0.0);
}

TEST(Polyline3dDistances, PlanArcHeightsFollowPlanDistance) {
    CPolyline plan;
    // A bulge of 1 is a half circle, here counter-clockwise through (0, 10), with a plan length of
    // 10 * pi.
    plan.AddVertex(CPoint2d(10, 0), 1.0, false);  // half circle about the origin
    plan.AddVertex(CPoint2d(-10, 0), 0.0, true);
    const double half = 10.0 * M_PI;
    const CPolyline3d line = Make(plan, {{0, 0}, {half, 20}});
    CPoint3d top;
    ASSERT_TRUE(line.GetPointAtDist(line.GetLength() * 0.5, top, kTol));
    EXPECT_NEAR(top.distanceTo(CPoint3d(0, 10, 10)), 0.0, 1e-9);
    CDist3d d;
    ASSERT_TRUE(line.GetDistAtPoint(CPoint3d(0, 10, 0), d, kTol));
    EXPECT_NEAR(d, std::hypot(half, 20.0) * 0.5, 1e-9);
}

}  // namespace
}  // namespace kest::geometry
