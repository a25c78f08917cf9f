// Points, vectors, matrices and entities against planes: reflections, projections and plane
// coordinates.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "geometry/core/Matrix3d.h"
#include "geometry/curves/BoundBlock3d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {
namespace {

constexpr double kPi = std::numbers::pi;

// z = 1, with the axes turned a quarter: U along Y and V along -X.
const CPlane kTurned(CPoint3d(0, 0, 1), CVector3d(0, 2, 0), CVector3d(-3, 0, 0));

TEST(PlaneCoordinates, PointsReflectAndProject) {
    CPoint3d point(1, 2, 5);
    // This form changes the point in place, while the projections below return a new one. Against
    // z = 1 the height 5 becomes 2 * 1 - 5 = -3.
    point.mirror(kTurned);
    EXPECT_EQ(point, CPoint3d(1, 2, -3));
    EXPECT_EQ(CPoint3d(1, 2, 5).orthoProject(kTurned), CPoint3d(1, 2, 1));
    // Going from z = 5 down to 0 along (1, 0, -1) takes five steps, which also move x from 1 to 6.
    EXPECT_EQ(CPoint3d(1, 2, 5).project(CPlane::kXYPlane, CVector3d(1, 0, -1)), CPoint3d(6, 2, 0));
    // A direction in the plane cannot carry the point onto it.
    EXPECT_EQ(CPoint3d(1, 2, 5).project(CPlane::kXYPlane, CVector3d(1, 0, 0)), CPoint3d(1, 2, 5));
}

TEST(PlaneCoordinates, PointsAndVectorsConvertBothWays) {
    const CPoint3d point(-4, 3, 1);
    // The offset from the origin is (-4, 3, 0): 3 along Y and 4 along -X. The axes were given with
    // lengths 2 and 3, which do not scale the coordinates.
    const CPoint2d uv = point.convert2d(kTurned);
    EXPECT_EQ(uv, CPoint2d(3, 4));
    EXPECT_EQ(CPoint3d(kTurned, uv), point);
    CPoint3d set;
    EXPECT_EQ(set.set(kTurned, CPoint2d(1, 1)), CPoint3d(-1, 1, 1));
    // A vector is not measured from the plane's origin, and its part along the normal, here 7, is
    // dropped.
    const CVector2d along = CVector3d(0, 5, 7).convert2d(kTurned);
    EXPECT_EQ(along, CVector2d(5, 0));
    EXPECT_EQ(CVector3d(kTurned, CVector2d(2, 3)), CVector3d(-3, 2, 0));
}

TEST(PlaneCoordinates, AngleOnPlaneRunsAnticlockwiseFromTheFirstAxis) {
    struct Case {
        CVector3d vector;
        double angle;
    };
    // The z part is ignored, so (-1, 0, 5) gives half a turn. Along the first axis the result may
    // be 0 or a full turn, as (1, 0, 0) and (2, 0, 0) show, and a vector along the normal still
    // gets an angle.
    const std::vector<Case> cases = {
        {{0, 1, 0}, kPi / 2}, {{0, -1, 0}, 3 * kPi / 2}, {{1, 0, 0}, 0},
        {{2, 0, 0}, 2 * kPi}, {{0, 0, 1}, 3 * kPi / 2},  {{-1, 0, 5}, kPi},
    };
    for (const Case& c : cases) {
        // The vector is printed because one assertion serves the whole table.
        EXPECT_DOUBLE_EQ(c.vector.angleOnPlane(CPlane::kXYPlane), c.angle)
            << c.vector.x << " " << c.vector.y << " " << c.vector.z;
    }
}

TEST(PlaneCoordinates, VectorProjectionAlongADirection) {
    const CVector3d v(1, 2, 3);
    EXPECT_EQ(v.project(CVector3d::kZAxis, CVector3d(0, 0, 1)), CVector3d(1, 2, 0));
    // The first argument is the plane's normal, the second the direction of travel. Removing z = 3
    // takes 3 * (1, 0, 1) away from (1, 2, 3) and leaves (-2, 2, 0).
    EXPECT_EQ(v.project(CVector3d::kZAxis, CVector3d(1, 0, 1)), CVector3d(-2, 2, 0));
    // A direction lying in the plane, or a default-built normal, leaves the vector as it was.
    EXPECT_EQ(v.project(CVector3d::kZAxis, CVector3d(1, 0, 0)), v);
    EXPECT_EQ(v.project(CVector3d(), CVector3d(0, 0, 1)), v);
}

TEST(PlaneCoordinates, MatricesReflectInPlanesAndThroughLines) {
    const CMatrix3d inPlane = CMatrix3d::mirroring(kTurned);
    EXPECT_EQ(CPoint3d(1, 2, 5).transformBy(inPlane), CPoint3d(1, 2, -3));
    EXPECT_EQ(inPlane * inPlane, CMatrix3d());
    const CLine3d axis(CPoint3d(1, 0, 0), CVector3d(0, 0, 3));
    const CMatrix3d throughLine = CMatrix3d::mirroring(axis);
    // Mirroring through a line is a half turn about it: x goes to 2 * 1 - 3 = -1, y changes sign
    // and z stays.
    EXPECT_EQ(CPoint3d(3, 1, 7).transformBy(throughLine), CPoint3d(-1, -1, 7));
    EXPECT_EQ(CPoint3d(1, 0, -4).transformBy(throughLine), CPoint3d(1, 0, -4));
    CMatrix3d set;
    // Neither the length nor the sense of the normal affects the reflection.
    EXPECT_EQ(set.setToMirroring(CPlane::kXYPlane),
              CMatrix3d::mirroring(CPlane(CPoint3d(), CVector3d(0, 0, -2))));
}

TEST(PlaneCoordinates, PlaneAndWorldMatricesAreInverses) {
    const CMatrix3d toWorld = CMatrix3d::planeToWorld(kTurned);
    const CMatrix3d toPlane = CMatrix3d::worldToPlane(kTurned);
    EXPECT_EQ(CPoint3d(3, 4, 0).transformBy(toWorld), CPoint3d(-4, 3, 1));
    // The third plane coordinate is the height above the plane, 3 - 1 = 2.
    EXPECT_EQ(CPoint3d(-4, 3, 3).transformBy(toPlane), CPoint3d(3, 4, 2));
    EXPECT_EQ(toWorld * toPlane, CMatrix3d());
    const CMatrix3d byNormal = CMatrix3d::worldToPlane(CVector3d(0, 0, 5));
    // A normal alone does not fix the axes within the plane, so only z is checked. It stays 4, so
    // the normal's length of 5 does not scale it.
    EXPECT_NEAR(CPoint3d(7, -2, 4).transformBy(byNormal).z, 4.0, 1e-12);
    CMatrix3d set;
    EXPECT_EQ(set.setToPlaneToWorld(CVector3d::kZAxis) * CMatrix3d::worldToPlane(CVector3d::kZAxis),
              CMatrix3d());
}

TEST(PlaneCoordinates, EntitiesMirrorInPlanes) {
    CLineSegment3d segment(CPoint3d(1, 1, 1), CPoint3d(2, 3, 4));
    segment.mirror(CPlane::kXYPlane);
    EXPECT_EQ(segment.startPoint(), CPoint3d(1, 1, -1));
    EXPECT_EQ(segment.endPoint(), CPoint3d(2, 3, -4));

    CBoundBlock3d block(CPoint3d(1, 0, 0), CVector3d(2, 0, 0), CVector3d(0, 3, 0),
                        CVector3d(0, 0, 4));
    block.mirror(CPlane::kYZPlane);
    CPoint3d base;
    CVector3d d1, d2, d3;
    block.get(base, d1, d2, d3);
    EXPECT_EQ(base, CPoint3d(-1, 0, 0));
    // Only the direction across the YZ plane turns round; the two lying in it are kept, and the
    // base reflects as a point.
    EXPECT_EQ(d1, CVector3d(-2, 0, 0));
    EXPECT_EQ(d2, CVector3d(0, 3, 0));
    EXPECT_EQ(d3, CVector3d(0, 0, 4));
}

}  // namespace
}  // namespace kest::geometry
