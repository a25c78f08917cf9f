/*
 * Pins down the edge cases of 3D vectors: normalising, tolerance tests, angles, projections and
 * rotations. Related calls follow different rules, so one cannot stand in for another: normalize()
 * scales vectors that normal() leaves alone, and operator* applies a translation that
 * setToProduct() drops. Whole vectors are compared with the tolerant ==, so tiny values are
 * checked through a single coordinate or the squared length instead.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

#include "geometry/core/Matrix3d.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {
namespace {

constexpr double pi = std::numbers::pi;

TEST(Vector3d, NormalisingScalesAnythingLongerThanTheReciprocalOfTheLargestDouble) {
    // The length 1e-10 is below the 1e-9 tolerance, yet the vector is scaled to unit length.
    EXPECT_EQ(CVector3d(1e-10, 0, 0).normalize(), CVector3d(1, 0, 0));
    // The square, 1e-300, is still a normal double, so the length does not underflow to zero.
    EXPECT_EQ(CVector3d(0, 1e-150, 0).normalize(), CVector3d(0, 1, 0));
    KeGe::ErrorCondition flag = KeGe::kOk;
    CVector3d zero;
    zero.normalize(CContext::gTol, flag);
    EXPECT_EQ(flag, KeGe::kThisZeroLength);
    EXPECT_EQ(zero.lengthSqrd(), 0.0);
    // normal() keeps the tolerance rule: a short vector comes back unchanged.
    EXPECT_EQ(CVector3d(1e-10, 0, 0).normal().x, 1e-10);
}

TEST(Vector3d, UnitAndZeroTests) {
    EXPECT_TRUE(CVector3d(0, 0, 1).isUnitLength());
    EXPECT_FALSE(CVector3d(0, 0, 2).isUnitLength());
    EXPECT_FALSE(CVector3d(1e-10, 0, 0).isUnitLength());
    // isZeroVec() looks at each coordinate, and 9e-10 is below 1e-9. isZeroLength() looks at the
    // length, here 9e-10 * sqrt(3), about 1.56e-9.
    EXPECT_TRUE(CVector3d(9e-10, -9e-10, 9e-10).isZeroVec());
    EXPECT_FALSE(CVector3d(9e-10, -9e-10, 9e-10).isZeroLength());
}

TEST(Vector3d, ParallelCodirectionalPerpendicular) {
    // Two zero vectors pass all three tests, but a zero vector against (1, 0, 0) is perpendicular
    // only. Opposite vectors are parallel without being codirectional.
    const struct {
        CVector3d a, b;
        bool parallel, codirectional, perpendicular;
    } cases[] = {
        {{1, 0, 0}, {0, -1, 0}, false, false, true},  {{1, 2, 3}, {-2, -4, -6}, true, false, false},
        {{1, -1, 0}, {-1, 1, 0}, true, false, false}, {{2, 0, 0}, {5, 0, 0}, true, true, false},
        {{0, 0, 0}, {0, 0, 0}, true, true, true},     {{0, 0, 0}, {1, 0, 0}, false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.isParallelTo(c.b), c.parallel) << c.a.x << c.a.y << c.a.z;
        EXPECT_EQ(c.a.isCodirectionalTo(c.b), c.codirectional) << c.a.x << c.a.y << c.a.z;
        EXPECT_EQ(c.a.isPerpendicularTo(c.b), c.perpendicular) << c.a.x << c.a.y << c.a.z;
    }
}

TEST(Vector3d, CodirectionalTestIsAbsoluteSoItTightensWithLength) {
    // Both pairs enclose the same angle of about 1e-5. The product of the lengths exceeds the dot
    // product by about 5e-13 in the first pair and about 5e-5 in the second, so only the short
    // pair falls within an absolute tolerance.
    const CVector3d slightlyOff(1, 1e-5, 0);
    EXPECT_TRUE(CVector3d(1, 0, 0).isCodirectionalTo(slightlyOff * 1e-2));
    EXPECT_FALSE(CVector3d(1e3, 0, 0).isCodirectionalTo(slightlyOff * 1e3));
}

TEST(Vector3d, PerpendicularVectors) {
    // The results have unit length: (0, 3, 4) agrees with (-y, x, 0) / 3 = (-1, 0, 0). On the z
    // axis that formula would give a zero vector, so there the answer lies along x with the sign
    // of z.
    const struct {
        CVector3d v, perp;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}},
        {{0, 0, -2}, {-1, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}},
        {{0, 3, 4}, {-1, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.perpVector(), c.perp) << c.v.x << c.v.y << c.v.z;
}

TEST(Vector3d, LargestElementPrefersTheLowerIndex) {
    // Sizes are compared by absolute value and the first of equals wins, so a zero vector gives
    // index 0.
    EXPECT_EQ(CVector3d(-5, 5, 1).largestElement(), 0);
    EXPECT_EQ(CVector3d(1, -7, 7).largestElement(), 1);
    EXPECT_EQ(CVector3d(0, 0, 0).largestElement(), 0);
    EXPECT_EQ(CVector3d(0, 0, -1).largestElement(), 2);
}

TEST(Vector3d, Angles) {
    EXPECT_DOUBLE_EQ(CVector3d(1, 0, 0).angleTo(CVector3d(0, 1, 0)), pi / 2);
    // A zero vector has no angle; the result is 0 or pi depending on the other operand.
    EXPECT_EQ(CVector3d(0, 0, 0).angleTo(CVector3d(-1, -1, -1)), pi);
    EXPECT_EQ(CVector3d(0, 0, 0).angleTo(CVector3d(-1, -1, 0)), 0.0);
    EXPECT_EQ(CVector3d(2, 0, 0).angleTo(CVector3d(5, 0, 0)), 0.0);
    // With a reference axis the angle is counted counterclockwise about it over a full turn, so -y
    // lies at 1.5 pi from x. Without one, the same pair would be pi / 2 apart.
    EXPECT_DOUBLE_EQ(CVector3d(1, 0, 0).angleTo(CVector3d(0, 1, 0), CVector3d::kZAxis), pi / 2);
    EXPECT_DOUBLE_EQ(CVector3d(1, 0, 0).angleTo(CVector3d(0, -1, 0), CVector3d::kZAxis), 1.5 * pi);
}

TEST(Vector3d, Projections) {
    // The normal need not have unit length: only the part along it, z = 5, is removed.
    EXPECT_EQ(CVector3d(3, 4, 5).orthoProject(CVector3d(0, 0, 2)), CVector3d(3, 4, 0));
    KeGe::ErrorCondition flag = KeGe::kOk;
    EXPECT_EQ(CVector3d(3, 4, 5).orthoProject(CVector3d(0, 0, 0), CContext::gTol, flag),
              CVector3d(3, 4, 5));
    EXPECT_EQ(flag, KeGe::kArgZeroLength);

    // Clears the kArgZeroLength left by the call above. The projection then subtracts 2 * (1, 0,
    // 1) from (0, 0, 2).
    flag = KeGe::kOk;
    // Along (1, 0, 1) onto the XY plane.
    EXPECT_EQ(
        CVector3d(0, 0, 2).project(CVector3d::kZAxis, CVector3d(1, 0, 1), CContext::gTol, flag),
        CVector3d(-2, 0, 0));
    EXPECT_EQ(flag, KeGe::kOk);
    // A direction lying in the plane cannot project.
    EXPECT_EQ(
        CVector3d(1, 2, 3).project(CVector3d::kZAxis, CVector3d(1, 1, 0), CContext::gTol, flag),
        CVector3d(1, 2, 3));
    // The same code as for a zero normal is used here, although neither argument has zero length.
    EXPECT_EQ(flag, KeGe::kArgZeroLength);
}

// In the axis-angle formula the terms containing the axis vanish, leaving v * cos(angle): 2 *
// cos(pi / 3) = 1.
TEST(Vector3d, RotationAboutAZeroAxisScalesByTheCosine) {
    const CVector3d v = CVector3d(2, 0, 0).rotateBy(pi / 3, CVector3d::kIdentity);
    EXPECT_NEAR(v.x, 1.0, 1e-15);
}

TEST(Vector3d, MirrorAndMatrixProducts) {
    // In 3D the argument of mirror() is the normal of the mirror plane, so z changes sign; the 2D
    // call takes the mirror line instead.
    EXPECT_EQ(CVector3d(1, 2, 3).mirror(CVector3d::kZAxis), CVector3d(1, 2, -3));
    const CMatrix3d shift = CMatrix3d::translation(CVector3d(5, 5, 5));
    EXPECT_EQ(CVector3d(1, 0, 0).transformBy(shift), CVector3d(1, 0, 0));
    // Unlike its 2D counterpart, setToProduct() leaves the translation out here; only operator*
    // adds it.
    EXPECT_EQ(CVector3d().setToProduct(shift, CVector3d(1, 0, 0)), CVector3d(1, 0, 0));
    EXPECT_EQ(shift * CVector3d(1, 0, 0), CVector3d(6, 5, 5));
    EXPECT_EQ(static_cast<CMatrix3d>(CVector3d(1, 2, 3)).translation(), CVector3d(1, 2, 3));
}

TEST(Vector3d, RotateToGivesNoRotationForOppositeVectors) {
    // Opposite vectors have a zero cross product and so no unique rotation axis. The result is the
    // default matrix, which does not carry one vector onto the other, so callers must handle this
    // case themselves.
    EXPECT_EQ(CVector3d(1, 0, 0).rotateTo(CVector3d(-1, 0, 0)), CMatrix3d());
    EXPECT_EQ(CVector3d(0, 0, 0).rotateTo(CVector3d(0, 0, 0)), CMatrix3d());
    const CMatrix3d quarter = CVector3d(1, 0, 0).rotateTo(CVector3d(0, 1, 0));
    EXPECT_EQ(CVector3d(1, 0, 0).transformBy(quarter), CVector3d(0, 1, 0));
}

}  // namespace
}  // namespace kest::geometry
