// Reflection in a 2D line: the matrix, points, vectors of entities and bounding blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/BoundBlock2d.h"
#include "geometry/curves/Line2d.h"

namespace kest::geometry {
namespace {

void expectNear(const CPoint2d& actual, const CPoint2d& expected) {
    // Reflection goes through divisions and products that round, so coordinates are compared
    // within 1e-12.
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

TEST(Mirror, PointsInVerticalAndSlantedLines) {
    // In the line x = 3 the x coordinate becomes 2 * 3 - 1 = 5.
    expectNear(CPoint2d(1, 5).mirror(CLine2d(CPoint2d(3, 0), CVector2d(0, 1))), CPoint2d(5, 5));
    expectNear(CPoint2d(1, 0).mirror(CLine2d(CPoint2d(0, 0), CVector2d(1, 1))), CPoint2d(0, 1));
    // A line off the origin, its vector not normalised.
    expectNear(CPoint2d(0, 0).mirror(CLine2d(CPoint2d(0, 2), CVector2d(4, 0))), CPoint2d(0, 4));
    // Relative to the line's point (1, 0) the offset is (2, 1); the diagonal swaps it to (1, 2),
    // which gives (2, 2).
    expectNear(CPoint2d(3, 1).mirror(CLine2d(CPoint2d(1, 0), CVector2d(1, 1))), CPoint2d(2, 2));
}

TEST(Mirror, MatrixIsAnInvolution) {
    const CMatrix2d m = CMatrix2d::mirroring(CLine2d(CPoint2d(2, -1), CVector2d(3, 2)));
    // Reflecting twice restores every point, so the product is the identity up to rounding. The
    // determinant of -1 shows that orientation is reversed and lengths are kept.
    EXPECT_TRUE((m * m).isEqualTo(CMatrix2d(), CTol()));
    EXPECT_NEAR(m.det(), -1.0, 1e-15);
    CMatrix2d set;
    set.setToMirroring(CLine2d(CPoint2d(2, -1), CVector2d(3, 2)));
    EXPECT_EQ(set, m);
}

TEST(Mirror, BoundBlockMirrorsItsBaseAndDirections) {
    CBoundBlock2d block(CPoint2d(1, 1), CVector2d(2, 0), CVector2d(0, 1));
    block.mirror(CLine2d(CPoint2d(0, 0), CVector2d(0, 1)));
    CPoint2d base;
    CVector2d dir1;
    CVector2d dir2;
    block.get(base, dir1, dir2);
    expectNear(base, CPoint2d(-1, 1));
    // Directions reflect as vectors: the one across the mirror line turns round, the one along it
    // stays.
    EXPECT_EQ(dir1, CVector2d(-2, 0));
    EXPECT_EQ(dir2, CVector2d(0, 1));
}

}  // namespace
}  // namespace kest::geometry
