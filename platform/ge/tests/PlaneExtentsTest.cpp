/*
 * Checks planes, bounding boxes and the growable array, each in a test of its own. The box and
 * array tests build up one object step by step, so their later expectations depend on the earlier
 * calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Plane.h"

namespace {

TEST(Plane, CoefficientsDistancesAndCoordinateSystem) {
    // The normal of length 4 is brought to unit length, so c is 1 and d is -2. The signed distance
    // of z = -1 is then -1 - 2 = -3.
    const AcGePlane plane(AcGePoint3d(0, 0, 2), AcGeVector3d(0, 0, 4));
    double a, b, c, d;
    plane.getCoefficients(a, b, c, d);
    EXPECT_DOUBLE_EQ(c, 1.0);
    EXPECT_DOUBLE_EQ(d, -2.0);
    EXPECT_DOUBLE_EQ(plane.signedDistanceTo(AcGePoint3d(5, 5, -1)), -3.0);
    EXPECT_TRUE(plane.isOn(AcGePoint3d(9, -9, 2)));
    EXPECT_TRUE(plane.isCoplanarTo(AcGePlane(0, 0, 1, -2)));
    EXPECT_FALSE(plane.isCoplanarTo(AcGePlane::kXYPlane));
    EXPECT_TRUE(plane.isParallelTo(AcGePlane::kXYPlane));
    AcGePoint3d origin;
    AcGeVector3d u, v;
    AcGePlane::kYZPlane.getCoordSystem(origin, u, v);
    EXPECT_TRUE(u.isEqualTo(AcGeVector3d::kYAxis) && v.isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_TRUE(AcGePlane::kYZPlane.normal().isEqualTo(AcGeVector3d::kXAxis));
    AcGePlane moved = AcGePlane::kXYPlane;
    moved.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kXAxis));
    EXPECT_TRUE(moved.normal().isEqualTo(-AcGeVector3d::kYAxis));
}

TEST(Extents, GrowByPointsAndBoxesAndTransformByTheirCorners) {
    AcDbExtents box;
    EXPECT_TRUE(box.isEmpty());
    box.addPoint(AcGePoint3d(1, 2, 3));
    EXPECT_FALSE(box.isEmpty());
    EXPECT_TRUE(box.minPoint().isEqualTo(box.maxPoint()));
    box.addExt(AcDbExtents(AcGePoint3d(-1, 0, 0), AcGePoint3d(0, 5, 1)));
    // Adding an empty box must not change the bounds.
    box.addExt(AcDbExtents());
    EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(-1, 0, 0)));
    // The maximum is taken axis by axis: 1 and 3 come from the point, 5 from the box.
    EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(1, 5, 3)));
    AcDbExtents square(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    // At 45 degrees the corner (0, 1) swings to x = -sqrt(0.5), and (1, 1) to the top at y =
    // sqrt(2).
    square.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 4, AcGeVector3d::kZAxis));
    EXPECT_NEAR(square.minPoint().x, -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(square.maxPoint().y, std::sqrt(2.0), 1e-12);
    // The minimum's x of 1 exceeds the maximum's 0, so the pair is refused.
    EXPECT_EQ(square.set(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 1)), Acad::eInvalidExtents);
    EXPECT_EQ(square.set(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1)), Acad::eOk);
}

TEST(Array, GrowsByItsGrowLengthAndFindsValues) {
    AcArray<int> values(0, 8);
    EXPECT_EQ(values.physicalLength(), 0);
    // Room grows in steps of 8, so the ninth value raises it from 8 to 16.
    for (int i = 0; i < 9; ++i) values.append(i * 10);
    EXPECT_EQ(values.length(), 9);
    EXPECT_EQ(values.physicalLength(), 16);
    int index = -1;
    EXPECT_TRUE(values.find(30, index));
    EXPECT_EQ(index, 3);
    // The search starts at index 4, past the 30 at index 3.
    EXPECT_FALSE(values.contains(30, 4));
    values.removeAt(0).insertAt(0, 5);
    EXPECT_EQ(values.first(), 5);
    EXPECT_TRUE(values.remove(80));
    EXPECT_EQ(values.last(), 70);
}

}  // namespace
