/*
 * Checks the axis-aligned box CExtents through its life: it starts empty, grows from points,
 * vectors and other boxes, can be set from two corners, and is moved by matrices. An empty box is
 * invalid, contains no point and must stay empty under expansion and transformation. Containment
 * is tested exactly, with the faces counted as inside.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/core/Extents.h"

namespace kest::geometry {
namespace {

TEST(Extents, EmptyUntilTheFirstPoint) {
    CExtents extents;
    EXPECT_FALSE(extents.isValidExtents());
    EXPECT_FALSE(extents.contains(CPoint3d(0, 0, 0)));
    // The empty box reports the sentinel minPointValue as its lower corner, so callers must ask
    // isValidExtents() before using the corners.
    EXPECT_EQ(extents.minPoint(), CExtents::minPointValue);
    extents.addPoint(CPoint3d(1, 2, 3));
    EXPECT_TRUE(extents.isValidExtents());
    EXPECT_EQ(extents.minPoint(), CPoint3d(1, 2, 3));
    EXPECT_EQ(extents.maxPoint(), CPoint3d(1, 2, 3));
    extents.reset();
    EXPECT_FALSE(extents.isValidExtents());
}

TEST(Extents, SetRefusesAReversedPairAndKeepsWhatItHad) {
    CExtents extents(CPoint3d(0, 0, 0), CPoint3d(1, 1, 1));
    // One reversed axis is enough for refusal: here x runs from 0 to -1 while y and z are merely
    // flat.
    EXPECT_EQ(extents.set(CPoint3d(0, 0, 0), CPoint3d(-1, 0, 0)), ErrorStatus::eInvalidInput);
    EXPECT_EQ(extents.maxPoint(), CPoint3d(1, 1, 1));
    // The constructor cannot return a status, so a reversed pair (z from 1 down to 0) shows up as
    // an invalid box.
    EXPECT_FALSE(CExtents(CPoint3d(0, 0, 1), CPoint3d(1, 1, 0)).isValidExtents());
    EXPECT_EQ(extents.set(CPoint3d(2, 2, 2), CPoint3d(2, 2, 2)), ErrorStatus::eOk);
}

TEST(Extents, ContainmentIsInclusive) {
    const CExtents extents(CPoint3d(0, 0, 0), CPoint3d(1, 1, 1));
    EXPECT_TRUE(extents.contains(CPoint3d(1, 0, 0.5)));
    // The overshoot of 1e-12 is far below the default point tolerance of 1e-9, yet the point is
    // outside.
    EXPECT_FALSE(extents.contains(CPoint3d(1 + 1e-12, 0, 0.5)));
    EXPECT_TRUE(extents.contains(CPoint2d(0.5, 0.5)));
    // A 2D point is treated as lying at z = 0, which a box spanning z from 1 to 2 does not reach.
    EXPECT_FALSE(CExtents(CPoint3d(0, 0, 1), CPoint3d(1, 1, 2)).contains(CPoint2d(0.5, 0.5)));
}

TEST(Extents, GrowsTowardsTheExpansionVectorOnly) {
    CExtents extents(CPoint3d(0, 0, 0), CPoint3d(1, 1, 1));
    extents.expandBy(CVector3d(0, 0, 5));
    EXPECT_EQ(extents, CExtents(CPoint3d(0, 0, 0), CPoint3d(1, 1, 6)));
    CExtents empty;
    empty.expandBy(CVector3d(1, 1, 1));
    EXPECT_FALSE(empty.isValidExtents());
}

TEST(Extents, AddingExtentsIgnoresEmptyOnes) {
    CExtents extents(CPoint3d(0, 0, 0), CPoint3d(1, 1, 1));
    extents.addExt(CExtents());
    EXPECT_EQ(extents, CExtents(CPoint3d(0, 0, 0), CPoint3d(1, 1, 1)));
    // The result takes the smaller minimum and larger maximum per axis: x starts at -1 and y ends
    // at 6, while z keeps 0 to 1.
    extents.addExt(CExtents(CPoint3d(-1, 5, 0), CPoint3d(0, 6, 0)));
    EXPECT_EQ(extents, CExtents(CPoint3d(-1, 0, 0), CPoint3d(1, 6, 1)));
}

TEST(Extents, AssignmentCopiesBothCorners) {
    const CExtents source(CPoint3d(0, 0, 0), CPoint3d(1, 2, 3));
    CExtents target;
    target = source;
    EXPECT_EQ(target.maxPoint(), CPoint3d(1, 2, 3));
    const CExtents& alias = target;
    target = alias;
    EXPECT_EQ(target, source);
}

// The transformed box replaces the old one rather than being added to it.
TEST(Extents, TransformingGivesTheBoxOfTheTransformedCorners) {
    CExtents extents(CPoint3d(0, 0, 0), CPoint3d(2, 1, 1));
    extents.transformBy(CMatrix3d::translation(CVector3d(10, 0, 0)));
    EXPECT_EQ(extents, CExtents(CPoint3d(10, 0, 0), CPoint3d(12, 1, 1)));
    // A quarter turn about z maps (x, y) to (-y, x), so x from 10 to 12 becomes the y range and y
    // from 0 to 1 becomes x from -1 to 0.
    extents.transformBy(CMatrix3d::rotation(std::numbers::pi / 2, CVector3d::kZAxis));
    EXPECT_EQ(extents, CExtents(CPoint3d(-1, 10, 0), CPoint3d(0, 12, 1)));
    CExtents empty;
    empty.transformBy(CMatrix3d::scaling(2));
    EXPECT_FALSE(empty.isValidExtents());
}

}  // namespace
}  // namespace kest::geometry
