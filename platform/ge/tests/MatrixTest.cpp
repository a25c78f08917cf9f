/*
 * Checks the 3D and 2D transforms by applying them to points and vectors whose images are easy to
 * work out by hand. Results of rotations and products are compared with a tolerance, because
 * sines, cosines and normalised axes carry rounding. Besides single transforms, the tests fix the
 * order of products, the way back through the inverse, and the frames built from axes or from a
 * plane's normal.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/ge/Matrix2d.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Plane.h"
#include "platform/ge/Scale.h"
#include "platform/testing/TableRow.h"

namespace {

constexpr double kPi = std::numbers::pi;

// One row of the table: the matrix must take `from` to `to`, and the name appears in the failure
// message.
struct TransformCase {
    const char* name;
    AcGeMatrix3d matrix;
    AcGePoint3d from;
    AcGePoint3d to;
};

TEST(Matrix3d, TransformsPointsAsTheirKindSays) {
    // The projection row slides (1, 1, 2) along (1, 0, 1) until z is 0, which takes -2 steps and
    // ends at (-1, 1, 0).
    const TransformCase cases[] = {
        {"translation", AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)), {1, 1, 1}, {2, 3, 4}},
        {"rotation about z",
         AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis),
         {1, 0, 0},
         {0, 1, 0}},
        {"rotation about a centre",
         AcGeMatrix3d::rotation(kPi, AcGeVector3d::kZAxis, {1, 1, 0}),
         {2, 1, 5},
         {0, 1, 5}},
        {"rotation about x",
         AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis),
         {0, 1, 0},
         {0, 0, 1}},
        {"scaling about a centre", AcGeMatrix3d::scaling(2.0, {1, 1, 1}), {2, 2, 2}, {3, 3, 3}},
        {"scaling by axes", AcGeMatrix3d::scaling(AcGeScale3d(1, 2, 3)), {1, 1, 1}, {1, 2, 3}},
        {"mirroring in a plane",
         AcGeMatrix3d::mirroring(AcGePlane({1, 0, 0}, AcGeVector3d::kXAxis)),
         {3, 2, 1},
         {-1, 2, 1}},
        {"mirroring in a point",
         AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)),
         {2, 3, 4},
         {0, -1, -2}},
        {"projection",
         AcGeMatrix3d::projection(AcGePlane::kXYPlane, AcGeVector3d(1, 0, 1)),
         {1, 1, 2},
         {-1, 1, 0}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AcGePoint3d moved = c.matrix * c.from;
        EXPECT_TRUE(moved.isEqualTo(c.to)) << moved.x << " " << moved.y << " " << moved.z;
        // The projection flattens all heights onto one plane and has no inverse, so the way back
        // is tried only for the other rows.
        if (!c.matrix.isSingular()) {
            EXPECT_TRUE((c.matrix.inverse() * moved).isEqualTo(c.from));
        }
    }
}

TEST(Matrix3d, ProductsApplyTheRightFactorFirst) {
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0));
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
    // Turning first gives (0, 1, 0), then moving gives (10, 1, 0). With the factors swapped, the
    // point moves to (11, 0, 0) and then turns to (0, 11, 0).
    EXPECT_TRUE(((move * turn) * AcGePoint3d(1, 0, 0)).isEqualTo(AcGePoint3d(10, 1, 0)));
    EXPECT_TRUE(((turn * move) * AcGePoint3d(1, 0, 0)).isEqualTo(AcGePoint3d(0, 11, 0)));
    AcGeMatrix3d m = turn;
    // Both calls change m in place: preMultBy puts its argument on the left, so it acts last, and
    // postMultBy puts it on the right, so it acts first. That is why m is reset in between.
    m.preMultBy(move);
    EXPECT_TRUE(m.isEqualTo(move * turn));
    m = turn;
    m.postMultBy(move);
    EXPECT_TRUE(m.isEqualTo(turn * move));
}

TEST(Matrix3d, ACoordinateSystemComesBackAsItWasSetAndAlignsFrames) {
    const AcGePoint3d origin(1, 2, 3);
    const AcGeVector3d x = AcGeVector3d(1, 1, 0).normal();
    const AcGeVector3d y = AcGeVector3d(-1, 1, 0).normal();
    AcGeMatrix3d frame;
    frame.setCoordSystem(origin, x, y, AcGeVector3d::kZAxis);
    AcGePoint3d o;
    AcGeVector3d gx, gy, gz;
    frame.getCoordSystem(o, gx, gy, gz);
    EXPECT_TRUE(o.isEqualTo(origin));
    EXPECT_TRUE(gx.isEqualTo(x) && gy.isEqualTo(y) && gz.isEqualTo(AcGeVector3d::kZAxis));
    // The frame's matrix leads from its own coordinates to the world, so one unit along its first
    // axis lands at origin + x.
    EXPECT_TRUE((frame * AcGePoint3d(1, 0, 0)).isEqualTo(origin + x));
    // Aligning the frame with the world axes is the opposite way, from world to frame coordinates,
    // and so equals the frame's inverse.
    const AcGeMatrix3d align = AcGeMatrix3d::alignCoordSys(
        origin, x, y, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
        AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    EXPECT_TRUE((align * (origin + y * 2.0)).isEqualTo(AcGePoint3d(0, 2, 0)));
    EXPECT_TRUE(align.isEqualTo(frame.inverse()));
}

TEST(Matrix3d, SingularMatricesAreLeftAsTheyAreByInvert) {
    // A zero factor on z makes the determinant 0. The copy taken before invert() shows that the
    // call left the matrix untouched.
    AcGeMatrix3d flat = AcGeMatrix3d::scaling(AcGeScale3d(1, 1, 0));
    EXPECT_TRUE(flat.isSingular());
    const AcGeMatrix3d before = flat;
    flat.invert();
    EXPECT_TRUE(flat.isEqualTo(before));
    EXPECT_NEAR(AcGeMatrix3d::scaling(2.0).det(), 8.0, 1e-12);
}

TEST(Matrix3d, OrthogonalityAndScaleAreReported) {
    // The axis (1, 2, 3) is not of unit length, so this also holds rotation() to normalising it.
    EXPECT_TRUE(AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 2, 3)).isUniScaledOrtho());
    EXPECT_TRUE(AcGeMatrix3d::scaling(3.0).isUniScaledOrtho());
    // Unequal factors keep the axes perpendicular but not equally long, so only the weaker
    // isScaledOrtho holds.
    EXPECT_FALSE(AcGeMatrix3d::scaling(AcGeScale3d(1, 2, 1)).isUniScaledOrtho());
    EXPECT_TRUE(AcGeMatrix3d::scaling(AcGeScale3d(1, 2, 1)).isScaledOrtho());
    EXPECT_NEAR(
        (AcGeMatrix3d::rotation(1.0, AcGeVector3d::kYAxis) * AcGeMatrix3d::scaling(2.5)).scale(),
        2.5, 1e-12);
}

TEST(Matrix3d, ThePlaneToWorldFrameFollowsTheArbitraryAxisRule) {
    // When both x and y of the unit normal are below 1/64 in size, the X axis is world Y cross the
    // normal, otherwise world Z cross the normal. For (0, 0, -1) the first applies and gives (-1,
    // 0, 0).
    const struct {
        AcGeVector3d normal;
        AcGeVector3d x;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}},
        {{0, 0, -1}, {-1, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}},
        // The rule looks at the unit normal: 0.02 is past 1/64, 0.01 is not.
        {{0.02, 0.0, 1},
         AcGeVector3d::kZAxis.crossProduct(AcGeVector3d(0.02, 0.0, 1).normal()).normal()},
        {{0.01, 0.01, 1},
         AcGeVector3d::kYAxis.crossProduct(AcGeVector3d(0.01, 0.01, 1).normal()).normal()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_TRUE(AcGeArbitraryXAxis(c.normal).isEqualTo(c.x));
        const AcGeMatrix3d frame = AcGeMatrix3d::planeToWorld(c.normal);
        // Some normals in the table are longer than 1, while the frame's Z axis has unit length.
        EXPECT_TRUE((frame * AcGeVector3d::kZAxis).isEqualTo(c.normal.normal()));
        EXPECT_TRUE(
            (AcGeMatrix3d::worldToPlane(c.normal) * frame).isEqualTo(AcGeMatrix3d::kIdentity));
    }
}

TEST(Matrix2d, RotatesScalesMirrorsAndInverts) {
    // (2, 0) lies one unit to the right of the centre (1, 0), so a quarter turn puts it one unit
    // above, at (1, 1).
    const AcGeMatrix2d turn = AcGeMatrix2d::rotation(kPi / 2, AcGePoint2d(1, 0));
    EXPECT_TRUE((turn * AcGePoint2d(2, 0)).isEqualTo(AcGePoint2d(1, 1)));
    EXPECT_TRUE((turn.inverse() * AcGePoint2d(1, 1)).isEqualTo(AcGePoint2d(2, 0)));
    EXPECT_TRUE((AcGeMatrix2d::scaling(2.0, AcGePoint2d(1, 1)) * AcGePoint2d(2, 2))
                    .isEqualTo(AcGePoint2d(3, 3)));
    AcGeMatrix2d mirror;
    mirror.setToMirroring(AcGePoint2d(0, 1), AcGeVector2d::kXAxis);
    // The mirror line is y = 1, so a point two units above it goes two units below, to y = -1.
    EXPECT_TRUE((mirror * AcGePoint2d(3, 3)).isEqualTo(AcGePoint2d(3, -1)));
    // A vector has no position, so the centre of the turn does not matter to it.
    EXPECT_TRUE((turn * AcGeVector2d(1, 0)).isEqualTo(AcGeVector2d(0, 1)));
    AcGeMatrix2d frame;
    frame.setCoordSystem(AcGePoint2d(5, 5), AcGeVector2d(0, 1), AcGeVector2d(-1, 0));
    AcGePoint2d o;
    AcGeVector2d x, y;
    frame.getCoordSystem(o, x, y);
    EXPECT_TRUE(o.isEqualTo(AcGePoint2d(5, 5)) && x.isEqualTo(AcGeVector2d(0, 1)));
}

}  // namespace
