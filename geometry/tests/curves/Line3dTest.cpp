// The infinite 3D line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "geometry/core/Matrix3d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::thrownLogicError;

// A parameter counts lengths of the stored vector from the base point. With the vector (2, 0, 0),
// the point (4, 0, 0) has parameter 2, not 4.
TEST(Line3d, ParametersAreInUnitsOfTheStoredVector) {
    const CLine3d line(CPoint3d(0, 0, 0), CPoint3d(2, 0, 0));
    EXPECT_DOUBLE_EQ(line.paramOf(CPoint3d(4, 0, 0)), 2.0);
    // An off-line point is not projected first. Its distance to the base, 5, is divided by the
    // vector length 2 and takes a minus sign because it lies behind the base; a projection would
    // give -1.5.
    EXPECT_DOUBLE_EQ(line.paramOf(CPoint3d(-3, 4, 0)), -2.5);
    EXPECT_EQ(CLine3d(line).evalPoint(2.0), CPoint3d(4, 0, 0));
    EXPECT_DOUBLE_EQ(line.length(0.0, 1.0), 2.0);
    // Without a range the length is 0, not infinity, so a caller can't use it to recognise an
    // unbounded line.
    EXPECT_DOUBLE_EQ(line.length(), 0.0);
    EXPECT_EQ(line.direction(), CVector3d(1, 0, 0));
}

TEST(Line3d, PointTestUsesTheUnnormalisedVector) {
    const CLine3d line(CPoint3d(1, 1, 1), CVector3d(0, 0, 2));
    EXPECT_TRUE(line.isOn(CPoint3d(1, 1, 1)));
    EXPECT_TRUE(line.isOn(CPoint3d(1, 1, -7)));
    // The offset of 1e-9 is doubled by the length-2 vector to 2e-9 in the cross product, which is
    // past the tolerance.
    EXPECT_FALSE(line.isOn(CPoint3d(1, 1 + 1e-9, 3)));
    double param = 0.0;
    // This overload also hands back the parameter: 4 along z from the base, divided by the vector
    // length 2.
    EXPECT_TRUE(line.isOn(CPoint3d(1, 1, 5), param));
    EXPECT_DOUBLE_EQ(param, 2.0);
    EXPECT_FALSE(line.isOn(CPoint3d(2, 1, 5), param));
    // Given a bare number, isOn tests a parameter rather than a point.
    EXPECT_TRUE(line.isOn(123.0));
}

TEST(Line3d, ClosestPointAndDistances) {
    const CLine3d line(CPoint3d(0, 0, 0), CVector3d(3, 0, 0));
    EXPECT_EQ(CLine3d(line).closestPointTo(CPoint3d(5, 2, 0)), CPoint3d(5, 0, 0));
    EXPECT_DOUBLE_EQ(line.distanceTo(CPoint3d(5, 2, 0)), 2.0);
    const CLine3d skew(CPoint3d(0, 0, 4), CVector3d(0, 1, 0));
    // The lines cross in plan but lie 4 apart in z, so the distance is that of their common
    // perpendicular.
    EXPECT_DOUBLE_EQ(line.distanceTo(skew), 4.0);
    // For a segment the answer is -1.0, which can't be a distance. Test for a negative result
    // before comparing or taking a minimum.
    EXPECT_DOUBLE_EQ(line.distanceTo(CLineSegment3d()), -1.0);
}

TEST(Line3d, CrossingLinesMeetAtTheirCommonPoint) {
    const CLine3d first(CPoint3d(0, 0, 0), CPoint3d(2, 2, 0));
    const CLine3d second(CPoint3d(0, 2, 0), CPoint3d(2, 0, 0));
    CPoint3d point(9, 9, 9);
    ASSERT_TRUE(first.intersectWith(second, point));
    EXPECT_EQ(point, CPoint3d(1, 1, 0));
    const CLine3d parallel(CPoint3d(0, 1, 0), CVector3d(1, 1, 0));
    // The successful call left (1, 1, 0) here. Resetting it lets the next check show that a failed
    // intersection does not write the point.
    point.set(9, 9, 9);
    EXPECT_FALSE(first.intersectWith(parallel, point));
    EXPECT_EQ(point, CPoint3d(9, 9, 9));
}

TEST(Line3d, SkewLinesMeetOnlyWithinTheToleranceAsALength) {
    const CLine3d first(CPoint3d(0, 0, 0), CVector3d(1, 0, 0));
    CPoint3d point;
    // 3e-5 apart: the squared gap is below 1e-9 but the gap is not.
    EXPECT_FALSE(first.intersectWith(CLine3d(CPoint3d(0, 0, 3e-5), CVector3d(0, 1, 0)), point));
    // The gap of 3e-5 is compared as a length, so it fails the default tolerance and passes once
    // equal-point is raised to 1e-4.
    CTol loose;
    loose.setEqualPoint(1e-4);
    ASSERT_TRUE(
        first.intersectWith(CLine3d(CPoint3d(5, 0, 3e-5), CVector3d(0, 1, 0)), point, loose));
    EXPECT_NEAR(point.x, 5.0, 1e-12);
    // The result lies halfway between the two nearest points, (5, 0, 0) and (5, 0, 3e-5), so on
    // neither line exactly.
    EXPECT_NEAR(point.z, 1.5e-5, 1e-12);
}

TEST(Line3d, MeetsAPlaneWhereverItsBoundsAre) {
    const CLine3d line(CPoint3d(0, 0, 5), CVector3d(0, 0, 1));
    CPoint3d point;
    ASSERT_TRUE(line.intersectWith(CPlane::kXYPlane, point));
    EXPECT_EQ(point, CPoint3d(0, 0, 0));
    EXPECT_FALSE(
        CLine3d(CPoint3d(0, 0, 5), CVector3d(1, 0, 0)).intersectWith(CPlane::kXYPlane, point));
}

TEST(Line3d, DirectionTestsAndColinearityIgnorePositions) {
    const CLine3d line(CPoint3d(0, 0, 0), CVector3d(1, 0, 0));
    EXPECT_TRUE(line.isColinearTo(CLine3d(CPoint3d(0, 5, 0), CVector3d(-2, 0, 0))));
    EXPECT_TRUE(line.isPerpendicularTo(CLine3d(CPoint3d(), CVector3d(0, 0, 1))));
    EXPECT_TRUE(line.isParallelTo(CPlane::kXYPlane));
    EXPECT_TRUE(line.isPerpendicularTo(CPlane::kYZPlane));
    // Unlike the direction tests, isOn with a plane does look at position: the same direction one
    // unit higher fails below.
    EXPECT_TRUE(line.isOn(CPlane::kXYPlane));
    EXPECT_FALSE(CLine3d(CPoint3d(0, 0, 1), CVector3d(1, 0, 0)).isOn(CPlane::kXYPlane));
    CPlane perpendicular;
    line.getPerpPlane(CPoint3d(3, 0, 0), perpendicular);
    EXPECT_EQ(perpendicular.normal(), CVector3d(1, 0, 0));
    EXPECT_EQ(perpendicular.pointOnPlane(), CPoint3d(3, 0, 0));
}

TEST(Line3d, EqualityComparesTheStoredDescription) {
    const CLine3d line(CPoint3d(0, 0, 0), CVector3d(1, 0, 0));
    EXPECT_TRUE(line.isEqualTo(CLine3d(CPoint3d(0, 0, 0), CVector3d(1, 0, 0))));
    EXPECT_FALSE(line.isEqualTo(CLine3d(CPoint3d(1, 0, 0), CVector3d(1, 0, 0))));
    // The same set of points with a vector twice as long is unequal, since the parameters would
    // differ.
    EXPECT_FALSE(line.isEqualTo(CLine3d(CPoint3d(0, 0, 0), CVector3d(2, 0, 0))));
    EXPECT_TRUE(line.isKindOf(KeGe::kLinearEnt3d));
    EXPECT_FALSE(line.isKindOf(KeGe::kLineSeg3d));
}

TEST(Line3d, TransformsNormaliseTheVector) {
    CLine3d line(CPoint3d(1, 0, 0), CVector3d(0, 3, 0));
    // The vector is normalised before the factor is applied: (0, 3, 0) becomes (0, 1, 0), then (0,
    // -2, 0). Parameter 1 therefore lands 2 from the new base, not 6.
    line.scaleBy(-2.0, CPoint3d(0, 0, 0));
    EXPECT_EQ(line.pointOnLine(), CPoint3d(-2, 0, 0));
    EXPECT_EQ(CLine3d(line).evalPoint(1.0), CPoint3d(-2, -2, 0));
    // The move brings the base to the origin, so the quarter turn leaves it there. Afterwards the
    // vector has unit length again, and parameter 1 gives (1, 0, 0), not (2, 0, 0).
    line.translateBy(CVector3d(2, 0, 0));
    line.rotateBy(std::numbers::pi / 2, CVector3d::kZAxis);
    EXPECT_EQ(line.pointOnLine(), CPoint3d(0, 0, 0));
    EXPECT_EQ(CLine3d(line).evalPoint(1.0), CPoint3d(1, 0, 0));
    line.mirror(CPlane::kYZPlane);
    EXPECT_EQ(CLine3d(line).evalPoint(1.0), CPoint3d(-1, 0, 0));
    line.transformBy(CMatrix3d::translation(CVector3d(0, 0, 4)));
    EXPECT_EQ(line.pointOnLine(), CPoint3d(0, 0, 4));
}

TEST(Line3d, PlanEvaluationAndOtherFixedAnswers) {
    EXPECT_EQ(CLine3d(CLine3d::kXAxis).evalPoint(CPoint2d(3, 7)), CPoint3d(3, 7, 0));
    // A plan point keeps its x and y and takes its height from the line. A plan y of 4 is two
    // vectors along, so z is 1 + 2 * 1 = 3.
    CLine3d sloped(CPoint3d(0, 0, 1), CVector3d(0, 2, 1));
    EXPECT_EQ(sloped.evalPoint(CPoint2d(0, 4)), CPoint3d(0, 4, 3));
    CPoint3d point(5, 5, 5);
    // The answer is false, yet the point is reset to the origin, so its former value is lost.
    EXPECT_FALSE(sloped.hasStartPoint(point));
    EXPECT_EQ(point, CPoint3d::kOrigin);
    CPoint3d byDist;
    // The argument is a true distance, not a parameter. The vector (0, 2, 1) is sqrt(5) long, so
    // this distance ends exactly one vector on.
    ASSERT_TRUE(sloped.GetPointByDist(std::sqrt(5.0), byDist));
    EXPECT_EQ(byDist, CPoint3d(0, 2, 2));
    CPlane plane;
    EXPECT_TRUE(sloped.isPlanar(plane));
    // Infinitely many planes contain a line, so the check asks just that the normal be square to
    // the vector.
    EXPECT_TRUE(plane.normal().isPerpendicularTo(CVector3d(0, 2, 1)));
}

TEST(Line3d, CopyKeepsTheClassAndUnsupportedOperationsThrow) {
    const CLine3d line(CPoint3d(1, 2, 3), CVector3d(0, 0, 2));
    // The caller owns the entity that copy() returns, hence the unique_ptr. Point and vector are
    // carried over, unlike with CLine2d::copy().
    const std::unique_ptr<CEntity3d> copy(line.copy());
    ASSERT_NE(dynamic_cast<CLine3d*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->isEqualTo(line));
    std::vector<CPoint3d> points;
    EXPECT_EQ(thrownLogicError([&] { line.getSamplePoints(3, points); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { line.boundBlock(); }), "Not implement");
}

}  // namespace
}  // namespace kest::geometry
