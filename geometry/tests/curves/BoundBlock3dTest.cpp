/*
 * Exercises the 3D bounding block, held as a base point and three direction vectors that are read
 * back through parts(). It differs from the 2D block in ways that matter when code is carried
 * over: the default is a unit cube instead of all zeros, two given points are not sorted, and
 * copy() keeps the contents. Extending, swelling and point tests throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

#include "geometry/core/Matrix3d.h"
#include "geometry/curves/BoundBlock3d.h"

namespace kest::geometry {
namespace {

struct Block {
    CPoint3d base;
    CVector3d dir1, dir2, dir3;
};

Block parts(const CBoundBlock3d& block) {
    Block b;
    block.get(b.base, b.dir1, b.dir2, b.dir3);
    return b;
}

TEST(BoundBlock3d, DefaultIsTheUnitCube) {
    const Block b = parts(CBoundBlock3d());
    EXPECT_EQ(b.base, CPoint3d::kOrigin);
    EXPECT_EQ(b.dir1, CVector3d::kXAxis);
    EXPECT_EQ(b.dir2, CVector3d::kYAxis);
    EXPECT_EQ(b.dir3, CVector3d::kZAxis);
}

// The corners are ordered per coordinate, whichever way the directions point.
TEST(BoundBlock3d, MinMaxPointsCoverEveryCorner) {
    CBoundBlock3d block;
    // The first point stays the base and the directions are plain differences, (-4, 0, 0), (0, 2,
    // 0) and (0, 0, -3), so they may point backwards. getMinMaxPoints() does the sorting.
    block.set(CPoint3d(5, 5, 5), CPoint3d(1, 7, 2));
    EXPECT_EQ(parts(block).base, CPoint3d(5, 5, 5));
    EXPECT_EQ(parts(block).dir1, CVector3d(-4, 0, 0));
    CPoint3d minPoint;
    CPoint3d maxPoint;
    block.getMinMaxPoints(minPoint, maxPoint);
    EXPECT_EQ(minPoint, CPoint3d(1, 5, 2));
    EXPECT_EQ(maxPoint, CPoint3d(5, 7, 5));

    // The extents come from sums of directions: x reaches 1 through the first and -1 through the
    // second, y reaches 2 where both are added, and z reaches 2 through the third.
    const CBoundBlock3d slanted(CPoint3d(0, 0, 0), CVector3d(1, 1, 0), CVector3d(-1, 1, 0),
                                CVector3d(0, 0, 2));
    slanted.getMinMaxPoints(minPoint, maxPoint);
    EXPECT_EQ(minPoint, CPoint3d(-1, 0, 0));
    EXPECT_EQ(maxPoint, CPoint3d(1, 2, 2));
}

TEST(BoundBlock3d, TransformsMoveTheBaseAsAPointAndTheDirectionsAsVectors) {
    CBoundBlock3d block(CPoint3d(1, 0, 0), CVector3d(2, 0, 0), CVector3d(0, 1, 0),
                        CVector3d(0, 0, 1));
    block.transformBy(CMatrix3d::translation(CVector3d(0, 0, 5)));
    EXPECT_EQ(parts(block).base, CPoint3d(1, 0, 5));
    EXPECT_EQ(parts(block).dir1, CVector3d(2, 0, 0));
    // A quarter turn about the z axis through the origin takes the base from (1, 0, 5) to (0, 1,
    // 5) and the first direction from x to y.
    block.rotateBy(std::numbers::pi / 2, CVector3d::kZAxis, CPoint3d(0, 0, 0));
    EXPECT_EQ(parts(block).base, CPoint3d(0, 1, 5));
    EXPECT_EQ(parts(block).dir1, CVector3d(0, 2, 0));
    // Scaling about (0, 0, 5) keeps the base at z = 5, but doubles its distance in y and all three
    // directions.
    block.scaleBy(2, CPoint3d(0, 0, 5));
    EXPECT_EQ(parts(block).base, CPoint3d(0, 2, 5));
    EXPECT_EQ(parts(block).dir3, CVector3d(0, 0, 2));
    block.translateBy(CVector3d(1, 1, 1));
    EXPECT_EQ(parts(block).base, CPoint3d(1, 3, 6));
    EXPECT_EQ(parts(block).dir3, CVector3d(0, 0, 2));
}

TEST(BoundBlock3d, CopiesCarryBaseAndDirections) {
    const CBoundBlock3d block(CPoint3d(1, 2, 3), CVector3d(4, 0, 0), CVector3d(0, 5, 0),
                              CVector3d(0, 0, 6));
    const CBoundBlock3d copy(block);
    EXPECT_EQ(parts(copy).base, CPoint3d(1, 2, 3));
    EXPECT_EQ(parts(copy).dir3, CVector3d(0, 0, 6));
    EXPECT_TRUE(copy == block);
    // The unique_ptr deletes the object that copy() creates. Unlike in 2D, it equals the source
    // rather than a default block.
    const std::unique_ptr<CEntity3d> made(block.copy());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type(), KeGe::kBoundBlock3d);
    EXPECT_TRUE(*made == block);
    CBoundBlock3d assigned;
    assigned = block;
    EXPECT_EQ(parts(assigned).dir2, CVector3d(0, 5, 0));
    EXPECT_TRUE(block.isKindOf(KeGe::kEntity3d));
    EXPECT_FALSE(block.isKindOf(KeGe::kCurve3d));
}

TEST(BoundBlock3d, UnsupportedOperationsThrowAndChangeNothing) {
    CBoundBlock3d block;
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three would have different types, and the braced list could not be deduced.
    for (const auto& call :
         {+[](CBoundBlock3d& b) { b.extend(CPoint3d(9, 9, 9)); },
          +[](CBoundBlock3d& b) { b.swell(1.0); }, +[](CBoundBlock3d& b) { b.isOn(CPoint3d()); }}) {
        try {
            call(block);
            // Reached only if the call returned normally; it records a failure and lets the loop
            // try the remaining calls.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            // The exact text is part of the expectation, so rewording the message breaks this
            // test.
            EXPECT_EQ(std::string(e.what()), "Not implement");
        }
    }
    // One block went through all three calls, so a change made before any of the throws would show
    // here.
    EXPECT_TRUE(block == CBoundBlock3d());
}

}  // namespace
}  // namespace kest::geometry
