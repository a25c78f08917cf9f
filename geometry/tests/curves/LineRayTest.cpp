// Infinite 2D lines and rays.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/BoundBlock2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/Ray2d.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::thrownText;

TEST(Line2d, DefaultAndAxesRunThroughTheOriginAlongTheAxes) {
    const CLine2d line;
    EXPECT_EQ(line.pointOnLine(), CPoint2d(0, 0));
    EXPECT_EQ(line.direction(), CVector2d(1, 0));
    EXPECT_EQ(CLine2d::kYAxis.direction(), CVector2d(0, 1));
    EXPECT_TRUE(CLine2d::kXAxis.isOn(CPoint2d(7, 0)));
    // With a unit vector the cross product equals the offset itself, and 1e-8 exceeds the
    // tolerance of 1e-9.
    EXPECT_FALSE(CLine2d::kXAxis.isOn(CPoint2d(7, 1e-8)));
    EXPECT_EQ(line.type(), KeGe::kLine2d);
    EXPECT_TRUE(line.isKindOf(KeGe::kCurve2d));
    EXPECT_TRUE(line.isKindOf(KeGe::kEntity2d));
    // The kind test accepts the more general kinds, curve and entity, but not the sibling kind of
    // a ray.
    EXPECT_FALSE(line.isKindOf(KeGe::kRay2d));
}

// Parameters count lengths of the stored vector. A point straight beside the base, such as (0, 3),
// takes the negative sign: its distance 3 over the vector length 2 gives -1.5.
TEST(Line2d, TheStoredVectorSetsTheParameterScale) {
    const CLine2d line(CPoint2d(0, 0), CVector2d(2, 0));
    EXPECT_DOUBLE_EQ(line.paramOf(CPoint2d(4, 0)), 2.0);
    EXPECT_DOUBLE_EQ(line.paramOf(CPoint2d(-4, 0)), -2.0);
    // Not projected first: the signed distance from the base point.
    EXPECT_DOUBLE_EQ(line.paramOf(CPoint2d(0, 3)), -1.5);
    EXPECT_EQ(line.evalPoint(1), CPoint2d(2, 0));
    // A length is the parameter span times the vector length, here 3 * 2.
    EXPECT_DOUBLE_EQ(line.length(0, 3), 6.0);
    // A zero vector has no length to divide by; the parameter is then 0 whatever the point.
    EXPECT_DOUBLE_EQ(CLine2d(CPoint2d(1, 1), CVector2d()).paramOf(CPoint2d(5, 5)), 0.0);
}

TEST(Line2d, CopyKeepsTheVectorAndEqualityComparesIt) {
    const CLine2d line(CPoint2d(0, 0), CVector2d(2, 0));
    const CLine2d copy(line);
    EXPECT_TRUE(copy.isEqualTo(line));
    EXPECT_EQ(copy.evalPoint(1), CPoint2d(2, 0));
    CLine2d assigned;
    assigned = line;
    EXPECT_TRUE(assigned.isEqualTo(line));
    // The same carrier line with another vector length or point is not equal.
    EXPECT_FALSE(CLine2d(CPoint2d(0, 0), CVector2d(1, 0)).isEqualTo(line));
    EXPECT_FALSE(CLine2d(CPoint2d(1, 0), CVector2d(2, 0)).isEqualTo(line));
    // A ray with the same point and vector is still unequal, so equality depends on the kind of
    // entity as well as on the stored values.
    EXPECT_FALSE(CRay2d(CPoint2d(0, 0), CVector2d(2, 0)).isEqualTo(line));
}

TEST(Line2d, PointTestScalesWithTheVector) {
    const CLine2d longVector(CPoint2d(0, 0), CVector2d(1000, 0));
    // The cross product with the raw vector: 1e-12 away passes only 1e-9 / 1000.
    EXPECT_TRUE(longVector.isOn(CPoint2d(5, 5e-13)));
    // The offset 2e-12 times the vector length 1000 gives 2e-9, past 1e-9. The accepted point
    // above gives 5e-10.
    EXPECT_FALSE(longVector.isOn(CPoint2d(5, 2e-12)));
}

TEST(Line2d, IntersectionWithLinesSegmentsAndRays) {
    const CLine2d line(CPoint2d(0, 0), CVector2d(1, 0));
    CPoint2d point(9, 9);
    EXPECT_TRUE(line.intersectWith(CLine2d(CPoint2d(5, -1), CVector2d(0, 3)), point));
    EXPECT_EQ(point, CPoint2d(5, 0));
    // A segment whose carrier meets the line outside it: false, the point as it was.
    point.set(9, 9);
    EXPECT_FALSE(line.intersectWith(CLineSegment2d(CPoint2d(5, 1), CPoint2d(5, 3)), point));
    EXPECT_EQ(point, CPoint2d(9, 9));
    EXPECT_TRUE(line.intersectWith(CLineSegment2d(CPoint2d(5, -1), CPoint2d(5, 3)), point));
    EXPECT_EQ(point, CPoint2d(5, 0));
    // The carrier of this ray meets the line at (3, 0), but the ray starts at y = 1 and runs
    // upwards, so that point lies behind its start. Turning the vector round makes the same pair
    // meet.
    EXPECT_FALSE(line.intersectWith(CRay2d(CPoint2d(3, 1), CVector2d(0, 1)), point));
    EXPECT_TRUE(line.intersectWith(CRay2d(CPoint2d(3, 1), CVector2d(0, -1)), point));
    EXPECT_EQ(point, CPoint2d(3, 0));
    // A ray that starts on the line meets it at its start.
    EXPECT_TRUE(line.intersectWith(CRay2d(CPoint2d(4, 0), CVector2d(1, 1)), point));
    EXPECT_EQ(point, CPoint2d(4, 0));
    // Parallel and coincident lines do not intersect.
    EXPECT_FALSE(line.intersectWith(CLine2d(CPoint2d(0, 1), CVector2d(3, 0)), point));
    // Coincident lines share infinitely many points, so there is no single one to report. A caller
    // that must tell this from plain parallel lines can ask isColinearTo.
    EXPECT_FALSE(line.intersectWith(CLine2d(CPoint2d(5, 0), CVector2d(-1, 0)), point));
}

TEST(Line2d, ParallelTestScalesWithTheVectorOfTheCallingLine) {
    CPoint2d point;
    // The cross product with (1, 0) is 5e-10, under the tolerance, so the lines count as parallel.
    // With (10, 0) it is 5e-9, and the same two carriers are taken to meet, at x = 2e9.
    const CLine2d tilted(CPoint2d(0, 0), CVector2d(1, 5e-10));
    EXPECT_FALSE(CLine2d(CPoint2d(0, 1), CVector2d(1, 0)).intersectWith(tilted, point));
    EXPECT_TRUE(CLine2d(CPoint2d(0, 1), CVector2d(10, 0)).intersectWith(tilted, point));
}

TEST(Line2d, ColinearNeedsTheSameCarrierLine) {
    const CLine2d line(CPoint2d(0, 0), CVector2d(2, 0));
    // Neither the opposite direction nor the other base point matters, as both lines run along y =
    // 0.
    EXPECT_TRUE(line.isColinearTo(CLine2d(CPoint2d(7, 0), CVector2d(-1, 0))));
    EXPECT_TRUE(line.isColinearTo(CLineSegment2d(CPoint2d(-3, 0), CPoint2d(-1, 0))));
    // Parallel but 100 away: the directions agree and the position decides. The same argument
    // passes isParallelTo below.
    EXPECT_FALSE(line.isColinearTo(CLine2d(CPoint2d(0, 100), CVector2d(1, 0))));
    EXPECT_FALSE(line.isColinearTo(CLine2d(CPoint2d(0, 0), CVector2d(1, 1))));
    EXPECT_TRUE(line.isParallelTo(CLine2d(CPoint2d(0, 100), CVector2d(1, 0))));
    EXPECT_TRUE(line.isPerpendicularTo(CLine2d(CPoint2d(5, 5), CVector2d(0, 4))));
    // The dot product of (2, 0) and (1, 4) is 2, not zero.
    EXPECT_FALSE(line.isPerpendicularTo(CLine2d(CPoint2d(5, 5), CVector2d(1, 4))));
}

TEST(Line2d, PerpendicularLineAndLineOfTheEntity) {
    const CLine2d line(CPoint2d(1, 1), CVector2d(2, 1));
    CLine2d perp;
    // The perpendicular runs through the given point, which need not lie on the line. Its vector
    // is the line's own turned a quarter turn counterclockwise, (2, 1) to (-1, 2), with the length
    // kept; parameter 1 thus gives (5, 5) + (-1, 2).
    line.getPerpLine(CPoint2d(5, 5), perp);
    EXPECT_EQ(perp.pointOnLine(), CPoint2d(5, 5));
    EXPECT_TRUE(perp.isPerpendicularTo(line));
    EXPECT_EQ(perp.evalPoint(1), CPoint2d(4, 7));
    CLine2d same;
    line.getLine(same);
    EXPECT_TRUE(same.isEqualTo(line));
    // For a line, isLinear succeeds and fills its argument with an equal line, vector length
    // included.
    ASSERT_TRUE(line.isLinear(same));
    EXPECT_TRUE(same.isEqualTo(line));
}

TEST(Line2d, ProjectionAndDistance) {
    const CLine2d line(CPoint2d(0, 1), CVector2d(3, 0));
    // The foot of the perpendicular does not depend on the vector length 3: x stays 7 and y drops
    // from 5 to 1, which makes the distance 4.
    EXPECT_EQ(line.closestPointTo(CPoint2d(7, 5)), CPoint2d(7, 1));
    EXPECT_DOUBLE_EQ(line.distanceTo(CPoint2d(7, 5)), 4.0);
}

TEST(Line2d, SamplePointsEndAtTheBasePoint) {
    const CLine2d line(CPoint2d(1, 1), CVector2d(1, 0));
    // The old entry shows that the samples replace what the vector held instead of being appended.
    std::vector<CPoint2d> points{{9, 9}};
    // The samples lead up to the base point from behind: x is 1 - 2, 1 - 1 and 1. Nothing beyond
    // the base is sampled.
    line.getSamplePoints(3, points);
    EXPECT_EQ(points, (std::vector<CPoint2d>{{-1, 1}, {0, 1}, {1, 1}}));
    // A count of zero still clears the vector, so no samples of the earlier call remain.
    line.getSamplePoints(0, points);
    EXPECT_TRUE(points.empty());
}

TEST(Line2d, CurveQueriesOfAnUnboundedLine) {
    CLine2d line(CPoint2d(1, 2), CVector2d(3, 4));
    CInterval interval(0, 1);
    // Values that no query would produce by chance, so that the checks can tell an untouched point
    // from a written one.
    CPoint2d start(7, 7);
    CPoint2d end(8, 8);
    // The interval becomes unbounded and both points stay as they were, because the line has no
    // ends to report.
    line.getInterval(interval, start, end);
    EXPECT_TRUE(interval.isUnBounded());
    EXPECT_EQ(start, CPoint2d(7, 7));
    // In contrast to getInterval, the end queries do write: they return false and set the point to
    // (0, 0). Go by the return value, not by the point.
    EXPECT_FALSE(line.hasStartPoint(start));
    EXPECT_EQ(start, CPoint2d(0, 0));
    EXPECT_FALSE(line.hasEndPoint(end));
    EXPECT_EQ(end, CPoint2d(0, 0));
    EXPECT_TRUE(line.setInterval(CInterval()));
    // A bounded interval is refused, as an infinite line can't be trimmed to it.
    EXPECT_FALSE(line.setInterval(CInterval(0, 1)));
    EXPECT_FALSE(line.isClosed());
    double period = 5;
    // The period is set to 0 even though the answer is false.
    EXPECT_FALSE(line.isPeriodic(period));
    EXPECT_EQ(period, 0.0);
    double area = 5;
    // The area query succeeds with 0, so true here does not mean that something is enclosed.
    EXPECT_TRUE(line.area(0, 1, area));
    EXPECT_EQ(area, 0.0);
    EXPECT_TRUE(line.isOn(123.0));
    std::vector<CVector2d> derivatives{{1, 1}};
    // The point is base plus vector, (1 + 3, 2 + 4). Of the derivatives just the count is checked,
    // not the values.
    EXPECT_EQ(line.evalPoint(1, 1, derivatives), CPoint2d(4, 6));
    EXPECT_EQ(derivatives.size(), 1u);
    // Reversal negates the vector and keeps the base point, so parameter 1 now gives (1 - 3, 2 -
    // 4).
    line.reverseParam();
    EXPECT_EQ(line.evalPoint(1), CPoint2d(-2, -2));
}

TEST(Line2d, BoundBlocks) {
    const CLine2d line(CPoint2d(1, 1), CVector2d(1, 0));
    CPoint2d base;
    CVector2d dir1;
    CVector2d dir2;
    // A finite block stands for the infinite line: it reaches 1e12 to either side of the base
    // point along the line and is 2e-8 wide. Don't read its corners as ends of the line.
    line.boundBlock().get(base, dir1, dir2);
    EXPECT_EQ(base, CPoint2d(1 - 1e12, 1));
    EXPECT_EQ(dir1, CVector2d(2e12, 0));
    EXPECT_EQ(dir2, CVector2d(0, 2e-8));
    line.orthoBoundBlock().get(base, dir1, dir2);
    EXPECT_EQ(base, CPoint2d(1, 1));
    EXPECT_EQ(dir1, CVector2d(1, 0));
    EXPECT_EQ(dir2, CVector2d(1, 0));
}

// The steps build on each other, so a changed step shifts the expected values after it. Unlike
// CLine3d, the vector keeps its length instead of being normalised.
TEST(Line2d, Transforms) {
    CLine2d line(CPoint2d(1, 0), CVector2d(2, 0));
    line.translateBy(CVector2d(0, 3));
    EXPECT_TRUE(line.isEqualTo(CLine2d(CPoint2d(1, 3), CVector2d(2, 0))));
    // A quarter turn about the origin takes the base (1, 3) to (-3, 1) and the vector (2, 0) to
    // (0, 2).
    line.rotateBy(std::acos(-1.0) / 2);
    EXPECT_TRUE(line.isEqualTo(CLine2d(CPoint2d(-3, 1), CVector2d(0, 2))));
    // The base lies 1 above the centre and moves to 2 above it; the vector doubles to (0, 4), so
    // parameters keep their meaning on the scaled line.
    line.scaleBy(2, CPoint2d(-3, 0));
    EXPECT_TRUE(line.isEqualTo(CLine2d(CPoint2d(-3, 2), CVector2d(0, 4))));
    line.transformBy(CMatrix2d::translation(CVector2d(1, 1)));
    EXPECT_TRUE(line.isEqualTo(CLine2d(CPoint2d(-2, 3), CVector2d(0, 4))));
    // Mirroring in y = x swaps the coordinates: (-2, 3) becomes (3, -2) and (0, 4) becomes (4, 0).
    line.mirror(CLine2d(CPoint2d(0, 0), CVector2d(1, 1)));
    EXPECT_TRUE(line.isEqualTo(CLine2d(CPoint2d(3, -2), CVector2d(4, 0))));
}

TEST(Line2d, UnsupportedOperationsThrow) {
    const CLine2d line;
    CLinearEntity2d* overlap = nullptr;
    KeGe::EntityId kind = KeGe::kEntity2d;
    EXPECT_EQ(thrownText([&] { line.overlap(CLine2d(), overlap); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { line.isDegenerate(kind); }), "NOt implement");
    // Just the overload taking another line throws; the distance to a point is supported.
    EXPECT_EQ(thrownText([&] { line.distanceTo(CLine2d()); }), "NOt implement");
    // The exception leaves the output pointer null, so there is nothing for the caller to free.
    EXPECT_EQ(overlap, nullptr);
}

TEST(Line2d, CopyOfTheEntityIsTheDefaultLine) {
    // The caller owns the result. It has the right class but the default point and vector, (0, 0)
    // and (1, 0); the copy constructor and assignment are what carry the geometry over.
    const std::unique_ptr<CEntity2d> copy(CLine2d(CPoint2d(5, 5), CVector2d(1, 1)).copy());
    ASSERT_NE(dynamic_cast<CLine2d*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->isEqualTo(CLine2d()));
}

TEST(Ray2d, PointsOnTheRayIncludeItsStart) {
    const CRay2d ray(CPoint2d(0, 0), CVector2d(1, 0));
    EXPECT_TRUE(ray.isOn(CPoint2d(5, 0)));
    // The point is on the carrier line but behind the start, which is what sets a ray apart from a
    // line.
    EXPECT_FALSE(ray.isOn(CPoint2d(-5, 0)));
    EXPECT_TRUE(ray.isOn(CPoint2d(0, 0)));
    EXPECT_FALSE(ray.isOn(CPoint2d(5, 1)));
    EXPECT_EQ(ray.type(), KeGe::kRay2d);
    EXPECT_TRUE(ray.isKindOf(KeGe::kCurve2d));
    EXPECT_FALSE(ray.isKindOf(KeGe::kLine2d));
}

TEST(Ray2d, IntersectionWritesTheMeetingPointEvenOffTheRay) {
    const CRay2d ray(CPoint2d(0, 0), CVector2d(1, 0));
    CPoint2d point;
    EXPECT_TRUE(ray.intersectWith(CLine2d(CPoint2d(5, -1), CVector2d(0, 1)), point));
    EXPECT_EQ(point, CPoint2d(5, 0));
    // The carriers meet at x = -5, behind the start, so the answer is false, but the point has
    // been overwritten. CLine2d leaves it alone when a segment is missed, so check the return
    // value before using the point.
    EXPECT_FALSE(ray.intersectWith(CLine2d(CPoint2d(-5, -1), CVector2d(0, 1)), point));
    EXPECT_EQ(point, CPoint2d(-5, 0));
    // The other entity's extent counts too.
    EXPECT_FALSE(ray.intersectWith(CLineSegment2d(CPoint2d(5, 1), CPoint2d(5, 2)), point));
    EXPECT_TRUE(ray.intersectWith(CLineSegment2d(CPoint2d(5, 1), CPoint2d(5, -2)), point));
    // The other ray starts at y = 1 and leads away, so its own extent rules out the meeting at (5,
    // 0).
    EXPECT_FALSE(ray.intersectWith(CRay2d(CPoint2d(5, 1), CVector2d(0, 1)), point));
    EXPECT_TRUE(ray.intersectWith(CRay2d(CPoint2d(5, 1), CVector2d(0, -1)), point));
    EXPECT_EQ(point, CPoint2d(5, 0));
}

TEST(Ray2d, ParallelRayOnTheOtherCarrierGivesItsPointOneStepOn) {
    const CRay2d ray(CPoint2d(0, 0), CVector2d(1, 0));
    CPoint2d point;
    // Where CLine2d reports no intersection for coincident carriers, the ray answers true. The
    // point is the other line's base moved on by one unit, (3, 0) to (4, 0); its raw vector (2, 0)
    // would have led to (5, 0).
    EXPECT_TRUE(ray.intersectWith(CLine2d(CPoint2d(3, 0), CVector2d(2, 0)), point));
    EXPECT_EQ(point, CPoint2d(4, 0));
    EXPECT_FALSE(ray.intersectWith(CLine2d(CPoint2d(3, 1), CVector2d(2, 0)), point));
}

TEST(Ray2d, EndPointsAreWrittenButNotClaimed) {
    const CRay2d ray(CPoint2d(1, 2), CVector2d(3, 4));
    CPoint2d start;
    CPoint2d end;
    EXPECT_FALSE(ray.hasStartPoint(start));
    EXPECT_EQ(start, CPoint2d(1, 2));
    // What is written as the end is the start plus the stored vector, (1 + 3, 2 + 4). It is a
    // point on the ray, not a limit, hence the false.
    EXPECT_FALSE(ray.hasEndPoint(end));
    EXPECT_EQ(end, CPoint2d(4, 6));
    EXPECT_EQ(ray.direction(), CVector2d(0.6, 0.8));
    // A ray reports length 0 even for a range of parameters, whereas CLine2d multiplies the range
    // by its vector length.
    EXPECT_DOUBLE_EQ(ray.length(0, 5), 0.0);
    CEntity2d* degenerate = nullptr;
    EXPECT_FALSE(ray.isDegenerate(degenerate));
    EXPECT_EQ(degenerate, nullptr);
}

TEST(Ray2d, CopyKeepsTheVectorAndTheEntityCopyIsNull) {
    const CRay2d ray(CPoint2d(1, 2), CVector2d(3, 4));
    EXPECT_TRUE(CRay2d(ray).isEqualTo(ray));
    CRay2d assigned;
    assigned = ray;
    EXPECT_TRUE(assigned.isEqualTo(ray));
    // For a ray, copy() returns null, so code that copies through the base class has to test the
    // pointer. The copy constructor does keep the geometry.
    EXPECT_EQ(std::unique_ptr<CEntity2d>(ray.copy()), nullptr);
    // (-2, -2) is the start minus one vector, so it lies on the carrier though not on the ray, and
    // the opposite direction does no harm.
    EXPECT_TRUE(ray.isColinearTo(CLine2d(CPoint2d(-2, -2), CVector2d(-3, -4))));
    EXPECT_FALSE(ray.isColinearTo(CLine2d(CPoint2d(0, 0), CVector2d(3, 4))));
}

TEST(Ray2d, UnsupportedOperationsThrow) {
    const CRay2d ray;
    CInterval interval;
    std::vector<CPoint2d> points;
    EXPECT_EQ(thrownText([&] { ray.getInterval(interval); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { ray.evalPoint(1.0); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { ray.paramOf(CPoint2d()); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { ray.getSamplePoints(3, points); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { ray.boundBlock(); }), "NOt implement");
    // A parameter test throws here, although CLine2d accepts 123.0. Code that handles both kinds
    // can't call it without regard to the class.
    EXPECT_EQ(thrownText([&] { ray.isOn(1.0); }), "NOt implement");
}

}  // namespace
}  // namespace kest::geometry
