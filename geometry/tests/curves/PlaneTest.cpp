// Planes: construction, point queries, intersections with lines and with planes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"
#include "geometry/curves/Ray3d.h"
#include "geometry/tests/RecordingCadHook.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::InstalledCadHook;
using test::RecordingCadHook;
using test::thrownLogicError;

TEST(Plane, ThreePointsGiveOriginAxesAndNormal) {
    // The origin is the middle argument, between a point on the U axis and one on the V axis;
    // get() hands them back in the same order. The normal is U cross V, here X cross Y = Z.
    const CPlane plane(CPoint3d(1, 0, 0), CPoint3d(0, 0, 0), CPoint3d(0, 1, 0));
    CPoint3d onU;
    CPoint3d origin;
    CPoint3d onV;
    plane.get(onU, origin, onV);
    EXPECT_EQ(onU, CPoint3d(1, 0, 0));
    EXPECT_EQ(origin, CPoint3d(0, 0, 0));
    EXPECT_EQ(onV, CPoint3d(0, 1, 0));
    EXPECT_EQ(plane.normal(), CVector3d(0, 0, 1));
}

TEST(Plane, NormalFormKeepsTheNormalAndMakesUnitAxes) {
    const CPlane plane(CPoint3d(1, 2, 3), CVector3d(0, 0, 10));
    CPoint3d origin;
    CVector3d u;
    CVector3d v;
    plane.getCoordSystem(origin, u, v);
    EXPECT_EQ(origin, CPoint3d(1, 2, 3));
    EXPECT_TRUE(u.isUnitLength());
    EXPECT_TRUE(v.isUnitLength());
    EXPECT_TRUE(u.isPerpendicularTo(CVector3d::kZAxis));
    // The axes are picked by the plane itself, so the test fixes only their properties: unit
    // length, square to the normal, and right-handed with it.
    EXPECT_EQ(u.crossProduct(v), CVector3d::kZAxis);
    // The test scales with the stored normal: 10 times 1e-10 is no longer inside 1e-9.
    EXPECT_FALSE(CPlane(CPoint3d(), CVector3d(0, 0, 10)).isOn(CPoint3d(0, 0, 1e-10)));
    EXPECT_TRUE(CPlane::kXYPlane.isOn(CPoint3d(7, -3, 1e-10)));
}

TEST(Plane, CoefficientFormAndEvaluationAbovePlanPositions) {
    const CPlane lifted(0, 0, 2, -4);
    double a = 0, b = 0, c = 0, d = 0;
    // The coefficients come back divided by the normal's length: 2z - 4 = 0 becomes z - 2 = 0.
    lifted.getCoefficients(a, b, c, d);
    EXPECT_DOUBLE_EQ(c, 1.0);
    EXPECT_DOUBLE_EQ(d, -2.0);
    EXPECT_EQ(lifted.pointOnPlane(), CPoint3d(0, 0, 2));
    // This evaluates the height over a plan position: x - z = 0 at x = 2 gives z = 2.
    EXPECT_EQ(CPlane(1, 0, -1, 0).evalPoint(CPoint2d(2, 3)), CPoint3d(2, 3, 2));
    // A vertical plane has no single height over a plan position, and z is returned as 0.
    EXPECT_EQ(CPlane::kYZPlane.evalPoint(CPoint2d(2, 3)), CPoint3d(2, 3, 0));
}

TEST(Plane, DistancesClosestPointsAndParameters) {
    CPlane plane(CPoint3d(0, 0, 1), CVector3d(0, 0, 1));
    EXPECT_DOUBLE_EQ(CPlane::kXYPlane.signedDistanceTo(CPoint3d(0, 0, 5)), 5.0);
    EXPECT_DOUBLE_EQ(plane.distanceTo(CPoint3d(4, 4, -2)), 3.0);
    EXPECT_EQ(plane.closestPointTo(CPoint3d(4, 4, -2)), CPoint3d(4, 4, 1));
    const CPlane tilted(CPoint3d(1, 1, 1), CVector3d(2, 0, 0), CVector3d(0, 0, 3));
    // The offset from the origin is (3, 0, -2), read along X and Z. As the axes count as unit
    // vectors, their given lengths 2 and 3 do not divide the result.
    EXPECT_EQ(tilted.paramOf(CPoint3d(4, 1, -1)), CPoint2d(3, -2));
    plane.reverseNormal();
    // Reversing the normal flips the sign of the distance: the height 5 - 1 = 4 becomes -4.
    EXPECT_DOUBLE_EQ(plane.signedDistanceTo(CPoint3d(0, 0, 5)), -4.0);
    EXPECT_TRUE(plane.isNormalReversed());
    EXPECT_FALSE(CPlane::kXYPlane.isNormalReversed());
    // Both intervals start bounded, so the check below shows that getEnvelope overwrites them.
    CInterval u(0, 1);
    CInterval v(0, 1);
    plane.getEnvelope(u, v);
    EXPECT_TRUE(u.isUnBounded() && v.isUnBounded());
}

TEST(Plane, CoplanarityNeedsTheSameOriginAndNormal) {
    // Both planes are z = 0, yet they do not count as coplanar because their origins differ. The
    // length of the normal is ignored, but its sense is not.
    EXPECT_FALSE(CPlane::kXYPlane.isCoplanarTo(CPlane(CPoint3d(5, 5, 0), CVector3d(0, 0, 1))));
    EXPECT_TRUE(CPlane::kXYPlane.isCoplanarTo(CPlane(CPoint3d(), CVector3d(0, 0, 4))));
    EXPECT_FALSE(CPlane::kXYPlane.isCoplanarTo(CPlane(CPoint3d(), CVector3d(0, 0, -1))));
    // Parallelism, in contrast, accepts opposite normals.
    EXPECT_TRUE(CPlane::kXYPlane.isParallelTo(CPlane(CPoint3d(0, 0, 9), CVector3d(0, 0, -1))));
    EXPECT_TRUE(CPlane::kXYPlane.isPerpendicularTo(CPlane::kZXPlane));
}

TEST(Plane, EqualPlanesShareTheirWholeDescription) {
    EXPECT_TRUE(CPlane::kXYPlane.isEqualTo(CPlane()));
    EXPECT_FALSE(CPlane::kXYPlane.isEqualTo(CPlane::kYZPlane));
    EXPECT_FALSE(CPlane::kXYPlane.isEqualTo(CPlane(CPoint3d(0, 0, 1), CVector3d::kZAxis)));
    EXPECT_FALSE(CPlane::kXYPlane.isEqualTo(CLine3d()));
    EXPECT_TRUE(CPlane::kXYPlane.isKindOf(KeGe::kPlane));
    // Unlike a segment, a plane gives no copy: the result is null, so code that copies through the
    // base class has to check for it.
    EXPECT_EQ(CPlane::kXYPlane.copy(), nullptr);
}

TEST(Plane, MeetsLinearEntitiesAndTestsTheirBounds) {
    CPoint3d point;
    ASSERT_TRUE(
        CPlane::kXYPlane.intersectWith(CLine3d(CPoint3d(0, 0, 5), CVector3d(0, 0, 1)), point));
    EXPECT_EQ(point, CPoint3d(0, 0, 0));
    EXPECT_FALSE(
        CPlane::kXYPlane.intersectWith(CLine3d(CPoint3d(0, 0, 5), CVector3d(1, 0, 0)), point));
    ASSERT_TRUE(CPlane::kXYPlane.intersectWith(
        CLineSegment3d(CPoint3d(1, 1, -1), CPoint3d(1, 1, 3)), point));
    EXPECT_EQ(point, CPoint3d(1, 1, 0));
    // A segment that ends before the plane: the meeting point of its line, and false.
    EXPECT_FALSE(CPlane::kXYPlane.intersectWith(
        CLineSegment3d(CPoint3d(2, 2, 1), CPoint3d(2, 2, 3)), point));
    EXPECT_EQ(point, CPoint3d(2, 2, 0));
    // A ray is refused with an exception even though this one does run into the plane.
    EXPECT_EQ(thrownLogicError([&] {
                  CPlane::kXYPlane.intersectWith(CRay3d(CPoint3d(0, 0, 1), CVector3d(0, 0, -1)),
                                                 point);
              }),
              "Not implement");
}

TEST(Plane, TwoPlanesMeetInALineOnBoth) {
    struct Case {
        CPlane first;
        CPlane second;
    };
    const std::vector<Case> cases = {
        {CPlane::kXYPlane, CPlane::kYZPlane},
        {CPlane(CPoint3d(0, 0, 2), CVector3d(0, 0, 1)),
         CPlane(CPoint3d(3, 0, 0), CVector3d(1, 1, 0))},
        // The first plane's U axis runs parallel to the second plane.
        {CPlane(CPoint3d(0, 0, 0), CVector3d(1, 0, 0), CVector3d(0, 1, 1)),
         CPlane(CPoint3d(0, 0, 5), CVector3d(0, 0, 1))},
    };
    for (const Case& c : cases) {
        // The line starts out unrelated to the cases, so the checks can pass only if it is
        // overwritten.
        CLine3d line(CPoint3d(9, 9, 9), CVector3d(1, 0, 0));
        ASSERT_TRUE(c.first.intersectWith(c.second, line));
        const CPoint3d p = line.pointOnLine();
        // A point on both planes and a direction square to both normals determine the common line,
        // whichever of its points the method chose.
        EXPECT_TRUE(c.first.isOn(p)) << p.x << " " << p.y << " " << p.z;
        EXPECT_TRUE(c.second.isOn(p)) << p.x << " " << p.y << " " << p.z;
        EXPECT_TRUE(line.direction().isPerpendicularTo(c.first.normal()));
        EXPECT_TRUE(line.direction().isPerpendicularTo(c.second.normal()));
    }
    CLine3d line;
    ASSERT_TRUE(CPlane::kXYPlane.intersectWith(CPlane::kYZPlane, line));
    // Here the sense of the direction is fixed too: +Y, which is Z cross X.
    EXPECT_EQ(line.direction(), CVector3d(0, 1, 0));
    // Parallel planes give false and leave the line as it was.
    const CLine3d before = line;
    EXPECT_FALSE(
        CPlane::kXYPlane.intersectWith(CPlane(CPoint3d(0, 0, 1), CVector3d::kZAxis), line));
    EXPECT_TRUE(line.isEqualTo(before));
}

TEST(Plane, TwoPlanesMeetThroughTheCadHookWhenOneIsInstalled) {
    RecordingCadHook hook;
    // Declared after the hook, so it is destroyed first and does not outlive the hook it refers
    // to.
    InstalledCadHook installed(hook);
    CLine3d line(CPoint3d(1, 2, 3), CVector3d(0, 0, 1));
    const CLine3d before = line;
    // These planes do meet, as the previous test shows. The hook's false is final: there is no
    // fall back to the library's own calculation, and the line is not touched.
    EXPECT_FALSE(CPlane::kXYPlane.intersectWith(CPlane::kYZPlane, line));
    EXPECT_TRUE(line.isEqualTo(before));
    hook.planesResult = true;
    hook.planesPoint = CPoint3d(4, 5, 6);
    hook.planesDirection = CVector3d(0, 2, 0);
    // Even planes the library would call parallel: the hook decides.
    ASSERT_TRUE(CPlane::kXYPlane.intersectWith(CPlane::kXYPlane, line));
    EXPECT_EQ(line.pointOnLine(), CPoint3d(4, 5, 6));
    // The hook's direction of length 2 is reported by the line as a unit vector.
    EXPECT_EQ(line.direction(), CVector3d(0, 1, 0));
    // One entry for each of the two calls shows that both went through the hook.
    EXPECT_EQ(hook.calls, std::vector<std::string>(2, "IntersectPlanes"));
}

TEST(Plane, TransformsTurnTheAxesAsVectors) {
    CPlane plane;
    // The axis of rotation passes through (0, 0, 1), so the origin lies at (0, 0, -1) from it. A
    // quarter turn about X takes that offset to (0, 1, 0), giving (0, 1, 1), and takes the normal
    // from Z to -Y.
    plane.rotateBy(std::numbers::pi / 2, CVector3d::kXAxis, CPoint3d(0, 0, 1));
    EXPECT_EQ(plane.normal(), CVector3d(0, -1, 0));
    EXPECT_EQ(plane.pointOnPlane(), CPoint3d(0, 1, 1));
    // A translation moves the origin only; the normal is a vector and stays.
    plane.translateBy(CVector3d(1, 0, 0));
    EXPECT_EQ(plane.pointOnPlane(), CPoint3d(1, 1, 1));
    // In the ZX plane y changes sign, for the origin and for the normal alike.
    plane.mirror(CPlane::kZXPlane);
    EXPECT_EQ(plane.normal(), CVector3d(0, 1, 0));
    EXPECT_EQ(plane.pointOnPlane(), CPoint3d(1, -1, 1));
}

}  // namespace
}  // namespace kest::geometry
