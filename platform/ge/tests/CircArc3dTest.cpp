/*
 * Tests circular arcs in space: building them from three points, testing points against them,
 * intersecting them with lines, segments, circles and planes, and transforming them. Most expected
 * values come from the 3-4-5 triangle on a circle of radius 5, so they can be checked by hand. The
 * intersection tests reuse one count and one pair of points across several calls, so a later check
 * also shows that a call overwrites what the previous one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ge/CircArc3d.h"
#include "platform/ge/Matrix3d.h"

namespace {

constexpr double kPi = std::numbers::pi;
// An absolute margin shared by coordinates, radii and angles, which suits the small numbers used
// here.
constexpr double kEps = 1e-9;

// The three checks do not stop at a failure, so one bad point reports every coordinate that is
// off.
void ExpectPoint(const AcGePoint3d& actual, double x, double y, double z) {
    EXPECT_NEAR(actual.x, x, kEps);
    EXPECT_NEAR(actual.y, y, kEps);
    EXPECT_NEAR(actual.z, z, kEps);
}

// Builds an arc from three points that are expected to span a circle. It uses EXPECT because the
// ASSERT macros cannot stand in a function that returns a value.
AcGeCircArc3d Through(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
    AcGeCircArc3d arc;
    AcGe::ErrorCondition error = AcGe::kOk;
    arc.set(a, b, c, error);
    EXPECT_EQ(error, AcGe::kOk);
    return arc;
}

TEST(CircArc3d, ThreePointsGiveTheCircumcircleInTheirPlane) {
    // (3, 4, 0), (5, 0, 0)... on the circle of radius 5 about the origin, lifted to z = 2.
    const AcGeCircArc3d arc =
        Through(AcGePoint3d(5, 0, 2), AcGePoint3d(3, 4, 2), AcGePoint3d(-5, 0, 2));
    ExpectPoint(arc.center(), 0, 0, 2);
    EXPECT_NEAR(arc.radius(), 5.0, kEps);
    // Adding the normal to the origin turns it into a point, so the same helper can check it.
    ExpectPoint(AcGePoint3d::kOrigin + arc.normal(), 0, 0, 1);
    // The arc runs from (5, 0) by way of (3, 4) to (-5, 0), which is the upper half circle.
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, kEps);
    ExpectPoint(arc.startPoint(), 5, 0, 2);
    ExpectPoint(arc.endPoint(), -5, 0, 2);
}

TEST(CircArc3d, ClockwiseOrderTurnsTheNormalOver) {
    const AcGeCircArc3d arc =
        Through(AcGePoint3d(-5, 0, 0), AcGePoint3d(3, 4, 0), AcGePoint3d(5, 0, 0));
    // From -X over the top to +X is clockwise seen from above, so the normal points down and the
    // angles still grow from start to end.
    ExpectPoint(AcGePoint3d::kOrigin + arc.normal(), 0, 0, -1);
    // The reversed order must keep the arc on the side of its middle point: the top is on it and
    // the bottom is not.
    EXPECT_TRUE(arc.isOn(AcGePoint3d(0, 5, 0)));
    EXPECT_FALSE(arc.isOn(AcGePoint3d(0, -5, 0)));
}

TEST(CircArc3d, ArcInATiltedPlane) {
    // The unit circle about (1, 1, 1) in the plane x = 1.
    const AcGeCircArc3d arc =
        Through(AcGePoint3d(1, 2, 1), AcGePoint3d(1, 1, 2), AcGePoint3d(1, 0, 1));
    ExpectPoint(arc.center(), 1, 1, 1);
    EXPECT_NEAR(arc.radius(), 1.0, kEps);
    // Parallel accepts either sign, so this fixes the plane but not the way the normal points.
    EXPECT_TRUE(arc.normal().isParallelTo(AcGeVector3d::kXAxis));
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, kEps);
}

TEST(CircArc3d, CollinearOrCoincidentPointsSpanNoCircle) {
    const AcGePoint3d a(0, 0, 0);
    const AcGePoint3d b(1, 1, 1);
    const AcGePoint3d c(2, 2, 2);
    // The triples are three distinct points on a line, the first two equal, the last two equal,
    // and all three equal.
    for (const auto& [p1, p2, p3] :
         {std::tuple{a, b, c}, std::tuple{a, a, c}, std::tuple{a, b, b}, std::tuple{a, a, a}}) {
        // A new arc for each triple gives the last check its known starting state, the default
        // radius of 1.
        AcGeCircArc3d arc;
        AcGe::ErrorCondition error = AcGe::kOk;
        arc.set(p1, p2, p3, error);
        EXPECT_EQ(error, AcGe::kDegenerateGeometry);
        EXPECT_NEAR(arc.radius(), 1.0, kEps) << "the arc stays as it was";
    }
}

TEST(CircArc3d, IsOnChecksPlaneRadiusAndAngles) {
    // The upper half of the unit circle.
    const AcGeCircArc3d arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0,
                            0.0, kPi);
    struct Case {
        AcGePoint3d point;
        bool on;
    };
    // Puts (h, h, 0) at distance 1 from the centre, at 45 degrees.
    const double h = std::sqrt(0.5);
    // Most of the failing points break one condition each: (0, -1, 0) has the wrong angle, (h, h,
    // 0.1) is off the plane, and (0.5, 0.5, 0) is only about 0.71 from the centre. The centre
    // itself has no direction at all.
    for (const Case& c : {Case{{1, 0, 0}, true}, Case{{-1, 0, 0}, true}, Case{{h, h, 0}, true},
                          Case{{0, -1, 0}, false}, Case{{h, h, 0.1}, false},
                          Case{{0.5, 0.5, 0}, false}, Case{{0, 0, 0}, false}})
        EXPECT_EQ(arc.isOn(c.point), c.on) << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST(CircArc3d, LineCrossesTheCircleAtTheRootsOfTheQuadratic) {
    const AcGeCircArc3d circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 5.0);
    int count = 0;
    AcGePoint3d first;
    AcGePoint3d second;
    // y = 3 meets x^2 + y^2 = 25 at x = -4 and x = 4.
    ASSERT_TRUE(circle.intersectWith(AcGeLine3d(AcGePoint3d(-10, 3, 0), AcGeVector3d(1, 0, 0)),
                                     count, first, second));
    // Stops here on a wrong count, since the second point has meaning only when there are two.
    ASSERT_EQ(count, 2);
    // The order matters: the line runs towards +X, so the crossing at -4 comes first.
    ExpectPoint(first, -4, 3, 0);
    ExpectPoint(second, 4, 3, 0);
    // y = 5 touches it once.
    ASSERT_TRUE(circle.intersectWith(AcGeLine3d(AcGePoint3d(0, 5, 0), AcGeVector3d(2, 0, 0)), count,
                                     first, second));
    // A tangent counts as one crossing, not as two equal ones. The line's direction is given with
    // length 2, which must not shift the point.
    EXPECT_EQ(count, 1);
    ExpectPoint(first, 0, 5, 0);
    // y = 6 misses; a line across the plane off the circle misses too.
    EXPECT_FALSE(circle.intersectWith(AcGeLine3d(AcGePoint3d(0, 6, 0), AcGeVector3d(1, 0, 0)),
                                      count, first, second));
    // The count was 1 after the tangent, so a miss has to reset it to 0.
    EXPECT_EQ(count, 0);
    // This line pierces the circle's plane at (1, 1, 0), about 1.41 from the centre, where the
    // radius is 5.
    EXPECT_FALSE(circle.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 1)),
                                      count, first, second));
    // A vertical line through a point of the circle pierces it there.
    ASSERT_TRUE(circle.intersectWith(AcGeLine3d(AcGePoint3d(3, -4, 7), AcGeVector3d(0, 0, -1)),
                                     count, first, second));
    EXPECT_EQ(count, 1);
    // 9 + 16 = 25 puts (3, -4) on the circle; the line starts at z = 7 and runs down to it.
    ExpectPoint(first, 3, -4, 0);
}

TEST(CircArc3d, SegmentAndArcBothBoundTheCrossings) {
    // Upper half of the circle of radius 5; the segment on y = 3 from x = 0 to x = 10.
    const AcGeCircArc3d upper(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0,
                              0.0, kPi);
    int count = 0;
    AcGePoint3d first;
    AcGePoint3d second;
    ASSERT_TRUE(upper.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 3, 0), AcGePoint3d(10, 3, 0)),
                                    count, first, second));
    // The full line would cross at x = -4 and x = 4, but the segment begins at x = 0, so only the
    // second crossing is left and it is returned as the first point.
    EXPECT_EQ(count, 1);
    ExpectPoint(first, 4, 3, 0);
    // On y = -3 the circle's crossings lie on the lower half, off the arc.
    EXPECT_FALSE(upper.intersectWith(AcGeLineSeg3d(AcGePoint3d(-10, -3, 0), AcGePoint3d(10, -3, 0)),
                                     count, first, second));
    EXPECT_EQ(count, 0);
}

TEST(CircArc3d, CoplanarCirclesCrossAtTheRadicalLine) {
    // Radius 5 about the origin and radius 5 about (6, 0): x = 3, y = +-4.
    const AcGeCircArc3d a(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 5.0);
    const AcGeCircArc3d b(AcGePoint3d(6, 0, 0), AcGeVector3d::kZAxis, 5.0);
    int count = 0;
    AcGePoint3d first;
    AcGePoint3d second;
    ASSERT_TRUE(a.intersectWith(b, count, first, second));
    ASSERT_EQ(count, 2);
    // The two crossings may come in either order: both have x = 3, one y has size 4, and the two
    // add up to 0.
    EXPECT_NEAR(first.x, 3.0, kEps);
    EXPECT_NEAR(second.x, 3.0, kEps);
    EXPECT_NEAR(std::abs(first.y), 4.0, kEps);
    EXPECT_NEAR(first.y + second.y, 0.0, kEps);
    // Touching from outside: one point.
    const AcGeCircArc3d touching(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 5.0);
    // The centres are 10 apart, exactly the sum of the radii.
    ASSERT_TRUE(a.intersectWith(touching, count, first, second));
    EXPECT_EQ(count, 1);
    ExpectPoint(first, 5, 0, 0);
    // Apart, nested, and the same circle: nothing.
    for (const AcGeCircArc3d& other :
         {AcGeCircArc3d(AcGePoint3d(11, 0, 0), AcGeVector3d::kZAxis, 5.0),
          AcGeCircArc3d(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 1.0), a})
        EXPECT_FALSE(a.intersectWith(other, count, first, second));
}

TEST(CircArc3d, CirclesInCrossingPlanes) {
    // The unit circle in XY and the unit circle in XZ about the origin share (1,0,0), (-1,0,0).
    const AcGeCircArc3d flat(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
    // A normal along Y sets this circle upright in the XZ plane.
    const AcGeCircArc3d upright(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, 1.0);
    int count = 0;
    AcGePoint3d first;
    AcGePoint3d second;
    ASSERT_TRUE(flat.intersectWith(upright, count, first, second));
    ASSERT_EQ(count, 2);
    // The signs are left open here too; the sum below makes sure that the two points are opposite
    // and not the same one twice.
    EXPECT_NEAR(std::abs(first.x), 1.0, kEps);
    EXPECT_NEAR(first.x + second.x, 0.0, kEps);
    // Shifted up by 2, the upright circle passes above the flat one.
    const AcGeCircArc3d above(AcGePoint3d(0, 0, 2), AcGeVector3d::kYAxis, 1.0);
    // Its lowest point is at z = 1, so it never reaches the plane of the flat circle.
    EXPECT_FALSE(flat.intersectWith(above, count, first, second));
}

TEST(CircArc3d, PlaneCutsTheCircleAtItsChord) {
    const AcGeCircArc3d circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 5.0);
    int count = 0;
    AcGePoint3d first;
    AcGePoint3d second;
    // The plane x = 3 cuts at y = +-4.
    ASSERT_TRUE(circle.intersectWith(AcGePlane(AcGePoint3d(3, 0, 0), AcGeVector3d::kXAxis), count,
                                     first, second));
    ASSERT_EQ(count, 2);
    // At x = 3 the half chord is the root of 25 - 9, which is 4; either end may be returned first.
    EXPECT_NEAR(first.x, 3.0, kEps);
    EXPECT_NEAR(std::abs(first.y), 4.0, kEps);
    EXPECT_NEAR(first.y + second.y, 0.0, kEps);
    // A parallel plane, and one that passes by, do not cut.
    EXPECT_FALSE(circle.intersectWith(AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis), count,
                                      first, second));
    // The plane x = 6 lies beyond the radius of 5.
    EXPECT_FALSE(circle.intersectWith(AcGePlane(AcGePoint3d(6, 0, 0), AcGeVector3d::kXAxis), count,
                                      first, second));
}

TEST(CircArc3d, TransformMovesTheArcWithItsPoints) {
    AcGeCircArc3d arc = Through(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
    // The product applies from right to left: doubling, then a quarter turn about X, then a lift
    // by 3. The arc's middle point (0, 1, 0) becomes (0, 2, 0), then (0, 0, 2), then (0, 0, 5),
    // the point checked at the end. Another order would put the centre elsewhere.
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(0, 0, 3)) *
                              AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis) *
                              AcGeMatrix3d::scaling(2.0);
    arc.transformBy(move);
    EXPECT_NEAR(arc.radius(), 2.0, kEps);
    ExpectPoint(arc.center(), 0, 0, 3);
    // The ends lie on the axis of the turn, so only the doubling and the lift move them.
    ExpectPoint(arc.startPoint(), 2, 0, 3);
    ExpectPoint(arc.endPoint(), -2, 0, 3);
    EXPECT_TRUE(arc.isOn(AcGePoint3d(0, 0, 5)));
}

}  // namespace
