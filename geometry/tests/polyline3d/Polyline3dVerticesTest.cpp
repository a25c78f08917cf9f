// The 3D polyline: vertex lists, the vertex cache and point lookups.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

// Checks how marks and plan vertices merge into one vertex list, and the lookups that work on the
// resulting line. The plan is straight but has an inner vertex at distance 40, so a vertex there
// that has no mark must come from the plan, with its height interpolated between the marks around
// it. The lookups differ in whether they add to the caller's list or replace it, and the tests
// fill the list beforehand to show which. The last test covers vertices that can go without
// changing the profile.
const CSegmentLine2d kBent({{0, 0}, {40, 0}, {100, 0}});
const CTol kTol;
using Vertices = std::vector<CPolyline3d::Vertex>;

CPolyline3d Make(const ILineServices& plan, const std::vector<DistMark>& marks) {
    CPolyline3d line(plan);
    line.Append(marks);
    return line;
}

TEST(Polyline3dVertices, PlanVerticesBetweenMarks) {
    const CPolyline3d line = Make(kBent, {{0, 10}, {100, 20}});
    Vertices vertices;
    ASSERT_TRUE(line.GetPoints(vertices));
    // The plan vertex at 40 gets the height 10 + (20 - 10) * 40 / 100 = 14.
    const Vertices expected = {
        {{0, 10}, {0, 0, 10}}, {{40, 14}, {40, 0, 14}}, {{100, 20}, {100, 0, 20}}};
    ASSERT_EQ(vertices.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(vertices[i].first, expected[i].first);
        EXPECT_TRUE(vertices[i].second.isEqualTo(expected[i].second, kTol));
    }
    std::vector<CPoint3d> points;
    ASSERT_TRUE(line.GetPoints(points));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(points[1].isEqualTo(CPoint3d(40, 0, 14), kTol));
    // Base points are the marks alone, without the plan vertex at 40. The three points already in
    // the list are replaced.
    ASSERT_TRUE(line.GetBasePoints(points));
    EXPECT_EQ(points, std::vector<CPoint3d>({{0, 0, 10}, {100, 0, 20}}));

    // Marks may run against the plan direction. The vertices then follow the order of the marks,
    // and the plan vertex still falls between them.
    const CPolyline3d back = Make(kBent, {{100, 20}, {0, 10}});
    ASSERT_TRUE(back.GetPoints(vertices));
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[0].first.dist, 100.0);
    EXPECT_EQ(vertices[1].first.dist, 40.0);
    ASSERT_TRUE(back.GetPoints(points));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(points[1].isEqualTo(CPoint3d(40, 0, 14), kTol));
    EXPECT_TRUE(points[2].isEqualTo(CPoint3d(0, 0, 10), kTol));

    // A mark within the tolerance of a plan vertex stands for it: three vertices, not four with
    // two nearly equal.
    const CPolyline3d nearVertex = Make(kBent, {{0, 10}, {40 + 5e-10, 12}, {100, 20}});
    ASSERT_TRUE(nearVertex.GetPoints(vertices));
    EXPECT_EQ(vertices.size(), 3u);
}

TEST(Polyline3dVertices, OneMarkAndEmpty) {
    const CPolyline3d one = Make(kBent, {{10, 1}});
    Vertices vertices;
    ASSERT_TRUE(one.GetPoints(vertices));
    EXPECT_EQ(vertices.size(), 1u);
    std::vector<CPoint3d> points = {{1, 1, 1}};
    // With a single mark the overloads part ways: the one for vertices gives that mark, this one
    // succeeds with an empty list, and GetPoints3d gives the one point.
    ASSERT_TRUE(one.GetPoints(points));
    EXPECT_TRUE(points.empty());
    ASSERT_TRUE(one.GetPoints3d(points));
    EXPECT_EQ(points.size(), 1u);
    const CPolyline3d empty(kBent);
    EXPECT_FALSE(empty.CreateCache());
    EXPECT_FALSE(empty.GetPoints(vertices));
    // Having a plan line without marks is enough for base points to succeed with an empty list.
    // Without a plan line the call fails.
    ASSERT_TRUE(empty.GetBasePoints(points));
    EXPECT_TRUE(points.empty());
    EXPECT_FALSE(CPolyline3d().GetBasePoints(points));
}

TEST(Polyline3dVertices, PointLookups) {
    const CPolyline3d line = Make(kBent, {{0, 10}, {100, 20}});
    std::vector<CPoint3d> points = {{7, 7, 7}};
    // The point is added behind the one already in the list, so the result is at index 1.
    ASSERT_TRUE(line.GetPointOnLine(CPoint2d(40, 0), points, kTol));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[1].isEqualTo(CPoint3d(40, 0, 14), kTol));
    std::vector<double> heights;
    ASSERT_TRUE(line.GetMarkAtPoint(CPoint2d(40, 0), heights, kTol));
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_NEAR(heights[0], 14.0, 1e-12);
    CPoint3d closest;
    // The closest point is sought in plan and its height then read off the profile. By distance in
    // space the answer would lie nearer to 38.6, because the profile rises away from height 0.
    ASSERT_TRUE(line.GetClosestPointTo(CPoint3d(40, 5, 0), closest, kTol));
    EXPECT_TRUE(closest.isEqualTo(CPoint3d(40, 0, 14), kTol));
    DistMark mark;
    EXPECT_TRUE(line.GetDistMark(CPoint3d(40, 0, 14), mark, kTol));
    EXPECT_EQ(mark, DistMark(40, 14));
    // The mark is written even when the call returns false: it holds the distance found and the
    // height asked for, not the height of the line.
    EXPECT_FALSE(line.GetDistMark(CPoint3d(40, 0, 99), mark, kTol));
    EXPECT_EQ(mark, DistMark(40, 99));

    const CPolyline3d step = Make(kBent, {{0, 10}, {100, 20}, {100, 30}});
    // Two marks share distance 100, and only the first height, 20, is returned. This lookup
    // replaces the list, which held two points.
    ASSERT_TRUE(step.GetPointsAtDist(100, points, kTol));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(points[0].isEqualTo(CPoint3d(100, 0, 20), kTol));
    // A profile that turns back passes the plan point twice.
    const CPolyline3d turning = Make(kBent, {{0, 0}, {60, 6}, {20, 10}});
    // GetPointOnLine adds to the list, so it must be emptied before the count is checked. On the
    // way out height 4 is reached at 40; on the way back from 60 to 20 the height there is halfway
    // from 6 to 10, which is 8.
    points.clear();
    ASSERT_TRUE(turning.GetPointOnLine(CPoint2d(40, 0), points, kTol));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].z, 4.0, 1e-12);
    EXPECT_NEAR(points[1].z, 8.0, 1e-12);
}

TEST(Polyline3dVertices, LinearVertices) {
    const CSegmentLine2d straight({{0, 0}, {100, 0}});
    const CPolyline3d three = Make(straight, {{0, 0}, {10, 5}, {20, 0}});
    // With three marks or fewer the answer is true for this point, although it is nowhere near the
    // line. Callers cannot take true as proof that the point is a vertex.
    EXPECT_TRUE(three.IsLinearVertex(CPoint3d(55, 55, 55), kTol));
    // The slopes are 0.1, 0.1 and 0.3, so the mark at 10 is on a straight run and the one at 20 is
    // a bend.
    const CPolyline3d four = Make(straight, {{0, 0}, {10, 1}, {20, 2}, {30, 5}});
    EXPECT_TRUE(four.IsLinearVertex(CPoint3d(10, 0, 1), kTol));
    EXPECT_FALSE(four.IsLinearVertex(CPoint3d(20, 0, 2), kTol));
    EXPECT_TRUE(four.HasVertex(CPoint3d(20, 0, 2), kTol));
    EXPECT_FALSE(four.HasVertex(CPoint3d(20, 0, 3), kTol));

    CPolyline3d line = Make(straight, {{0, 0}, {10, 1}, {20, 2}, {30, 3}});
    ASSERT_TRUE(line.RemoveIfLinearVertex(CPoint3d(20, 0, 2), kTol));
    EXPECT_EQ(line.GetDistMarkVec(), std::vector<DistMark>({{0, 0}, {10, 1}, {30, 3}}));
    // Only three marks are left, so the call returns true but removes nothing. The count shows
    // what happened; the result does not.
    ASSERT_TRUE(line.RemoveIfLinearVertex(CPoint3d(10, 0, 1), kTol));
    EXPECT_EQ(line.GetPointsCount(), 3u);
    CPolyline3d bent = Make(straight, {{0, 0}, {10, 1}, {20, 2}, {30, 5}});
    EXPECT_FALSE(bent.RemoveIfLinearVertex(CPoint3d(20, 0, 2), kTol));
    EXPECT_EQ(bent.GetPointsCount(), 4u);
}

}  // namespace
}  // namespace kest::geometry
