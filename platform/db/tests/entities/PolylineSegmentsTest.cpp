/*
 * Checks the segments of a flat polyline and the points where it meets other curves, on entities
 * that never enter a drawing. One trace of a line, a half circle and a line serves for taking
 * segments out, measuring along them and intersecting them in plan. The later tests turn the
 * polyline's plane over and let one or both operands run on past their ends. The points array is
 * passed from call to call, so it is emptied wherever an earlier call has left points in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Xline.h"

namespace {

// (0,0) straight to (10,0), a half circle up to (10,10), straight back to (0,10).
void MakeTrace(AcDbPolyline& trace) {
    trace.addVertexAt(0, AcGePoint2d(0, 0));
    // The bulge belongs to the segment that starts at this vertex. It is the tangent of a quarter
    // of the arc's angle, so 1.0 is a half circle, and being positive it turns counterclockwise:
    // from (10, 0) through (15, 5) to (10, 10).
    trace.addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    trace.addVertexAt(2, AcGePoint2d(10, 10));
    trace.addVertexAt(3, AcGePoint2d(0, 10));
}

TEST(PolylineSegments, LinesAndArcsComeOutAsKernelCurves) {
    AcDbPolyline trace;
    MakeTrace(trace);
    AcGeLineSeg2d line;
    AcGeCircArc2d arc;
    ASSERT_EQ(trace.getLineSegAt(0, line), Acad::eOk);
    EXPECT_EQ(line.endPoint(), AcGePoint2d(10, 0));
    // Asking a straight segment for an arc is an error of kind, unlike the index past the end
    // below. The trace is open, so its four vertices make segments 0 to 2 only.
    EXPECT_EQ(trace.getArcSegAt(0, arc), Acad::eInvalidInput);
    ASSERT_EQ(trace.getArcSegAt(1, arc), Acad::eOk);
    EXPECT_EQ(arc.center(), AcGePoint2d(10, 5));
    EXPECT_NEAR(arc.endAng() - arc.startAng(), std::numbers::pi, 1e-12);
    EXPECT_EQ(trace.getLineSegAt(3, line), Acad::eInvalidIndex);
    double dist = 0.0;
    // (15, 5) is a quarter of the circle past the first segment: 10 + 5 * pi / 2.
    ASSERT_EQ(trace.getDistAtPoint(AcGePoint3d(15, 5, 0), dist), Acad::eOk);
    EXPECT_NEAR(dist, 10 + 2.5 * std::numbers::pi, 1e-9);
}

TEST(PolylineSegments, ShadowsOnThePlanMeetAtThePointsOfThisEntity) {
    AcDbPolyline trace;
    MakeTrace(trace);
    // The line runs 3 above the trace, so the two meet only in plan. It follows y = x - 10 and
    // passes through (10, 0) and (15, 5).
    AcDbLine across(AcGePoint3d(5, -5, 3), AcGePoint3d(20, 10, 3));
    AcGePoint3dArray points;
    ASSERT_EQ(across.intersectWith(&trace, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points),
              Acad::eOk);
    ASSERT_EQ(points.length(), 2);
    // The end of the first segment, where the arc starts too, comes once.
    EXPECT_EQ(points[0], AcGePoint3d(10, 0, 3));
    EXPECT_NEAR(points[1].distanceTo(AcGePoint3d(15, 5, 3)), 0.0, 1e-9);

    AcDbPolyline raised;
    MakeTrace(raised);
    raised.setElevation(7.0);
    points.removeAll();
    // With the operands exchanged, the points take the height of the polyline, 7, because they lie
    // on the entity whose method is called.
    ASSERT_EQ(raised.intersectWith(&across, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points),
              Acad::eOk);
    ASSERT_EQ(points.length(), 2);
    EXPECT_EQ(points[0].z, 7.0);
    EXPECT_EQ(across.intersectWith(&trace, AcDb::kOnBothOperands, AcGePlane::kYZPlane, points),
              Acad::eNotImplementedYet);
    EXPECT_EQ(across.intersectWith(nullptr, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points),
              Acad::eNullEntityPointer);
}

// A bulge is measured in the polyline's own plane, so with the normal pointing down the same bulge
// turns clockwise when seen from above.
TEST(PolylineSegments, AFlippedPlaneRunsItsArcsTheOtherWayOnThePlan) {
    AcDbPolyline flipped;
    flipped.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    flipped.addVertexAt(1, AcGePoint2d(10, 0));
    flipped.setNormal(AcGeVector3d(0, 0, -1));
    AcGePoint3d middle;
    ASSERT_EQ(flipped.getPointAtParam(0.5, middle), Acad::eOk);
    // The probe is built around the arc's own middle point and reaches 1 to either side. An arc of
    // radius 5 bowed the wrong way would miss it by far.
    AcDbLine probe(AcGePoint3d(middle.x, middle.y - 1, 0), AcGePoint3d(middle.x, middle.y + 1, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(probe.intersectWith(&flipped, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points),
              Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_NEAR(points[0].distanceTo(middle), 0.0, 1e-9);
}

TEST(PolylineSegments, ExtendedOperandsRunOnAsLinesAndCircles) {
    AcDbXline first;
    first.setBasePoint(AcGePoint3d(0, 0, 0));
    first.setUnitDir(AcGeVector3d(1, 1, 0));
    AcDbXline second;
    second.setBasePoint(AcGePoint3d(10, 0, 0));
    second.setUnitDir(AcGeVector3d(0, 1, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(first.intersectWith(&second, AcDb::kExtendBoth, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(10, 10, 0)));
    points.removeAll();
    // Both lines now have the same direction and lie apart. Having no common point is a success
    // with an empty array, not an error.
    second.setUnitDir(AcGeVector3d(1, 1, 0));
    ASSERT_EQ(first.intersectWith(&second, AcDb::kExtendBoth, points), Acad::eOk);
    EXPECT_TRUE(points.isEmpty());

    AcDbPolyline a;
    a.addVertexAt(0, AcGePoint2d(0, 0));
    a.addVertexAt(1, AcGePoint2d(1, 0));
    AcDbPolyline b;
    b.addVertexAt(0, AcGePoint2d(5, 1));
    b.addVertexAt(1, AcGePoint2d(5, 2));
    ASSERT_EQ(a.intersectWith(&b, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_TRUE(points.isEmpty());
    // Extending a along y = 0 takes it to x = 5, but b still stops at y = 1. Only when both run on
    // do they meet, at (5, 0).
    ASSERT_EQ(a.intersectWith(&b, AcDb::kExtendThis, points), Acad::eOk);
    EXPECT_TRUE(points.isEmpty());
    ASSERT_EQ(a.intersectWith(&b, AcDb::kExtendBoth, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(5, 0, 0)));

    AcDbRay ray;
    ray.setBasePoint(AcGePoint3d(5, 5, 0));
    ray.setUnitDir(AcGeVector3d(0, 1, 0));
    points.removeAll();
    // Only the polyline is extended here; the ray still doesn't run back behind its base point, so
    // pointing up from (5, 5) it never reaches y = 0.
    ASSERT_EQ(ray.intersectWith(&a, AcDb::kExtendArg, points), Acad::eOk);
    EXPECT_TRUE(points.isEmpty());
    ray.setUnitDir(AcGeVector3d(0, -1, 0));
    ASSERT_EQ(ray.intersectWith(&a, AcDb::kExtendArg, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);

    AcDbPolyline halfCircle;
    // A negative bulge turns clockwise, so this is the upper half of the unit circle. The line at
    // y = -0.5 meets it only once the arc is extended to the full circle, at x of about -0.866 and
    // 0.866.
    halfCircle.addVertexAt(0, AcGePoint2d(-1, 0), -1.0);
    halfCircle.addVertexAt(1, AcGePoint2d(1, 0));
    AcDbLine below(AcGePoint3d(-5, -0.5, 0), AcGePoint3d(5, -0.5, 0));
    points.removeAll();
    ASSERT_EQ(halfCircle.intersectWith(&below, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_TRUE(points.isEmpty());
    ASSERT_EQ(halfCircle.intersectWith(&below, AcDb::kExtendThis, points), Acad::eOk);
    EXPECT_EQ(points.length(), 2);
}

}  // namespace
