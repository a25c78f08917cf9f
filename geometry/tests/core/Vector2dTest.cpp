/*
 * Pins down the numeric behaviour of 2D vectors: angles, normalising, tolerance tests and products
 * with matrices. Several tests exist in two forms, a plain one and one taking a tolerance and an
 * error flag, and the two can answer differently for zero vectors. Expected values that involve a
 * zero vector are conventions callers may meet, not geometric truths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Vector2d.h"

namespace kest::geometry {
namespace {

constexpr double pi = std::numbers::pi;

TEST(Vector2d, ConstantsAndIndexing) {
    EXPECT_EQ(CVector2d::kXAxis.x, 1.0);
    EXPECT_EQ(CVector2d::kYAxis.y, 1.0);
    EXPECT_EQ(CVector2d::kIdentity.lengthSqrd(), 0.0);
    CVector2d v(3, 4);
    // Indexing gives write access to the coordinate itself, so y changes too.
    v[1] = 9;
    EXPECT_EQ(v[0], 3.0);
    EXPECT_EQ(v.y, 9.0);
}

TEST(Vector2d, NegationFlipsTheSignOfZero) {
    CVector2d v(0.0, 2.0);
    v.negate();
    // -0.0 == 0.0 holds, so only signbit can tell the two apart. After negate() x is -0.0, and the
    // unary minus below turns it back into +0.0.
    EXPECT_TRUE(std::signbit(v.x));
    EXPECT_EQ(v.y, -2.0);
    EXPECT_FALSE(std::signbit((-v).x));
}

TEST(Vector2d, DirectionAngles) {
    // Angles run counterclockwise from the x axis over a full turn, so (1, -1) gives 1.75 pi
    // rather than -pi / 4. The zero vector has no direction and reports the same 1.5 pi as (0,
    // -1).
    const struct {
        CVector2d v;
        double angle;
    } cases[] = {
        {{0, 0}, 1.5 * pi}, {{0, -1}, 1.5 * pi}, {{1, 0}, 0.0},        {{-1, 0}, pi},
        {{0, 1}, pi / 2},   {{1, 1}, pi / 4},    {{1, -1}, 1.75 * pi},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.v.angle(), c.angle) << c.v.x << "," << c.v.y;
    // A tiny negative y lands at (or just below) a full turn, not at 0.
    EXPECT_NEAR(CVector2d(1, -1e-300).angle(), 2 * pi, 1e-15);
}

TEST(Vector2d, AnglesBetweenVectors) {
    // With a zero operand the result depends on the other vector: (-1, -2) gives pi but (-1, 2)
    // gives 0. Lengths do not matter otherwise, as (2, 2) against (1, 1) shows.
    const struct {
        CVector2d a, b;
        double angle;
    } cases[] = {
        {{0, 0}, {-1, -2}, pi},   {{0, 0}, {-1, 2}, 0.0}, {{-1, -2}, {0, 0}, pi},
        {{1, 0}, {0, 5}, pi / 2}, {{1, 0}, {-3, 0}, pi},  {{2, 2}, {1, 1}, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.a.angleTo(c.b), c.angle) << c.a.x << "," << c.a.y;
    }
}

TEST(Vector2d, NormalisingShortVectorsLeavesThemAlone) {
    KeGe::ErrorCondition flag = KeGe::kOk;
    CVector2d tiny(1e-10, 0);
    // The length 1e-10 is below the 1e-9 tolerance, so the vector is kept and the flag is the sole
    // sign that nothing was scaled.
    tiny.normalize(CContext::gTol, flag);
    EXPECT_EQ(tiny.x, 1e-10);
    EXPECT_EQ(flag, KeGe::kThisZeroLength);
    CVector2d v(3, 4);
    // The flag still holds kThisZeroLength here, so a successful call has to write kOk itself.
    v.normalize(CContext::gTol, flag);
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_EQ(flag, KeGe::kOk);
    EXPECT_TRUE(v.isUnitLength());
    EXPECT_EQ(CVector2d(1e-10, 0).normal().x, 1e-10);
}

TEST(Vector2d, ZeroLengthIsStrictlyBelowTheTolerance) {
    EXPECT_TRUE(CVector2d(9e-10, 0).isZeroLength());
    EXPECT_FALSE(CVector2d(1e-9, 0).isZeroLength());
}

TEST(Vector2d, PerpendicularUsesTheRawDotProduct) {
    // The operands are not normalised first: 1000 * 1e-11 = 1e-8 exceeds the tolerance, while 1 *
    // 1e-11 stays below it, although the directions are the same.
    EXPECT_FALSE(CVector2d(1000, 0).isPerpendicularTo(CVector2d(1e-11, 1)));
    EXPECT_TRUE(CVector2d(1, 0).isPerpendicularTo(CVector2d(1e-11, 1)));
    // Seeded with an error on purpose: the call answers true for a zero vector, yet the flag
    // neither becomes kOk nor names the receiver.
    KeGe::ErrorCondition flag = KeGe::kArgZeroLength;
    EXPECT_TRUE(CVector2d(0, 0).isPerpendicularTo(CVector2d(1, 0), CContext::gTol, flag));
    EXPECT_EQ(flag, KeGe::kArgZeroLength);
}

TEST(Vector2d, ParallelAndCodirectional) {
    // Codirectional does not imply parallel: for (1, 0) and (1, 1e-6) the sine is about 1e-6,
    // above the tolerance, while the cosine falls short of 1 by only about 5e-13. Two zero vectors
    // pass both tests, but a zero against a non-zero vector passes neither.
    const struct {
        CVector2d a, b;
        bool parallel, codirectional;
    } cases[] = {
        {{1, 0}, {-3, 0}, true, false},   {{1, 0}, {3, 0}, true, true},
        {{0, 0}, {0, 0}, true, true},     {{1, 0}, {0, 0}, false, false},
        {{1, 0}, {1, 1e-6}, false, true}, {{1, 1}, {1, -1}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.isParallelTo(c.b), c.parallel) << c.a.x << "," << c.a.y;
        EXPECT_EQ(c.a.isCodirectionalTo(c.b), c.codirectional) << c.a.x << "," << c.a.y;
    }
}

TEST(Vector2d, ErrorConditionsReportWhichOperandIsZero) {
    KeGe::ErrorCondition flag = KeGe::kOk;
    // With a flag, two zero vectors are not parallel, unlike in the plain form. The receiver is
    // reported first when both are zero.
    EXPECT_FALSE(CVector2d(0, 0).isParallelTo(CVector2d(0, 0), CContext::gTol, flag));
    EXPECT_EQ(flag, KeGe::kThisZeroLength);
    EXPECT_FALSE(CVector2d(1, 0).isParallelTo(CVector2d(0, 0), CContext::gTol, flag));
    EXPECT_EQ(flag, KeGe::kArgZeroLength);
    EXPECT_TRUE(CVector2d(1, 0).isParallelTo(CVector2d(-2, 0), CContext::gTol, flag));
    EXPECT_EQ(flag, KeGe::kOk);
    EXPECT_FALSE(CVector2d(0, 0).isCodirectionalTo(CVector2d(1, 0), CContext::gTol, flag));
    EXPECT_EQ(flag, KeGe::kThisZeroLength);
    EXPECT_FALSE(CVector2d(1, 0).isCodirectionalTo(CVector2d(0, 0), CContext::gTol, flag));
    EXPECT_EQ(flag, KeGe::kArgZeroLength);
}

TEST(Vector2d, RotationMirrorAndPerpendicular) {
    const CVector2d turned = CVector2d(1, 0).rotateBy(pi / 2);
    EXPECT_NEAR(turned.x, 0.0, 1e-15);
    EXPECT_NEAR(turned.y, 1.0, 1e-15);
    // In 2D the argument of mirror() is the direction of the mirror line. Reflecting (1, 0) across
    // the 45 degree line gives (0, 1).
    const CVector2d u = CVector2d(1, 1).normal();
    const CVector2d mirrored = CVector2d(1, 0).mirror(u);
    EXPECT_NEAR(mirrored.x, 0.0, 1e-15);
    EXPECT_NEAR(mirrored.y, 1.0, 1e-15);
    EXPECT_EQ(CVector2d(2, 3).perpVector().x, -3.0);
}

// setToProduct() and operator* treat the vector like a point, (1, 0) + (5, 5) = (6, 5), whereas
// transformBy() ignores the translation. The calls are therefore not interchangeable.
TEST(Vector2d, MatrixProductTranslatesButTransformDoesNot) {
    const CMatrix2d shift = CMatrix2d::translation(CVector2d(5, 5));
    CVector2d product;
    product.setToProduct(shift, CVector2d(1, 0));
    EXPECT_EQ(product, CVector2d(6, 5));
    EXPECT_EQ(shift * CVector2d(1, 0), CVector2d(6, 5));
    EXPECT_EQ(CVector2d(1, 0).transformBy(shift), CVector2d(1, 0));
}

TEST(Vector2d, ConvertsToItsTranslation) {
    // A matrix built from a vector is the translation by it, so the origin lands on (3, 4).
    const CMatrix2d m(CVector2d(3, 4));
    EXPECT_EQ(m * CPoint2d(0, 0), CPoint2d(3, 4));
}

}  // namespace
}  // namespace kest::geometry
