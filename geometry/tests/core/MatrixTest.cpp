/*
 * Checks CMatrix2d and CMatrix3d on small cases whose results can be worked out by hand. Matrices
 * act on column points, with the axes in the leading columns and the origin or translation in the
 * last one. The tests cover the builders, the round trip through a coordinate system, the measures
 * of the linear part, and what singular or non-conformal input gives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Matrix3d.h"

namespace kest::geometry {
namespace {

constexpr double pi = std::numbers::pi;

// Fills the matrix row by row from the identity, so a list shorter than nine leaves the remaining
// entries as they were. A longer list would index past the last row.
CMatrix2d rows2d(std::initializer_list<double> entries) {
    CMatrix2d m;
    unsigned i = 0;
    for (double e : entries) {
        m(i / 3, i % 3) = e;
        ++i;
    }
    return m;
}

TEST(Matrix2d, DefaultIsTheIdentity) {
    EXPECT_EQ(CMatrix2d(), CMatrix2d::kIdentity);
    EXPECT_EQ(CMatrix2d::kIdentity(2, 2), 1.0);
    EXPECT_EQ(CMatrix2d::kIdentity(0, 1), 0.0);
}

TEST(Matrix2d, EqualityIsInclusiveAtTheTolerance) {
    CTol tol;
    // 0.5 is exactly representable in binary, so the first comparison sits precisely on the limit
    // and the second just beyond it.
    tol.setEqualPoint(0.5);
    CMatrix2d m;
    m(0, 2) = 0.5;
    EXPECT_TRUE(m.isEqualTo(CMatrix2d(), tol));
    m(0, 2) = 0.5000001;
    EXPECT_FALSE(m.isEqualTo(CMatrix2d(), tol));
}

TEST(Matrix2d, Builders) {
    // Relative to the centre (1, 1) the point is (1, 0). A quarter turn makes it (0, 1), and
    // adding the centre gives (1, 2).
    EXPECT_EQ(CMatrix2d::rotation(pi / 2, CPoint2d(1, 1)) * CPoint2d(2, 1), CPoint2d(1, 2));
    // Mirroring in a point gives twice the centre minus the point, here (2, 4).
    EXPECT_EQ(CMatrix2d::mirroring(CPoint2d(1, 2)) * CPoint2d(0, 0), CPoint2d(2, 4));
    EXPECT_EQ(CMatrix2d::scaling(2, CPoint2d(1, 1)) * CPoint2d(2, 2), CPoint2d(3, 3));
    CMatrix2d m;
    m.setTranslation(CVector2d(7, 8));
    EXPECT_EQ(m.translation(), CVector2d(7, 8));
    EXPECT_EQ(m(0, 0), 1.0);
}

TEST(Matrix2d, CoordinateSystemRoundTrip) {
    CMatrix2d m;
    m.setCoordSystem(CPoint2d(5, 6), CVector2d(0, 2), CVector2d(-3, 0));
    // The axes are used with their own lengths: (5, 6) + (0, 2) + (-3, 0) = (2, 8).
    EXPECT_EQ(m * CPoint2d(1, 1), CPoint2d(2, 8));
    CPoint2d origin;
    CVector2d x;
    CVector2d y;
    m.getCoordSystem(origin, x, y);
    EXPECT_EQ(origin, CPoint2d(5, 6));
    EXPECT_EQ(x, CVector2d(0, 2));
    EXPECT_EQ(y, CVector2d(-3, 0));
}

TEST(Matrix2d, AlignmentIgnoresTheYAxes) {
    const CMatrix2d m = CMatrix2d::alignCoordSys(CPoint2d(0, 0), CVector2d(1, 0), CVector2d(0, 1),
                                                 CPoint2d(10, 0), CVector2d(0, 1), CVector2d(1, 0));
    // One step along the source x axis becomes one step along the target x axis (0, 1) from the
    // target origin (10, 0).
    EXPECT_EQ(m * CPoint2d(1, 0), CPoint2d(10, 1));
    EXPECT_EQ(m * CPoint2d(0, 0), CPoint2d(10, 0));
}

TEST(Matrix2d, MeasuresOfTheLinearPart) {
    const CMatrix2d m = rows2d({2, 1, 9, 4, 3, 9, 0, 0, 1});
    // The determinant covers the upper left 2 by 2 block: 2 * 3 - 1 * 4 = 2. The translation
    // entries 9 do not enter.
    EXPECT_EQ(m.det(), 2.0);
    // This is the length of the first row (2, 1); the first column (2, 4) would give the square
    // root of 20.
    EXPECT_DOUBLE_EQ(m.scale(), std::sqrt(5.0));
    // Without row 0 and column 1 the minor is 4 * 1 - 9 * 0 = 4, and the odd position turns the
    // sign.
    EXPECT_EQ(m.cofactor(0, 1), -4.0);
    EXPECT_EQ(m.cofactor(2, 2), 2.0);
    EXPECT_FALSE(m.isScaledOrtho());
    EXPECT_TRUE(CMatrix2d::rotation(0.3).isScaledOrtho());
}

TEST(Matrix2d, SingularMatricesInvertToNonFiniteEntries) {
    // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0. inverse() gives
    // no error for this; callers have to ask isSingular() first.
    const CMatrix2d singular = rows2d({1, 2, 0, 2, 4, 0, 0, 0, 1});
    EXPECT_TRUE(singular.isSingular());
    EXPECT_FALSE(std::isfinite(singular.inverse()(0, 0)));
    EXPECT_FALSE(CMatrix2d::rotation(1.0).isSingular());
    // A linear part of zeros is singular whatever the translation holds.
    EXPECT_TRUE(rows2d({0, 0, 5, 0, 0, 5, 0, 0, 1}).isSingular());
}

TEST(Matrix2d, ConformalMatricesGiveScaleAngleAndMirroring) {
    double scale = 0;
    double angle = 0;
    // The outputs start with values that the first call must replace, which shows that a
    // successful call writes them.
    bool mirrored = true;
    CVector2d reflex(9, 9);
    const CMatrix2d turned = CMatrix2d::rotation(pi / 6) * CMatrix2d::scaling(3);
    ASSERT_TRUE(turned.isConformal(scale, angle, mirrored, reflex));
    EXPECT_DOUBLE_EQ(scale, 3.0);
    EXPECT_NEAR(angle, pi / 6, 1e-12);
    EXPECT_FALSE(mirrored);
    EXPECT_EQ(reflex, CVector2d::kIdentity);

    // This matrix swaps x and y and doubles them. Its determinant is -4, hence mirrored, and the x
    // axis goes to (0, 2), which gives scale 2 and angle pi / 2.
    ASSERT_TRUE(rows2d({0, 2, 0, 2, 0, 0, 0, 0, 1}).isConformal(scale, angle, mirrored, reflex));
    EXPECT_DOUBLE_EQ(scale, 2.0);
    EXPECT_DOUBLE_EQ(angle, pi / 2);
    EXPECT_TRUE(mirrored);
    EXPECT_EQ(reflex, CVector2d::kXAxis);

    // A shear is not conformal. The marker -1 shows that a refused matrix leaves the scale output
    // alone.
    scale = -1;
    EXPECT_FALSE(rows2d({1, 1, 0, 0, 1, 0, 0, 0, 1}).isConformal(scale, angle, mirrored, reflex));
    EXPECT_EQ(scale, -1.0);
}

TEST(Matrix2d, TransposeTouchesEveryEntry) {
    const CMatrix2d m = rows2d({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(m.transpose()(0, 2), 7.0);
    EXPECT_EQ(m.transpose()(2, 0), 3.0);
    CMatrix2d t = m;
    EXPECT_EQ(t.transposeIt().transposeIt(), m);
}

TEST(Matrix3d, DefaultIsTheIdentity) {
    const CMatrix3d m;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) EXPECT_EQ(m(r, c), r == c ? 1.0 : 0.0);
    }
}

TEST(Matrix3d, MeasuresOfTheLinearPart) {
    CMatrix3d m;
    // The columns have lengths 2, 3 and 4, so the determinant is 2 * 3 * -4 = -24 and the scale is
    // the longest, 4. They are perpendicular, which makes the matrix scaled-orthogonal, but their
    // unequal lengths rule out a uniform scale.
    m.setCoordSystem(CPoint3d(1, 2, 3), CVector3d(2, 0, 0), CVector3d(0, 3, 0),
                     CVector3d(0, 0, -4));
    EXPECT_EQ(m.det(), -24.0);
    EXPECT_EQ(m.scale(), 4.0);
    EXPECT_EQ(m.norm(), 4.0);
    EXPECT_TRUE(m.isScaledOrtho());
    EXPECT_FALSE(m.isUniScaledOrtho());
    EXPECT_TRUE(CMatrix3d::scaling(2.5).isUniScaledOrtho());
    // The minor includes the translation column: without row 3 and column 0 it is 1, and the odd
    // position makes it -1.
    EXPECT_EQ(CMatrix3d::translation(CVector3d(1, 1, 1)).cofactor(3, 0), -1.0);
    CMatrix3d zero;
    zero(0, 0) = zero(1, 1) = zero(2, 2) = 0.0;
    // For a zero linear part norm() gives the smallest positive normal double instead of 0,
    // whereas scale() does give 0.
    EXPECT_EQ(zero.norm(), 2.2250738585072014e-308);
    EXPECT_EQ(zero.scale(), 0.0);
}

TEST(Matrix3d, SingularWhenAllColumnsAreParallel) {
    CMatrix3d m;
    m.setCoordSystem(CPoint3d(), CVector3d(1, 0, 0), CVector3d(2, 0, 0), CVector3d(0, 0, 1));
    // Two parallel columns are not enough, although they already make the determinant zero.
    // isSingular() is thus a narrower test than det() == 0.
    EXPECT_FALSE(m.isSingular());
    m.setCoordSystem(CPoint3d(), CVector3d(1, 0, 0), CVector3d(2, 0, 0), CVector3d(-3, 0, 0));
    EXPECT_TRUE(m.isSingular());
    m.setCoordSystem(CPoint3d(), CVector3d(), CVector3d(), CVector3d());
    EXPECT_TRUE(m.isSingular());
}

TEST(Matrix3d, Builders) {
    EXPECT_EQ(CMatrix3d::mirroring(CPoint3d(1, 2, 3)).translation(), CVector3d(2, 4, 6));
    EXPECT_EQ(CPoint3d(0, 0, 0).transformBy(CMatrix3d::mirroring(CPoint3d(1, 2, 3))),
              CPoint3d(2, 4, 6));
    EXPECT_EQ(CPoint3d(3, 3, 3).transformBy(CMatrix3d::scaling(2, CPoint3d(1, 1, 1))),
              CPoint3d(5, 5, 5));
    // The axis has length 3, which must not scale the result. About (1, 1, 0) the point (2, 1, 4)
    // has offset (1, 0), which turns into (0, 1), and z stays 4.
    const CMatrix3d turn = CMatrix3d::rotation(pi / 2, CVector3d(0, 0, 3), CPoint3d(1, 1, 0));
    EXPECT_EQ(CPoint3d(2, 1, 4).transformBy(turn), CPoint3d(1, 2, 4));
    CPoint3d origin;
    CVector3d x;
    CVector3d y;
    CVector3d z;
    turn.getCoordSystem(origin, x, y, z);
    EXPECT_EQ(x, CVector3d(0, 1, 0));
    // The last column is the image of the zero point: its offset (-1, -1) turns into (1, -1), and
    // adding the centre gives (2, 0, 0).
    EXPECT_EQ(origin, CPoint3d(2, 0, 0));
}

}  // namespace
}  // namespace kest::geometry
