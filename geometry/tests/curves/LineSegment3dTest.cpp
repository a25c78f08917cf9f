// The 3D segment and the meeting of two 3D segments.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::thrownLogicError;

// Ten units along X, so a parameter here is a tenth of a distance. It is const, which keeps one
// test from changing it for the next.
const CLineSegment3d kAlongX(CPoint3d(0, 0, 0), CPoint3d(10, 0, 0));

TEST(LineSegment3d, DistanceAndParameterAreMeasuredFromTheStart) {
    // The parameter is the straight distance to the start over the length, not the position of the
    // perpendicular foot: for (5, 3, 0) it is sqrt(25 + 9) / 10, about 0.583, where the foot would
    // give 0.5.
    EXPECT_DOUBLE_EQ(kAlongX.paramOf(CPoint3d(5, 3, 0)), std::sqrt(34.0) / 10);
    EXPECT_DOUBLE_EQ(kAlongX.distanceTo(CPoint3d(5, 3, 0)), std::sqrt(34.0));
    // A distance has no sign, so a point 5 behind the start gets the same 0.5 as one 5 ahead of
    // it.
    EXPECT_DOUBLE_EQ(kAlongX.paramOf(CPoint3d(-5, 0, 0)), 0.5);
    // A segment of no length has nothing to divide by, and the answer is 0.
    EXPECT_DOUBLE_EQ(CLineSegment3d(CPoint3d(1, 1, 1), CPoint3d(1, 1, 1)).paramOf(CPoint3d()), 0);
}

TEST(LineSegment3d, ClosestPointIsClampedToTheEnds) {
    CLineSegment3d segment = kAlongX;
    EXPECT_EQ(segment.closestPointTo(CPoint3d(5, 3, 0)), CPoint3d(5, 0, 0));
    EXPECT_EQ(segment.closestPointTo(CPoint3d(-1, 0, 0)), segment.startPoint());
    // The foot of (12, -4, 1) is at x = 12, past the end at 10, so the end itself comes back.
    EXPECT_EQ(segment.closestPointTo(CPoint3d(12, -4, 1)), segment.endPoint());
}

TEST(LineSegment3d, PointTest) {
    EXPECT_TRUE(kAlongX.isOn(CPoint3d(5, 0, 0)));
    EXPECT_TRUE(kAlongX.isOn(CPoint3d(10, 0, 0)));
    EXPECT_FALSE(kAlongX.isOn(CPoint3d(10.5, 0, 0)));
    EXPECT_FALSE(kAlongX.isOn(CPoint3d(5, 1e-6, 0)));
}

TEST(LineSegment3d, EvaluationSnapsToTheEndsButIsNotClamped) {
    CLineSegment3d segment(CPoint3d(0.1, 0.2, 0.3), CPoint3d(10.1, 0.2, 0.3));
    // The x values are compared as plain doubles, so they must be the stored ends exactly.
    // Interpolating at 1e-12 would give about 0.1 + 1e-11 and fail.
    EXPECT_EQ(segment.evalPoint(1e-12).x, 0.1);
    EXPECT_EQ(segment.evalPoint(1.0 - 1e-12).x, 10.1);
    // Away from the ends the line is simply followed: 0.1 + 1.5 * 10 = 15.1.
    EXPECT_EQ(segment.evalPoint(1.5), CPoint3d(15.1, 0.2, 0.3));
    CLineSegment3d vertical(CPoint3d(0, 0, 0), CPoint3d(0, 0, 5));
    EXPECT_DOUBLE_EQ(vertical.GetProjectionLength(), 0.0);
    // A vertical segment is a single point in plan, so a plan position cannot select a height and
    // the start is returned.
    EXPECT_EQ(vertical.evalPoint(CPoint2d(3, 3)), CPoint3d(0, 0, 0));
    CLineSegment3d rising(CPoint3d(0, 0, 0), CPoint3d(3, 4, 10));
    // (1.5, 2) lies 2.5 along a plan length of 5, which is halfway, so z is half of 10.
    EXPECT_EQ(rising.evalPoint(CPoint2d(1.5, 2)), CPoint3d(1.5, 2, 5));
}

TEST(LineSegment3d, SamplePoints) {
    std::vector<CPoint3d> points{CPoint3d(7, 7, 7)};
    // One sample cannot cover both ends, and the vector keeps what it held.
    kAlongX.getSamplePoints(1, points);
    EXPECT_EQ(points, std::vector<CPoint3d>{CPoint3d(7, 7, 7)});
    // Three samples replace the old contents and include both ends, at steps of 10 / 2 = 5.
    kAlongX.getSamplePoints(3, points);
    EXPECT_EQ(points, (std::vector<CPoint3d>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}));
}

TEST(LineSegment3d, PointsByDistance) {
    CPoint3d point(9, 9, 9);
    // A distance past the end by more than the tolerance is refused and the output stays as it
    // was; 1e-12 past the end is accepted.
    EXPECT_FALSE(kAlongX.GetPointByDist(10 + 1e-6, point));
    EXPECT_EQ(point, CPoint3d(9, 9, 9));
    ASSERT_TRUE(kAlongX.GetPointByDist(10 + 1e-12, point));
    EXPECT_EQ(point, CPoint3d(10, 0, 0));
    // Only the far end is a limit: a negative distance runs backwards from the start.
    ASSERT_TRUE(kAlongX.GetPointByDist(-2, point));
    EXPECT_EQ(point, CPoint3d(-2, 0, 0));
}

TEST(LineSegment3d, PlanProjectionQueries) {
    const CLineSegment3d segment(CPoint3d(0, 0, 0), CPoint3d(3, 4, 12));
    EXPECT_DOUBLE_EQ(segment.GetProjectionLength(), 5.0);
    EXPECT_TRUE(segment.IsPointOnProjectionXY(CPoint2d(1.5, 2)));
    EXPECT_FALSE(segment.IsPointOnProjectionXY(CPoint2d(1.5, 2.1)));
    CPoint2d onProjection;
    // The foot of (10, 0) is 10 * 3 / 5 = 6 along a plan length of 5, so the result is held at the
    // end.
    ASSERT_TRUE(segment.GetPointOnProjectionXY(CPoint2d(10, 0), onProjection));
    EXPECT_EQ(onProjection, CPoint2d(3, 4));
    double distance = 0.0;
    // The distance is taken in plan, sqrt(1.5^2 + 2^2) = 2.5; z = 6 plays no part.
    ASSERT_TRUE(segment.GetDistOnProjectionXY(CPoint3d(1.5, 2, 6), distance));
    EXPECT_DOUBLE_EQ(distance, 2.5);
}

TEST(LineSegment3d, LinearEntityAnswers) {
    const CLineSegment3d segment(CPoint3d(1, 0, 0), CPoint3d(1, 0, 4));
    EXPECT_EQ(segment.pointOnLine(), CPoint3d(1, 0, 0));
    EXPECT_EQ(segment.direction(), CVector3d(0, 0, 1));
    EXPECT_EQ(segment.midPoint(), CPoint3d(1, 0, 2));
    EXPECT_DOUBLE_EQ(segment.length(), 4.0);
    EXPECT_TRUE(segment.isPerpendicularTo(CPlane::kXYPlane));
    // The other line passes through (5, 5, 5) and never touches the segment, so the answer rests
    // on direction alone, in either sense.
    EXPECT_TRUE(segment.isColinearTo(CLine3d(CPoint3d(5, 5, 5), CVector3d(0, 0, -3))));
    CLine3d line;
    segment.getLine(line);
    // The line takes the whole vector from start to end, not the unit direction, so parameter 1 is
    // the end point.
    EXPECT_EQ(CLine3d(line).evalPoint(1.0), CPoint3d(1, 0, 4));
    CPoint3d end;
    EXPECT_TRUE(segment.hasEndPoint(end));
    EXPECT_EQ(end, CPoint3d(1, 0, 4));
}

TEST(LineSegment3d, EqualityKeepsTheDirectionAndCopiesKeepTheClass) {
    const CLineSegment3d segment(CPoint3d(1, 2, 3), CPoint3d(4, 5, 6));
    EXPECT_FALSE(segment.isEqualTo(CLineSegment3d(CPoint3d(4, 5, 6), CPoint3d(1, 2, 3))));
    // The caller owns the copy, hence the unique_ptr.
    const std::unique_ptr<CEntity3d> copy(segment.copy());
    ASSERT_NE(dynamic_cast<CLineSegment3d*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->isEqualTo(segment));
    CLine3d line;
    CEntity3d& asEntity = line;
    // Assignment through the base class carries over no geometry: the line still equals a default
    // one.
    asEntity = segment;
    EXPECT_TRUE(line.isEqualTo(CLine3d()));
}

TEST(LineSegment3d, UnsupportedOperationsThrow) {
    CPoint3d point;
    CPlane plane;
    EXPECT_EQ(thrownLogicError([&] { kAlongX.intersectWith(CPlane::kYZPlane, point); }),
              "Not implement");
    EXPECT_EQ(thrownLogicError([&] { kAlongX.length(0.0, 1.0); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { kAlongX.getBisector(plane); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { kAlongX.baryComb(0.5); }), "Not implement");
}

TEST(SegmentWithSegment3d, CrossingSegmentsMeetAndExtensionsDoNot) {
    CPoint3d point(9, 9, 9);
    ASSERT_TRUE(IntersectSegmentWithSegmentImpl(CPoint3d(0, 0, 0), CPoint3d(2, 2, 0),
                                                CPoint3d(0, 2, 0), CPoint3d(2, 0, 0), point,
                                                CContext::gTol));
    EXPECT_EQ(point, CPoint3d(1, 1, 0));
    point.set(9, 9, 9);
    // The lines y = x and x + y = 4 meet at (2, 2), beyond the first segment's end at (1, 1). The
    // point is reset beforehand to show that a miss does not write to it.
    EXPECT_FALSE(IntersectSegmentWithSegmentImpl(CPoint3d(0, 0, 0), CPoint3d(1, 1, 0),
                                                 CPoint3d(0, 4, 0), CPoint3d(4, 0, 0), point,
                                                 CContext::gTol));
    EXPECT_EQ(point, CPoint3d(9, 9, 9));
    EXPECT_FALSE(IntersectSegmentWithSegmentImpl(CPoint3d(0, 0, 0), CPoint3d(2, 2, 0),
                                                 CPoint3d(0, 2, 1e-6), CPoint3d(2, 0, 1e-6), point,
                                                 CContext::gTol));
}

TEST(SegmentWithSegment3d, OverlappingParallelSegmentsGiveOnePoint) {
    CPoint3d point;
    ASSERT_TRUE(IntersectSegmentWithSegmentImpl(CPoint3d(0, 0, 0), CPoint3d(4, 0, 0),
                                                CPoint3d(1, 0, 0), CPoint3d(6, 0, 0), point,
                                                CContext::gTol));
    // The overlap runs from x = 1 to x = 4, and the point reported is the second segment's start.
    EXPECT_EQ(point, CPoint3d(1, 0, 0));
    // These two are not parallel; they form a corner and share just an end point, which counts as
    // a meeting.
    EXPECT_TRUE(IntersectSegmentWithSegmentImpl(CPoint3d(0, 0, 0), CPoint3d(4, 0, 0),
                                                CPoint3d(4, 0, 0), CPoint3d(4, 3, 0), point,
                                                CContext::gTol));
    EXPECT_EQ(point, CPoint3d(4, 0, 0));
}

}  // namespace
}  // namespace kest::geometry
