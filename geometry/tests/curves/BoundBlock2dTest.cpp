/*
 * Exercises the 2D bounding block, a parallelogram held as a base point and two direction vectors,
 * together with a state that says whether it is a box. The tests build a block, change it and read
 * the stored parts back through parts(). Blocks built from two points are boxes along the axes,
 * while those built from vectors may be slanted until extend() or setToBox() straightens them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/BoundBlock2d.h"

namespace kest::geometry {
namespace {

struct Block {
    CPoint2d base;
    CVector2d dir1, dir2;
};

// Gathers the three outputs of get(), so a test can look at a single part in one expression.
Block parts(const CBoundBlock2d& block) {
    Block b;
    block.get(b.base, b.dir1, b.dir2);
    return b;
}

TEST(BoundBlock2d, DefaultIsAllZero) {
    const Block b = parts(CBoundBlock2d());
    EXPECT_EQ(b.base, CPoint2d(0, 0));
    EXPECT_EQ(b.dir1, CVector2d(0, 0));
    EXPECT_EQ(b.dir2, CVector2d(0, 0));
    EXPECT_EQ(CBoundBlock2d().type(), KeGe::kBoundBlock2d);
}

TEST(BoundBlock2d, TwoPointsGiveTheAxisAlignedBox) {
    // The corners may come in any order: the smaller coordinates become the base (1, 2) and the
    // differences 3 - 1 and 5 - 2 the directions.
    const CBoundBlock2d block(CPoint2d(3, 5), CPoint2d(1, 2));
    const Block b = parts(block);
    EXPECT_EQ(b.base, CPoint2d(1, 2));
    EXPECT_EQ(b.dir1, CVector2d(2, 0));
    EXPECT_EQ(b.dir2, CVector2d(0, 3));
    CPoint2d minPoint;
    CPoint2d maxPoint;
    block.getMinMaxPoints(minPoint, maxPoint);
    EXPECT_EQ(minPoint, CPoint2d(1, 2));
    EXPECT_EQ(maxPoint, CPoint2d(3, 5));
    EXPECT_TRUE(block.isBox());
}

TEST(BoundBlock2d, ContainmentByTheAngleSum) {
    const CBoundBlock2d block(CPoint2d(3, 5), CPoint2d(1, 2));
    // Edges and corners count as inside, but a point just 1e-9 beyond the corner (3, 5) does not.
    const struct {
        CPoint2d point;
        bool inside;
    } cases[] = {
        {{2, 3}, true}, {{5, 5}, false}, {{3, 3.5}, true}, {{0.999, 3}, false},
        {{2, 5}, true}, {{1, 2}, true},  {{3, 5}, true},   {{3 + 1e-9, 5}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(block.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(block.isOn(c.point), c.inside);
    }
    // The corners are (0, 0), (1, 1), (0, 2) and (-1, 1). The point (0.9, 0.2) is within their
    // axis-aligned extents but outside the slanted shape, so a min/max test would get it wrong.
    const CBoundBlock2d diamond(CPoint2d(0, 0), CVector2d(1, 1), CVector2d(-1, 1));
    EXPECT_TRUE(diamond.contains(CPoint2d(0, 1)));
    EXPECT_FALSE(diamond.contains(CPoint2d(0.9, 0.2)));
}

TEST(BoundBlock2d, ExtendingTheDefaultBlockStartsAtThePoint) {
    CBoundBlock2d block;
    // The all-zero default acts as an empty block. Were it taken as the point (0, 0), the base
    // would stay at the origin instead of moving to (4, 4).
    block.extend(CPoint2d(4, 4));
    Block b = parts(block);
    EXPECT_EQ(b.base, CPoint2d(4, 4));
    EXPECT_EQ(b.dir1, CVector2d(0, 0));
    // From here on the block grows: x and y now run from 1 to 4, hence directions of length 3.
    block.extend(CPoint2d(1, 1));
    b = parts(block);
    EXPECT_EQ(b.base, CPoint2d(1, 1));
    EXPECT_EQ(b.dir1, CVector2d(3, 0));
    EXPECT_EQ(b.dir2, CVector2d(0, 3));
}

TEST(BoundBlock2d, ExtendingARotatedBlockMakesItAxisAligned) {
    CBoundBlock2d diamond(CPoint2d(0, 0), CVector2d(1, 1), CVector2d(-1, 1));
    // The point is already a corner, yet the call still replaces the diamond by its extents, x
    // from -1 to 1 and y from 0 to 2.
    diamond.extend(CPoint2d(0, 0));
    const Block b = parts(diamond);
    EXPECT_EQ(b.base, CPoint2d(-1, 0));
    EXPECT_EQ(b.dir1, CVector2d(2, 0));
    EXPECT_EQ(b.dir2, CVector2d(0, 2));
}

TEST(BoundBlock2d, SwellingLengthensTheDirections) {
    CBoundBlock2d block(CPoint2d(1, 1), CVector2d(3, 4), CVector2d(0, 0));
    // The amount is added to the length of a direction: (3, 4) grows from 5 to 10. The base stays
    // put, so the block grows away from it, and a zero direction, having nowhere to point, stays
    // zero.
    block.swell(5);
    const Block b = parts(block);
    EXPECT_EQ(b.base, CPoint2d(1, 1));
    EXPECT_EQ(b.dir1, CVector2d(6, 8));
    EXPECT_EQ(b.dir2, CVector2d(0, 0));
}

// Disjoint means the boxes share no point: an overlap is not disjoint, touching neither.
TEST(BoundBlock2d, Disjointness) {
    const CBoundBlock2d block(CPoint2d(0, 0), CPoint2d(10, 10));
    // The block from (-5, 2) to (15, 3) runs right across the other, so neither holds a corner of
    // the other; looking at corners alone would miss this overlap.
    const struct {
        CBoundBlock2d other;
        bool disjoint;
    } cases[] = {
        {{CPoint2d(2, 2), CPoint2d(3, 3)}, false},   {{CPoint2d(5, 5), CPoint2d(15, 15)}, false},
        {{CPoint2d(-5, 2), CPoint2d(15, 3)}, false}, {{CPoint2d(10, 0), CPoint2d(12, 1)}, false},
        {{CPoint2d(11, 0), CPoint2d(12, 1)}, true},  {{CPoint2d(0, -3), CPoint2d(1, -1)}, true},
    };
    for (const auto& c : cases) {
        CPoint2d minPoint;
        CPoint2d maxPoint;
        c.other.getMinMaxPoints(minPoint, maxPoint);
        EXPECT_EQ(block.isDisjoint(c.other), c.disjoint) << minPoint.x << "," << minPoint.y;
        // The answer must not depend on which block is asked.
        EXPECT_EQ(c.other.isDisjoint(block), c.disjoint);
    }
}

TEST(BoundBlock2d, PerpendicularSidesAreNotEnoughForABox) {
    CBoundBlock2d block(CPoint2d(0, 0), CVector2d(0, 2), CVector2d(-2, 0));
    EXPECT_FALSE(block.isBox());
    // Passing false still leaves the block a box. It is rebuilt from its extents, x from -2 to 0
    // and y from 0 to 2, which moves the base to (-2, 0).
    block.setToBox(false);
    EXPECT_TRUE(block.isBox());
    const Block b = parts(block);
    EXPECT_EQ(b.base, CPoint2d(-2, 0));
    EXPECT_EQ(b.dir1, CVector2d(2, 0));
}

TEST(BoundBlock2d, TransformsMoveTheBaseAsAPointAndTheDirectionsAsVectors) {
    CBoundBlock2d block(CPoint2d(1, 0), CVector2d(2, 0), CVector2d(0, 1));
    block.transformBy(CMatrix2d::translation(CVector2d(5, 5)));
    EXPECT_EQ(parts(block).base, CPoint2d(6, 5));
    EXPECT_EQ(parts(block).dir1, CVector2d(2, 0));
    // Turning about the base leaves it in place and takes the directions to (0, 2) and (-1, 0).
    block.rotateBy(std::numbers::pi / 2, CPoint2d(6, 5));
    EXPECT_EQ(parts(block).base, CPoint2d(6, 5));
    EXPECT_EQ(parts(block).dir1, CVector2d(0, 2));
    // The base moves away from the fixed point, from y = 5 to 15, while the directions are simply
    // tripled.
    block.scaleBy(3, CPoint2d(6, 0));
    EXPECT_EQ(parts(block).base, CPoint2d(6, 15));
    EXPECT_EQ(parts(block).dir2, CVector2d(-3, 0));
    block.translateBy(CVector2d(1, 1));
    EXPECT_EQ(parts(block).base, CPoint2d(7, 16));
}

TEST(BoundBlock2d, CopiesAndComparisons) {
    const CBoundBlock2d block(CPoint2d(1, 2), CVector2d(3, 0), CVector2d(0, 4));
    CBoundBlock2d copy(block);
    EXPECT_TRUE(copy == block);
    // A shift of 1e-10 is within the default tolerance, so the blocks still compare equal.
    copy.translateBy(CVector2d(1e-10, 0));
    EXPECT_TRUE(copy == block);
    copy.translateBy(CVector2d(1, 0));
    EXPECT_TRUE(copy != block);
    copy = block;
    EXPECT_TRUE(copy.isEqualTo(block));
    // The kind's copy is a default block, not a copy of this one.
    const std::unique_ptr<CEntity2d> made(block.copy());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type(), KeGe::kBoundBlock2d);
    // Code that needs the same extents must use the copy constructor or assignment, as above.
    EXPECT_TRUE(*made == CBoundBlock2d());
    EXPECT_TRUE(block.isKindOf(KeGe::kBoundBlock2d));
    EXPECT_TRUE(block.isKindOf(KeGe::kEntity2d));
    EXPECT_FALSE(block.isKindOf(KeGe::kCurve2d));
}

}  // namespace
}  // namespace kest::geometry
