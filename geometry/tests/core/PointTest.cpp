/*
 * Checks the 2D and 3D points: arithmetic, classification against a directed segment, ordering,
 * and transformations that modify the point and return it. The 3D point, its vector form and its
 * 2D view share one storage, so a write through one is seen by the others. The expected values are
 * small enough to follow by hand.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"

namespace kest::geometry {
namespace {

constexpr double pi = std::numbers::pi;

TEST(Point2d, ClassifyAgainstADirectedSegment) {
    // The direction runs from a to b. A point off the line is left or right of it; a point on the
    // line is placed along it, from behind a to beyond b.
    const struct {
        CPoint2d p, a, b;
        KeGe::KeGeClassifySide side;
    } cases[] = {
        {{0.5, 1}, {0, 0}, {1, 0}, KeGe::kLeft},
        {{0.5, -1}, {0, 0}, {1, 0}, KeGe::kRight},
        {{2, 0}, {0, 0}, {1, 0}, KeGe::kBeyond},
        {{-1, 0}, {0, 0}, {1, 0}, KeGe::kBehind},
        {{0.5, 0}, {0, 0}, {1, 0}, KeGe::kBetween},
        {{1, 0}, {0, 0}, {1, 0}, KeGe::kAtEnd},
        // The origin's relative tolerance is zero: the bands around the start are empty.
        {{0, 0}, {0, 0}, {1, 0}, KeGe::kBetween},
        {{1, 1}, {1, 1}, {2, 1}, KeGe::kAtStart},
        // Collinearity is judged relative to the point's size.
        {{1e6, 1e-12}, {0, 0}, {2e6, 0}, KeGe::kBetween},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.p.classify(c.a, c.b), c.side) << c.p.x << "," << c.p.y;
    }
}

TEST(Point2d, DistancesAndArithmetic) {
    EXPECT_EQ(CPoint2d(0, 0).distanceTo(CPoint2d(3, 4)), 5.0);
    // distanceTo0 leaves out the square root: 9 + 16 = 25.
    EXPECT_EQ(CPoint2d(0, 0).distanceTo0(CPoint2d(3, 4)), 25.0);
    EXPECT_EQ(CPoint2d(1, 2) - CPoint2d(0, 1), CVector2d(1, 1));
    EXPECT_EQ(CPoint2d(1, 2) * 2.0, CPoint2d(2, 4));
    EXPECT_EQ(CPoint2d().setToSum(CPoint2d(1, 1), CVector2d(2, 3)), CPoint2d(3, 4));
}

TEST(Point2d, Transformations) {
    EXPECT_EQ(CPoint2d(2, 1).rotateBy(pi / 2, CPoint2d(1, 1)), CPoint2d(1, 2));
    // The offset (2, 0) from the centre doubles to (4, 0), giving (5, 1).
    EXPECT_EQ(CPoint2d(3, 1).scaleBy(2, CPoint2d(1, 1)), CPoint2d(5, 1));
    EXPECT_EQ(CPoint2d(0, 0).transformBy(CMatrix2d::mirroring(CPoint2d(1, 2))), CPoint2d(2, 4));
}

TEST(Point3d, OrderTiesXAndYWithinTheTolerance) {
    // The x values differ by 1e-10, which is within the tolerance, so x and y tie and z decides.
    // The swapped pair below is false even though its right side has the smaller x.
    EXPECT_TRUE(CPoint3d(0, 0, 5) < CPoint3d(1e-10, 0, 6));
    EXPECT_FALSE(CPoint3d(1e-10, 0, 6) < CPoint3d(0, 0, 5));
    // y decides before z is looked at, so the larger z on the left does not matter.
    EXPECT_TRUE(CPoint3d(0, 1, 9) < CPoint3d(0, 2, 0));
    EXPECT_TRUE(CPoint3d(-1, 9, 9) < CPoint3d(0, 0, 0));
    // z is compared exactly.
    EXPECT_TRUE(CPoint3d(0, 0, 0) < CPoint3d(0, 0, 1e-12));
}

TEST(Point3d, ViewsShareTheStorage) {
    CPoint3d p(1, 2, 3);
    // The view is a reference into p, not a copy, so the assignment reaches p.x. It must not be
    // used after p is gone.
    p.convert2dXY().x = 10;
    EXPECT_EQ(p.x, 10.0);
    p.asVector().z = 30;
    EXPECT_EQ(p.z, 30.0);
    CVector3d v(4, 5, 6);
    v.asPoint().y = 50;
    EXPECT_EQ(v.y, 50.0);
    // Equal addresses prove the sharing directly, for a coordinate that was not written.
    EXPECT_EQ(&p.convert2dXY().y, &p.y);
    EXPECT_EQ(p[2], 30.0);
}

TEST(Point3d, Transformations) {
    const CMatrix3d m = CMatrix3d::translation(CVector3d(1, 2, 3));
    EXPECT_EQ(CPoint3d(1, 1, 1).transformBy(m), CPoint3d(2, 3, 4));
    EXPECT_EQ(CPoint3d(2, 0, 0).scaleBy(3, CPoint3d(1, 0, 0)), CPoint3d(4, 0, 0));
    // The axis has length 7, but only its direction counts. The offset (1, 0) turns into (0, 1),
    // and z keeps its 5.
    EXPECT_EQ(CPoint3d(2, 0, 5).rotateBy(pi / 2, CVector3d(0, 0, 7), CPoint3d(1, 0, 0)),
              CPoint3d(1, 1, 5));
    // The last row is ignored: no perspective division.
    CMatrix3d perspective;
    // A homogeneous divide would use 2 * 1 + 1 = 3 and shrink the point to a third; the expected
    // point is unchanged.
    perspective(3, 0) = 2.0;
    EXPECT_EQ(CPoint3d(1, 1, 1).transformBy(perspective), CPoint3d(1, 1, 1));
}

}  // namespace
}  // namespace kest::geometry
