/*
 * Checks angles, relations, rotations and projections of vectors and points, with inputs whose
 * results can be worked out by hand. The tests also fix how vectors differ from points under a
 * transform, and what vectors without length answer.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/ge/Matrix3d.h"
#include "platform/ge/Plane.h"
#include "platform/ge/Point3d.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Vector3d, AnglesAreMeasuredFromZeroToPiOrRoundTheReference) {
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    const AcGeVector3d y = AcGeVector3d::kYAxis;
    EXPECT_NEAR(x.angleTo(y), kPi / 2, 1e-15);
    EXPECT_NEAR(y.angleTo(x), kPi / 2, 1e-15);
    // With a reference axis the angle runs counter-clockwise as seen from the axis's tip, so y to
    // x is three quarter turns rather than one.
    EXPECT_NEAR(x.angleTo(y, AcGeVector3d::kZAxis), kPi / 2, 1e-15);
    EXPECT_NEAR(y.angleTo(x, AcGeVector3d::kZAxis), 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(x.angleTo(-x), kPi, 1e-15);
    EXPECT_EQ(x.angleTo(x, AcGeVector3d::kZAxis), 0.0);
}

TEST(Vector3d, RelationsAskForLengthAndRespectTheTolerance) {
    const AcGeVector3d v(1, 2, 3);
    EXPECT_TRUE(v.isParallelTo(v * -2.0));
    EXPECT_FALSE(v.isCodirectionalTo(v * -2.0));
    EXPECT_TRUE(v.isCodirectionalTo(v * 5.0));
    EXPECT_TRUE(v.isPerpendicularTo(v.perpVector()));
    // A vector without length has no direction and counts as parallel to nothing.
    EXPECT_FALSE(AcGeVector3d().isParallelTo(v));
    AcGeTol loose;
    loose.setEqualVector(1e-3);
    // The added 1e-4 tilts v by about 2.6e-5 radians, which the loosened tolerance accepts and the
    // default one does not.
    EXPECT_TRUE(v.isParallelTo(v + AcGeVector3d(1e-4, 0, 0), loose));
    EXPECT_FALSE(v.isParallelTo(v + AcGeVector3d(1e-4, 0, 0)));
    AcGeVector3d zero;
    // There is no length to divide by, so the zero vector stays as it is.
    zero.normalize();
    EXPECT_TRUE(zero.isZeroLength());
    EXPECT_TRUE(v.normal().isUnitLength());
}

TEST(Vector3d, RotationAndTransformLeaveOutTheTranslation) {
    AcGeVector3d v = AcGeVector3d::kXAxis;
    v.rotateBy(kPi / 2, AcGeVector3d::kZAxis);
    EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kYAxis));
    v.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 5)));
    EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kYAxis));
    AcGePoint3d p(1, 0, 0);
    // A half turn about x = 2 carries x = 1 to x = 3.
    p.rotateBy(kPi, AcGeVector3d::kZAxis, AcGePoint3d(2, 0, 0));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(3, 0, 0)));
    EXPECT_TRUE(
        AcGeVector3d(1, 2, 3).mirror(AcGeVector3d::kZAxis).isEqualTo(AcGeVector3d(1, 2, -3)));
}

TEST(Vector2d, AnglesRunRoundTheCircle) {
    // The angle runs from 0 up to a full turn, so straight down is 3/2 pi and not -pi/2.
    EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(-1, 0)), kPi, 1e-15);
    AcGeVector2d v(1, 0);
    v.rotateBy(kPi / 2);
    EXPECT_TRUE(v.isEqualTo(AcGeVector2d(0, 1)));
    EXPECT_TRUE(AcGeVector2d(2, 0).perpVector().isEqualTo(AcGeVector2d(0, 2)));
}

TEST(Points, DistancesProjectionsAndPlaneCoordinates) {
    const AcGePlane tilted(AcGePoint3d(0, 0, 1), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 1));
    const AcGePoint3d p(2, 3, 4);
    // Coordinates count in the axes as given, not in unit lengths: (0, 0, 1) + 2 * (1, 0, 0) + 3 *
    // (0, 1, 1) is (2, 3, 4).
    const AcGePoint2d uv = p.convert2d(tilted);
    EXPECT_NEAR(uv.y, 3.0, 1e-12);
    EXPECT_TRUE(tilted.evalPoint(AcGePoint2d(2, 3)).isEqualTo(AcGePoint3d(2, 3, 4)));
    EXPECT_TRUE(
        AcGePoint3d(1, 2, 5).orthoProject(AcGePlane::kXYPlane).isEqualTo(AcGePoint3d(1, 2, 0)));
    // Five steps of (1, 0, -1) bring z from 5 to 0 and x from 1 to 6.
    EXPECT_TRUE(AcGePoint3d(1, 2, 5)
                    .project(AcGePlane::kXYPlane, AcGeVector3d(1, 0, -1))
                    .isEqualTo(AcGePoint3d(6, 2, 0)));
    EXPECT_DOUBLE_EQ(AcGePoint3d(1, 2, 2).distanceTo(AcGePoint3d::kOrigin), 3.0);
}

}  // namespace
