// The 3D polyline: membership, comparison and plan-stretch queries.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"

namespace kest::geometry {
namespace {

// Along this plan the mark (d, h) is the point (d, 0, h), which lets the tests state one place in
// either form.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});
const CTol kTol;

// Takes the plan through its interface, so a test can also pass a line with an arc in it.
CPolyline3d Make(const ILineServices& plan, const std::vector<DistMark>& marks) {
    CPolyline3d line(plan);
    line.Append(marks);
    return line;
}

TEST(Polyline3dQueries, MembershipOfASlope) {
    const CPolyline3d line = Make(kPlan, {{0, 0}, {10, 10}});
    EXPECT_TRUE(line.IsOn(DistMark(5, 5), kTol));
    EXPECT_FALSE(line.IsOn(DistMark(5, 6), kTol));
    EXPECT_TRUE(line.IsOn(CPoint3d(5, 0, 5), kTol));
    EXPECT_FALSE(line.IsOn(CPoint3d(5, 1, 5), kTol));
    CPoint3d p;
    // The point takes the mark's own height 6, though the profile has 5 there. Height 11, above
    // both marks, is refused.
    ASSERT_TRUE(line.GetPoint(DistMark(5, 6), p, kTol));
    EXPECT_EQ(p, CPoint3d(5, 0, 6));
    EXPECT_FALSE(line.GetPoint(DistMark(5, 11), p, kTol));
    std::size_t index = 9;
    ASSERT_TRUE(line.GetSegmentIndexByPoint(DistMark(5, 5), index, kTol));
    EXPECT_EQ(index, 0u);
}

TEST(Polyline3dQueries, VerticalStep) {
    const CPolyline3d line = Make(kPlan, {{0, 0}, {10, 0}, {10, 5}, {20, 5}});
    EXPECT_TRUE(line.IsOn(DistMark(10, 3), kTol));
    // The 9 is no valid index here, so it shows that a failed lookup leaves `index` alone. The
    // segments are 0 up to the step, 1 the step itself and 2 after it: a mark inside the step is
    // on the line but gets no index, while its top mark belongs to segment 2.
    std::size_t index = 9;
    EXPECT_FALSE(line.GetSegmentIndexByPoint(DistMark(10, 3), index, kTol));
    EXPECT_EQ(index, 9u);
    ASSERT_TRUE(line.GetSegmentIndexByPoint(DistMark(10, 5), index, kTol));
    EXPECT_EQ(index, 2u);
}

// A single mark forms no segment, so the segment queries fail even at the mark itself; `HasVertex`
// still finds it.
TEST(Polyline3dQueries, OneMarkAnswersFalse) {
    const CPolyline3d line = Make(kPlan, {{5, 5}});
    EXPECT_FALSE(line.IsOn(DistMark(5, 5), kTol));
    CPoint3d p;
    EXPECT_FALSE(line.GetPoint(DistMark(5, 5), p, kTol));
    std::size_t index = 0;
    EXPECT_FALSE(line.GetSegmentIndexByPoint(DistMark(5, 5), index, kTol));
    EXPECT_TRUE(line.HasVertex(DistMark(5, 5), kTol));
}

TEST(Polyline3dQueries, EqualityAndVertices) {
    EXPECT_TRUE(CPolyline3d().IsEqual(CPolyline3d()));
    // Without marks, having a plan makes no difference to equality.
    EXPECT_TRUE(CPolyline3d(kPlan).IsEqual(CPolyline3d()));
    const CPolyline3d line = Make(kPlan, {{0, 1}, {50, 2}});
    EXPECT_TRUE(line.IsEqual(Make(kPlan, {{0, 1}, {50, 2 + 1e-10}})));
    EXPECT_FALSE(line.IsEqual(Make(kPlan, {{0, 1}, {50, 2 + 1e-8}})));
    EXPECT_FALSE(line.IsEqual(Make(kPlan, {{0, 1}})));
    EXPECT_FALSE(line.IsEqual(Make(CSegmentLine2d({{0, 0}, {100, 1}}), {{0, 1}, {50, 2}})));
    EXPECT_FALSE(line.IsEqual(CPolyline3d()));
    CTol wide;
    // Widening the point tolerance to 1.0 does not widen the height comparison: a height off by
    // 0.1 is still no vertex.
    wide.setEqualPoint(1.0);
    EXPECT_TRUE(line.HasVertex(DistMark(50, 2 + 5e-10), wide));
    EXPECT_FALSE(line.HasVertex(DistMark(50, 2.1), wide));
    EXPECT_FALSE(CPolyline3d().HasVertex(DistMark(), kTol));
}

TEST(Polyline3dQueries, PlanStretches) {
    CPolyline plan;
    plan.AddVertex(CPoint2d(0, 0), 0.0, false);
    // The bulge of 1.0 makes the stretch from (10, 0) to (20, 0) a half circle of radius 5 about
    // (15, 0), which passes through (15, -5).
    plan.AddVertex(CPoint2d(10, 0), 1.0, false);
    plan.AddVertex(CPoint2d(20, 0), 0.0, true);
    CPolyline3d line = Make(plan, {{0, 0}, {5, 1}});
    CPoint3d middle;
    // Neither point lies on the profile, and x = 6 is past its last mark. The middle follows the
    // plan and the heights given, not the marks.
    ASSERT_TRUE(line.GetMiddlePoint(CPoint3d(2, 0, 2), CPoint3d(6, 0, 6), middle));
    EXPECT_NEAR(middle.distanceTo(CPoint3d(4, 0, 4)), 0.0, 1e-12);
    EXPECT_EQ(line.GetSegmentType(CPoint3d(1, 0, 0), CPoint3d(3, 0, 0)), KeGe::kLineSeg3d);
    EXPECT_EQ(line.GetSegmentType(CPoint3d(10, 0, 0), CPoint3d(15, -5, 0)), KeGe::kCircArc3d);
    CPolyline3d empty;
    EXPECT_EQ(empty.GetSegmentType(CPoint3d(), CPoint3d(1, 0, 0)), KeGe::kEntity3d);
    EXPECT_FALSE(empty.GetMiddlePoint(CPoint3d(), CPoint3d(), middle));
}

TEST(Polyline3dQueries, LineServicesIntersectionThrowsText) {
    const CPolyline3d line = Make(kPlan, {{0, 0}, {5, 1}});
    std::vector<CPoint3d> points;
    try {
        // A string literal is thrown, so only a handler for `const char*` catches it; `FAIL` is
        // reached if nothing is thrown.
        line.IntersectWith(kPlan, points);
        FAIL();
    } catch (const char* text) {
        EXPECT_STREQ(text, "Not inmplement");
    }
    EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace kest::geometry
