// The 3D line of straight segments.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

// Two segments: 3 along X, then 4 up; length 7.
const CSegmentLine3d kBent({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});

// A lone vertex serves as both start and end point and has start parameter 0, but whatever needs a
// segment fails: the end parameter, IsOn even at the vertex itself, and the closest point.
TEST(SegmentLine3d, AOneVertexLineHasNoSegment) {
    const CSegmentLine3d single({{1, 2, 3}});
    EXPECT_DOUBLE_EQ(single.GetLength(), 0.0);
    double param = -1.0;
    EXPECT_TRUE(single.GetStartParam(param));
    EXPECT_DOUBLE_EQ(param, 0.0);
    EXPECT_FALSE(single.GetEndParam(param));
    EXPECT_FALSE(single.IsOn(CPoint3d(1, 2, 3), CContext::gTol));
    CPoint3d point;
    EXPECT_FALSE(single.GetClosestPointTo(CPoint3d(), point, false));
    EXPECT_TRUE(single.GetStartPoint(point));
    EXPECT_EQ(point, CPoint3d(1, 2, 3));
    EXPECT_TRUE(single.GetEndPoint(point));
    EXPECT_EQ(point, CPoint3d(1, 2, 3));
}

TEST(SegmentLine3d, ParametersDistancesAndPoints) {
    double value = 0.0;
    // The whole part of a parameter is the segment's index and the fraction is the share of that
    // segment: 1.5 is the first segment's 3 plus half of the second's 4, so 5.
    ASSERT_TRUE(kBent.GetDistAtParam(1.5, value));
    EXPECT_DOUBLE_EQ(value, 5.0);
    // A parameter this close to the end counts as the end. Plain interpolation would give 7 -
    // 4e-12, which the comparison would tell apart from 7.
    ASSERT_TRUE(kBent.GetDistAtParam(2.0 - 1e-12, value));
    EXPECT_DOUBLE_EQ(value, 7.0);
    EXPECT_FALSE(kBent.GetDistAtParam(2.5, value));
    ASSERT_TRUE(kBent.GetParamAtDist(5.0, value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    // The full length has no parameter here, although GetPointAtDist accepts it below.
    EXPECT_FALSE(kBent.GetParamAtDist(7.0, value));
    CPoint3d point;
    ASSERT_TRUE(kBent.GetPointAtDist(7.0, point));
    EXPECT_EQ(point, CPoint3d(3, 0, 4));
    EXPECT_FALSE(kBent.GetPointAtDist(7.1, point));
    // A negative distance runs backwards along the first segment's direction, while one past the
    // end is refused.
    ASSERT_TRUE(kBent.GetPointAtDist(-1.0, point));
    EXPECT_EQ(point, CPoint3d(-1, 0, 0));
    ASSERT_TRUE(kBent.GetPointAtParam(2.0, point));
    EXPECT_EQ(point, CPoint3d(3, 0, 4));
    // Here the end is exact: the excess of 1e-12 is already too much.
    EXPECT_FALSE(kBent.GetPointAtParam(2.0 + 1e-12, point));
    ASSERT_TRUE(kBent.GetDistAtPoint(CPoint3d(3, 0, 1), value, CContext::gTol));
    EXPECT_DOUBLE_EQ(value, 4.0);
    ASSERT_TRUE(kBent.GetParamAtPoint(CPoint3d(3, 0, 1), value, CContext::gTol));
    EXPECT_DOUBLE_EQ(value, 1.25);
    // A failed query leaves the caller's value as it was.
    value = 42.0;
    EXPECT_FALSE(kBent.GetDistAtPoint(CPoint3d(1, 1, 0), value, CContext::gTol));
    EXPECT_DOUBLE_EQ(value, 42.0);
}

// The point (2, 0, 0) is the vertex at parameters 1 and 2, with a segment of zero length between
// them; the lower parameter is expected.
TEST(SegmentLine3d, CoincidentVerticesTakeTheFirstParameter) {
    const CSegmentLine3d line({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 5, 0}});
    double param = 0.0;
    ASSERT_TRUE(line.GetParamAtPoint(CPoint3d(2, 0, 0), param, CContext::gTol));
    EXPECT_DOUBLE_EQ(param, 1.0);
    EXPECT_TRUE(line.HasCoincidentVertex(CContext::gTol));
    EXPECT_FALSE(kBent.HasCoincidentVertex(CContext::gTol));
}

TEST(SegmentLine3d, QueriesBySegment) {
    std::int32_t index = -1;
    ASSERT_TRUE(kBent.GetSegmentIndexByPoint(CPoint3d(3, 0, 2), index, CContext::gTol));
    EXPECT_EQ(index, 1);
    // The direction is the segment's whole vector, not a unit one. Off the line it falls back to
    // the X axis, whereas GetFirstDeriv reports failure and leaves its output alone.
    EXPECT_EQ(kBent.direction(CPoint3d(1, 0, 0)), CVector3d(3, 0, 0));
    EXPECT_EQ(kBent.direction(CPoint3d(9, 9, 9)), CVector3d::kXAxis);
    CVector3d deriv(7, 7, 7);
    EXPECT_FALSE(kBent.GetFirstDeriv(CPoint3d(9, 9, 9), deriv, CContext::gTol));
    EXPECT_EQ(deriv, CVector3d(7, 7, 7));
    EXPECT_TRUE(kBent.IsOn(CPoint2d(3, 0), CContext::gTol));
    EXPECT_FALSE(kBent.IsOn(CPoint2d(3, 1), CContext::gTol));
    EXPECT_TRUE(kBent.HasVertex(CPoint3d(3, 0, 4), CContext::gTol));
    double low = 0.0;
    double high = 0.0;
    ASSERT_TRUE(kBent.GetMinMaxZ(low, high));
    EXPECT_DOUBLE_EQ(low, 0.0);
    EXPECT_DOUBLE_EQ(high, 4.0);
}

TEST(SegmentLine3d, ClosestPointTakesTheEarlierOfEqualCandidates) {
    const CSegmentLine3d line({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    CPoint3d closest;
    // The point lies past the end of the first segment and before the start of the second, so both
    // lead to their shared vertex, even with the last argument true.
    ASSERT_TRUE(line.GetClosestPointTo(CPoint3d(3, -1, 0), closest, true));
    EXPECT_EQ(closest, CPoint3d(2, 0, 0));
    // The feet (1, 0, 0) and (2, 1, 0) are both at a distance of sqrt(26), and the one on the
    // first segment wins.
    ASSERT_TRUE(line.GetClosestPointTo(CPoint3d(1, 1, 5), closest, false));
    EXPECT_EQ(closest, CPoint3d(1, 0, 0));
}

TEST(SegmentLine3d, HeightsAbovePlanPointsPassOverVerticalSegments) {
    const CSegmentLine3d line({{0, 0, 0}, {4, 0, 2}, {4, 0, 10}, {8, 0, 10}});
    double height = 0.0;
    ASSERT_TRUE(line.GetMarkOnLine(CPoint2d(2, 0), height, CContext::gTol));
    EXPECT_DOUBLE_EQ(height, 1.0);
    // The vertical segment spans heights 2 to 10 above this plan point; the answer is 2, the end
    // of the segment before it.
    ASSERT_TRUE(line.GetMarkOnLine(CPoint2d(4, 0), height, CContext::gTol));
    EXPECT_DOUBLE_EQ(height, 2.0);
    // The distance is measured in plan: 4 along the first segment, none for the vertical one, then
    // 2 along the level one at height 10.
    ASSERT_TRUE(line.GetMarkOnLine(6.0, height, CContext::gTol));
    EXPECT_DOUBLE_EQ(height, 10.0);
    EXPECT_FALSE(line.GetMarkOnLine(-1.0, height, CContext::gTol));
    EXPECT_FALSE(line.GetMarkOnLine(CPoint2d(2, 1), height, CContext::gTol));
}

TEST(SegmentLine3d, PointListsAppendAndCopiesAreIndependent) {
    std::vector<CPoint3d> points{CPoint3d(9, 9, 9)};
    kBent.GetPoints(points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.front(), CPoint3d(9, 9, 9));
    CSegmentLine3d copy = kBent;
    copy.Append(CPoint3d(5, 5, 5));
    // Appending a line to itself must double its 4 vertices to 8, without reading from storage
    // that moves as it grows.
    copy.Append(copy);
    EXPECT_EQ(copy.GetVertexCount(), 8u);
    EXPECT_EQ(kBent.GetVertexCount(), 3u);
    copy = copy;
    EXPECT_EQ(copy.GetVertexCount(), 8u);
    copy.Clear();
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(SegmentLine3d, CutByPoints) {
    CSegmentLine3d piece({{7, 7, 7}});
    // The old vertex (7, 7, 7) is gone from the piece, and the inner vertex between the two cuts
    // is kept.
    ASSERT_TRUE(kBent.CutByPoints(CPoint3d(1, 0, 0), CPoint3d(3, 0, 2), piece, CContext::gTol));
    EXPECT_EQ(piece.GetPoints(), (std::vector<CPoint3d>{{1, 0, 0}, {3, 0, 0}, {3, 0, 2}}));
    // Reversed points give the two points alone.
    ASSERT_TRUE(kBent.CutByPoints(CPoint3d(3, 0, 2), CPoint3d(1, 0, 0), piece, CContext::gTol));
    EXPECT_EQ(piece.GetPoints(), (std::vector<CPoint3d>{{3, 0, 2}, {1, 0, 0}}));
    // A point off the line fails and leaves the two vertices of the previous cut in the piece.
    EXPECT_FALSE(kBent.CutByPoints(CPoint3d(5, 5, 5), CPoint3d(1, 0, 0), piece, CContext::gTol));
    EXPECT_EQ(piece.GetVertexCount(), 2u);
    EXPECT_FALSE(kBent.CutByPoints(CPoint3d(1, 0, 0), CPoint3d(1, 0, 0), piece, CContext::gTol));
}

}  // namespace
}  // namespace kest::geometry
