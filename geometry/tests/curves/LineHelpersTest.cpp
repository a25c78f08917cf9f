// Free segment helpers on bare points.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LineSegment2d.h"
#include "platform/testing/TableRow.h"

namespace kest::geometry {
namespace {

TEST(LineHelpers, ClosestPointIsClampedAndIndependentOfDirection) {
    struct Case {
        double x;
        double y;
        CPoint2d expected;
    };
    const Case cases[] = {{5, 3, {5, 0}}, {-5, 3, {0, 0}}, {15, 3, {10, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(ClosestPointTo(0, 0, 10, 0, c.x, c.y), c.expected);
        const CPoint2d forward = ClosestPointTo(0, 0, 7, 3, c.x, c.y);
        const CPoint2d backward = ClosestPointTo(7, 3, 0, 0, c.x, c.y);
        EXPECT_EQ(forward.x, backward.x);
        EXPECT_EQ(forward.y, backward.y);
    }
    EXPECT_EQ(ClosestPointTo(2, 2, 2, 2, 9, 9), CPoint2d(2, 2));
    const CPoint3d in3d = ClosestPointTo(0, 0, 0, 10, 10, 10, 5, 5, 0);
    EXPECT_EQ(in3d, CPoint3d(10.0 / 3, 10.0 / 3, 10.0 / 3));
    const CPoint3d reversed = ClosestPointTo(10, 10, 10, 0, 0, 0, 5, 5, 0);
    EXPECT_EQ(reversed.x, in3d.x);
    EXPECT_EQ(reversed.z, in3d.z);
}

TEST(LineHelpers, PointOnSegmentIn2dAnd3d) {
    EXPECT_TRUE(IsPointOnLine(CPoint2d(0, 0), CPoint2d(10, 0), CPoint2d(5, 0), 1e-9));
    EXPECT_TRUE(IsPointOnLine(CPoint2d(0, 0), CPoint2d(10, 0), CPoint2d(10, 0), 1e-9));
    EXPECT_TRUE(IsPointOnLine(CPoint2d(0, 0), CPoint2d(10, 0), CPoint2d(-5e-10, 0), 1e-9));
    // Past the tolerance round the start nothing behind it is accepted, however short the
    // segment; the segment's own test lets a small dot product pass.
    const CPoint2d behind(-2e-9, 0);
    EXPECT_FALSE(IsPointOnLine(CPoint2d(0, 0), CPoint2d(1e-3, 0), behind, 1e-9));
    EXPECT_TRUE(CLineSegment2d(CPoint2d(0, 0), CPoint2d(1e-3, 0)).isOn(behind));
    EXPECT_FALSE(IsPointOnLine(CPoint2d(0, 0), CPoint2d(10, 0), CPoint2d(5, 1e-6), 1e-9));
    EXPECT_TRUE(IsPointOnLine2d(CPoint3d(0, 0, 0), CPoint3d(10, 0, 5), CPoint3d(5, 0, 99), 1e-9));
    EXPECT_TRUE(IsPointOnLine(CPoint3d(0, 0, 0), CPoint3d(10, 10, 10), CPoint3d(4, 4, 4), 1e-9));
    EXPECT_FALSE(IsPointOnLine(CPoint3d(0, 0, 0), CPoint3d(10, 10, 10), CPoint3d(4, 4, 5), 1e-9));
    EXPECT_FALSE(
        IsPointOnLine(CPoint3d(0, 0, 0), CPoint3d(10, 10, 10), CPoint3d(11, 11, 11), 1e-9));
}

TEST(LineHelpers, SegmentCrossings) {
    CPoint2d point(9, 9);
    EXPECT_TRUE(IntersectSegmentWithSegmentImpl({0, 0}, {10, 0}, {5, -5}, {5, 5}, point, 1e-9));
    EXPECT_EQ(point, CPoint2d(5, 0));
    EXPECT_TRUE(IntersectSegmentWithSegmentImpl({0, 0}, {10, 0}, {10, -5}, {10, 5}, point, 1e-9));
    EXPECT_EQ(point, CPoint2d(10, 0));
    point.set(9, 9);
    EXPECT_FALSE(IntersectSegmentWithSegmentImpl({0, 0}, {10, 0}, {0, 1}, {10, 1}, point, 1e-9));
    EXPECT_FALSE(IntersectSegmentWithSegmentImpl({0, 0}, {10, 0}, {11, -5}, {11, 5}, point, 1e-9));
    // Collinear segments meeting end to end count as parallel here.
    EXPECT_FALSE(IntersectSegmentWithSegmentImpl({0, 0}, {10, 0}, {10, 0}, {20, 0}, point, 1e-9));
    EXPECT_EQ(point, CPoint2d(9, 9));
}

TEST(LineHelpers, SegmentWithLine) {
    CPoint2d point(9, 9);
    EXPECT_TRUE(IntersectSegmentWithLine({0, 0}, {10, 10}, {0, 4}, {1, 0}, point, CTol()));
    EXPECT_EQ(point, CPoint2d(4, 4));
    EXPECT_FALSE(IntersectSegmentWithLine({0, 0}, {10, 10}, {0, 14}, {1, 0}, point, CTol()));
    EXPECT_FALSE(IntersectSegmentWithLine({0, 0}, {10, 10}, {0, 1}, {1, 1}, point, CTol()));
    EXPECT_EQ(point, CPoint2d(4, 4));
}

TEST(LineHelpers, ClosestPointOnAPathTakesTheFirstOfEquallyNearSegments) {
    // A U: down the left leg, along the bottom, up the right leg.
    const std::vector<CPoint3d> path = {{0, 10, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 5}};
    struct Case {
        CPoint3d point;
        CPoint3d expected;
        double distance;
    };
    const Case cases[] = {
        {{-2, 5, 0}, {0, 5, 0}, 2},
        {{5, -3, 0}, {5, 0, 0}, 3},
        // Equally near both legs and the bottom: the left leg comes first.
        {{5, 5, 0}, {0, 5, 0}, 5},
        {{12, 20, 5}, {10, 10, 5}, std::sqrt(104.0)},
        {{0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        CPoint3d closest;
        double distance = -1.0;
        ASSERT_TRUE(ClosestPointOnPath(path, c.point, closest, distance));
        EXPECT_EQ(closest, c.expected);
        EXPECT_DOUBLE_EQ(distance, c.distance);
        EXPECT_EQ(distance, closest.distanceTo(c.point));
    }
    // Fewer than two vertices: nothing is written.
    CPoint3d untouched(7, 7, 7);
    double distance = -1.0;
    EXPECT_FALSE(ClosestPointOnPath({{1, 1, 1}}, {0, 0, 0}, untouched, distance));
    EXPECT_FALSE(ClosestPointOnPath({}, {0, 0, 0}, untouched, distance));
    EXPECT_EQ(untouched, CPoint3d(7, 7, 7));
    EXPECT_EQ(distance, -1.0);
}

// The same bits, NaN included.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameBits(const CPoint3d& a, const CPoint3d& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

TEST(LineHelpers, APreparedPathAnswersAsTheLookUpOverItsVertices) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<CPoint3d>> paths = {
        // Down, along and up: the first leg runs against the order of its ends.
        {{0, 10, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 5}},
        // A sloped pipe with a repeated vertex and a leg back towards its start.
        {{0.1, 0.7, 100.3},
         {36.3, 27.1, 100.9},
         {36.3, 27.1, 100.9},
         {12.7, 3.3, 101.7},
         {72.9, -0.3, 99.1}},
        // One segment, drawn from its far end.
        {{50, 5, 2}, {-50, 5, 1}},
    };
    const CPoint3d points[] = {
        {5, 5, 0},        {-2, 5, 0},      {12, 20, 5},    {0, 0, 0},         {36.3, 27.1, 100.9},
        {20.05, 13.3, 0}, {80, -9, 101.1}, {-70, 4, 1.5},  {0.1, 0.7, 100.3}, {1e9, -1e9, 3},
        {nan, 1, 1},      {inf, 0, 0},     {-inf, inf, 0}, {1, 1, nan},
    };
    NearestOnPath prepared;
    for (const std::vector<CPoint3d>& path : paths) {
        prepared.Assign(path);
        for (const CPoint3d& point : points) {
            SCOPED_TRACE(kest::testing::RowOf(paths, path) + ", point " +
                         kest::testing::RowOf(points, point));
            CPoint3d expected(-7, -7, -7);
            double expectedDistance = -1.0;
            ASSERT_TRUE(ClosestPointOnPath(path, point, expected, expectedDistance));
            CPoint3d found(-7, -7, -7);
            double distance = -1.0;
            ASSERT_TRUE(prepared.Find(point, found, distance));
            EXPECT_TRUE(SameBits(found, expected));
            EXPECT_TRUE(SameBits(distance, expectedDistance));
        }
    }
    // A path too short for a segment answers nothing and writes nothing, also after a longer one.
    prepared.Assign({{1, 1, 1}});
    CPoint3d untouched(7, 7, 7);
    double distance = -1.0;
    EXPECT_FALSE(prepared.Find({0, 0, 0}, untouched, distance));
    EXPECT_TRUE(SameBits(untouched, CPoint3d(7, 7, 7)));
    EXPECT_EQ(distance, -1.0);
}

// A path whose heights are in other units than its plan: the nearest point is the plan's, at
// the path's height there, whatever the point's own height.
TEST(LineHelpers, APreparedPathAnswersInPlanAtItsOwnHeight) {
    // Down the left leg, along the bottom climbing 10, a riser straight up, then on.
    const std::vector<CPoint3d> path = {
        {0, 10, 0}, {0, 0, 0}, {10, 0, 10}, {10, 0, 20}, {20, 0, 20}};
    struct Case {
        CPoint3d point;
        CPoint3d expected;
        double distance;
    };
    const Case cases[] = {
        {{4, -3, 500}, {4, 0, 4}, 3},
        {{-2, 5, -500}, {0, 5, 0}, 2},
        // Equally near the left leg and the bottom: the left leg comes first.
        {{3, 3, 0}, {0, 3, 0}, 3},
        // Over the riser the first of its points in the path's order, the bottom's end.
        {{10, 1, 15}, {10, 0, 10}, 1},
        {{15, 2, 0}, {15, 0, 20}, 2},
    };
    NearestOnPath prepared;
    prepared.Assign(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        CPoint3d closest;
        double distance = -1.0;
        ASSERT_TRUE(prepared.FindInPlan(c.point, closest, distance));
        EXPECT_EQ(closest, c.expected);
        EXPECT_DOUBLE_EQ(distance, c.distance);
    }
    prepared.Assign({{1, 1, 1}});
    CPoint3d untouched(7, 7, 7);
    double distance = -1.0;
    EXPECT_FALSE(prepared.FindInPlan({0, 0, 0}, untouched, distance));
    EXPECT_EQ(untouched, CPoint3d(7, 7, 7));
}

}  // namespace
}  // namespace kest::geometry
