// 2D circular arcs: construction against tables (tests/data/make_arc_tables.py) and the arc's
// own queries.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/tests/RecordingCadHook.h"
#include "geometry/tests/Tables.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::point2d;
using test::Row;
using test::Table;
using test::thrownText;

// A half turn in radians, the unit of the arc angles in these tests.
constexpr double kPi = std::numbers::pi;

// Checks each coordinate on its own against an absolute tolerance, so two accepted points may lie
// up to root two times the tolerance apart. Both checks are non-fatal, so a failing x does not
// hide a failing y.
void expectNear(const CPoint2d& actual, const CPoint2d& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Start, end and the table's middle point are where the arc's parameters put them.
void expectRunsThrough(const CCircArc2d& arc, const CPoint2d& start, const CPoint2d& middle,
                       const CPoint2d& end) {
    expectNear(arc.startPoint(), start);
    expectNear(arc.endPoint(), end);
    // The parameter of evalPoint is an angle counted from the arc's start in its own direction: 0
    // is the start point and totalAngle() the end point, whatever startAng() is and whichever way
    // the arc runs.
    expectNear(arc.evalPoint(0), start);
    expectNear(arc.evalPoint(arc.totalAngle() / 2), middle);
    expectNear(arc.evalPoint(arc.totalAngle()), end);
    EXPECT_TRUE(arc.isOn(middle));
    EXPECT_TRUE(arc.isOn(start));
    EXPECT_TRUE(arc.isOn(end));
}

// The table gives a point somewhere on the arc, not its middle, so expectRunsThrough cannot be
// used here; the point is tested with isOn alone.
TEST(CircArc2dTables, ThroughThreePoints) {
    for (const Row& row : Table("arc_three_points.txt")) {
        SCOPED_TRACE(row.where());
        const CCircArc2d arc(point2d(row, "start"), point2d(row, "onArc"), point2d(row, "end"));
        expectNear(arc.center(), point2d(row, "centre"));
        EXPECT_NEAR(arc.radius(), row["radius"], 1e-9);
        // Table values are numbers, so the direction column is turned into a bool by comparing it
        // with zero.
        EXPECT_EQ(arc.isClockWise(), row["clockwise"] != 0);
        EXPECT_NEAR(arc.totalAngle(), row["total"], 1e-9);
        expectNear(arc.startPoint(), point2d(row, "start"));
        expectNear(arc.endPoint(), point2d(row, "end"));
        EXPECT_TRUE(arc.isOn(point2d(row, "onArc")));
    }
}

TEST(CircArc2dTables, FromChordAndBulge) {
    for (const Row& row : Table("arc_chord_bulge.txt")) {
        SCOPED_TRACE(row.where());
        // The last argument picks the meaning of the third one: false reads it as a bulge, true as
        // a height above the chord.
        const CCircArc2d arc(point2d(row, "start"), point2d(row, "end"), row["bulge"], false);
        expectNear(arc.center(), point2d(row, "centre"));
        EXPECT_NEAR(arc.radius(), row["radius"], 1e-9);
        EXPECT_EQ(arc.isClockWise(), row["clockwise"] != 0);
        // A bulge is the tangent of a quarter of the arc's angle, so the angle follows from the
        // bulge alone, without the coordinates. That is why it is held to a tighter tolerance than
        // the centre and radius.
        EXPECT_NEAR(arc.totalAngle(), row["total"], 1e-12);
        // The bulge comes back, beyond a half turn too.
        EXPECT_NEAR(arc.bulge(), row["bulge"], 1e-9);
        expectRunsThrough(arc, point2d(row, "start"), point2d(row, "middle"), point2d(row, "end"));
    }
}

TEST(CircArc2dTables, FromChordAndHeight) {
    for (const Row& row : Table("arc_chord_height.txt")) {
        SCOPED_TRACE(row.where());
        const CCircArc2d arc(point2d(row, "start"), point2d(row, "end"), row["height"], true);
        expectNear(arc.center(), point2d(row, "centre"));
        EXPECT_NEAR(arc.radius(), row["radius"], 1e-9);
        // The rows carry no direction column: an arc built from a height is expected to run
        // anticlockwise in each of them.
        EXPECT_FALSE(arc.isClockWise());
        EXPECT_NEAR(arc.totalAngle(), row["total"], 1e-9);
        expectRunsThrough(arc, point2d(row, "start"), point2d(row, "middle"), point2d(row, "end"));
    }
}

TEST(CircArc2d, DefaultIsTheUnitCircle) {
    const CCircArc2d arc;
    EXPECT_EQ(arc.center(), CPoint2d(0, 0));
    // Exact comparison suits values that are stored as they are; the end angle, a product with pi,
    // is compared as a nearly equal double.
    EXPECT_EQ(arc.radius(), 1.0);
    EXPECT_EQ(arc.startAng(), 0.0);
    EXPECT_DOUBLE_EQ(arc.endAng(), 2 * kPi);
    EXPECT_EQ(arc.refVec(), CVector2d(1, 0));
    EXPECT_FALSE(arc.isClockWise());
    EXPECT_TRUE(arc.isCircle());
    EXPECT_TRUE(arc.isKindOf(KeGe::kCircArc2d));
    EXPECT_TRUE(arc.isKindOf(KeGe::kCurve2d));
    EXPECT_FALSE(arc.isKindOf(KeGe::kLine2d));
    // The source has radius 3 and centre (5, 5), yet the entity made by copy() is expected to have
    // radius 1: copy() yields a default arc of the same kind, not its geometry. To duplicate an
    // arc, use the copy constructor. The caller owns the result, hence the unique_ptr.
    const std::unique_ptr<CEntity2d> copy(CCircArc2d(CPoint2d(5, 5), 3).copy());
    const auto* made = dynamic_cast<CCircArc2d*>(copy.get());
    // A fatal check, since the next line dereferences the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->radius(), 1.0);
}

TEST(CircArc2d, AnglesAreNormalisedByTheFullFormsOnly) {
    // The end 0.5 lies below the start 5.5, so a full turn is added: 0.5 + 6.283 = 6.783. The
    // reference vector (2, 0) is cut to unit length at the same time.
    const CCircArc2d wrapped(CPoint2d(), 1, 5.5, 0.5, CVector2d(2, 0), false);
    EXPECT_DOUBLE_EQ(wrapped.endAng(), 0.5 + 2 * kPi);
    EXPECT_EQ(wrapped.refVec(), CVector2d(1, 0));
    // A negative end is lifted by the same rule: with start 0, the end -1 becomes about 5.283.
    EXPECT_DOUBLE_EQ(CCircArc2d(CPoint2d(), 1, 0, -1, CVector2d(1, 0), false).endAng(),
                     2 * kPi - 1);
    CCircArc2d raw;
    // The setters store what they are given: the end stays below the start and the vector keeps
    // its length of 2. The total is then the plain difference |0.5 - 5.5| = 5.0, not the 1.283
    // that the wrapped angles would give.
    raw.setAngles(5.5, 0.5).setRefVec(CVector2d(2, 0));
    EXPECT_EQ(raw.endAng(), 0.5);
    EXPECT_DOUBLE_EQ(raw.totalAngle(), 5.0);
    EXPECT_EQ(raw.refVec(), CVector2d(2, 0));
    // The copy goes through the normalising constructor, assignment does not.
    EXPECT_DOUBLE_EQ(CCircArc2d(raw).endAng(), 0.5 + 2 * kPi);
    CCircArc2d assigned;
    assigned = raw;
    EXPECT_EQ(assigned.endAng(), 0.5);
    // The complement begins where the arc ended, so the old end 0.5 becomes the start.
    raw.setToComplement();
    EXPECT_EQ(raw.startAng(), 0.5);
}

TEST(CircArc2d, ThreePointCases) {
    // Going from (0, 0) over the top (1, 1) to (2, 0) turns clockwise about (1, 0). The angles are
    // counted from the first point in the direction of travel, so this arc and its lower twin both
    // end at pi and differ in the flag.
    const CCircArc2d clockwise(CPoint2d(0, 0), CPoint2d(1, 1), CPoint2d(2, 0));
    expectNear(clockwise.center(), CPoint2d(1, 0));
    EXPECT_TRUE(clockwise.isClockWise());
    EXPECT_DOUBLE_EQ(clockwise.endAng(), kPi);
    const CCircArc2d anticlockwise(CPoint2d(0, 0), CPoint2d(1, -1), CPoint2d(2, 0));
    EXPECT_FALSE(anticlockwise.isClockWise());
    EXPECT_DOUBLE_EQ(anticlockwise.endAng(), kPi);
    // Three points on one line have no circle. The constructor does not throw; it marks the arc
    // with radius -1 and a zero reference vector, which a caller has to test for.
    const CCircArc2d collinear(CPoint2d(0, 0), CPoint2d(1, 1), CPoint2d(2, 2));
    EXPECT_EQ(collinear.radius(), -1.0);
    EXPECT_EQ(collinear.refVec(), CVector2d(0, 0));
}

TEST(CircArc2d, ChordCases) {
    // Bulge 1 means tan(angle / 4) = 1, so the angle is pi and the chord is a diameter: the centre
    // is the chord's midpoint. A positive bulge runs anticlockwise, a negative one clockwise.
    const CCircArc2d half(CPoint2d(0, 0), CPoint2d(2, 0), 1, false);
    expectNear(half.center(), CPoint2d(1, 0));
    EXPECT_DOUBLE_EQ(half.endAng(), kPi);
    EXPECT_FALSE(half.isClockWise());
    EXPECT_TRUE(CCircArc2d(CPoint2d(0, 0), CPoint2d(2, 0), -1, false).isClockWise());
    EXPECT_DOUBLE_EQ(CCircArc2d(CPoint2d(0, 0), CPoint2d(2, 0), 0.5, false).bulge(), 0.5);
    // Magnitudes above 1 are arcs longer than a half turn: 4 * atan(2) is about 4.43. Both the
    // size and the sign must survive the way through centre, angles and direction flag.
    EXPECT_NEAR(CCircArc2d(CPoint2d(0, 0), CPoint2d(2, 0), -2, false).bulge(), -2.0, 1e-12);
    // With half chord 1 and height 0.5 the radius is (1 + 0.25) / (2 * 0.5) = 1.25. The centre
    // lies 1.25 - 0.5 = 0.75 above the chord and the arc bulges below it, through (1, -0.5).
    const CCircArc2d low(CPoint2d(0, 0), CPoint2d(2, 0), 0.5, true);
    EXPECT_DOUBLE_EQ(low.radius(), 1.25);
    expectNear(low.center(), CPoint2d(1, 0.75));
    EXPECT_TRUE(low.isOn(CPoint2d(1, -0.5)));
    // No arc for a bulge or a height of zero.
    EXPECT_EQ(CCircArc2d(CPoint2d(0, 0), CPoint2d(2, 0), 0, false).radius(), -1.0);
    EXPECT_EQ(CCircArc2d(CPoint2d(0, 0), CPoint2d(2, 0), 0, true).radius(), -1.0);
}

TEST(CircArc2d, ClockwiseArcEvaluatesFromItsStart) {
    // A start angle of 1.0 and a reference vector off the X axis make sure that parameter 0 means
    // the arc's start and not its reference direction.
    const CCircArc2d arc(CPoint2d(1, 1), 2, 1.0, 2.5, CVector2d(0, 1), true);
    expectNear(arc.evalPoint(0), arc.startPoint());
    expectNear(arc.evalPoint(arc.totalAngle()), arc.endPoint());
    std::vector<CPoint2d> samples;
    arc.getSamplePoints(4, samples);
    // Four samples include both ends. The loop below checks that the inner ones lie on the arc
    // too.
    ASSERT_EQ(samples.size(), 4u);
    expectNear(samples.front(), arc.startPoint());
    expectNear(samples.back(), arc.endPoint());
    for (const CPoint2d& p : samples) EXPECT_TRUE(arc.isOn(p));
    // The vector still holds four points here, so a size of 1 shows that the call replaces the
    // contents instead of appending. A count of 0 empties it.
    arc.getSamplePoints(1, samples);
    EXPECT_EQ(samples.size(), 1u);
    arc.getSamplePoints(0, samples);
    EXPECT_TRUE(samples.empty());
}

TEST(CircArc2d, PointTestHonoursTheAngularRange) {
    const CCircArc2d upper(CPoint2d(0, 0), 1, 0, kPi, CVector2d(1, 0), false);
    EXPECT_TRUE(upper.isOn(CPoint2d(0, 1)));
    EXPECT_FALSE(upper.isOn(CPoint2d(0, -1)));
    EXPECT_FALSE(upper.isOn(CPoint2d(0, 1.1)));
    // Rounding can put the start point just below the X axis, where its angle is nearly a full
    // turn instead of zero. Such a point still counts as on the arc.
    EXPECT_TRUE(upper.isOn(CPoint2d(1, -1e-12)));
    EXPECT_TRUE(CCircArc2d(CPoint2d(0, 0), 1).isOn(CPoint2d(0, -1)));
    // A circle of radius zero has no points on it, not even its own centre.
    EXPECT_FALSE(CCircArc2d(CPoint2d(0, 0), 0).isOn(CPoint2d(0, 0)));
    // The same angles as for the upper arc, but counted clockwise from the reference vector, so
    // they cover the lower half.
    const CCircArc2d lower(CPoint2d(0, 0), 1, 0, kPi, CVector2d(1, 0), true);
    EXPECT_TRUE(lower.isOn(CPoint2d(0, -1)));
    EXPECT_FALSE(lower.isOn(CPoint2d(0, 1)));
    // Ranges that start past a full turn from the X axis.
    const CCircArc2d late(CPoint2d(0, 0), 1, 5.5, 6.0, CVector2d(std::cos(1.0), std::sin(1.0)),
                          false);
    // The reference direction is at 1.0, so the arc covers 6.5 to 7.0 from the X axis, beyond 2 pi
    // = 6.283. Parameter 0.25 is the middle of its 0.5 long range; 1.0 is past the end.
    EXPECT_TRUE(late.isOn(late.evalPoint(0.25)));
    EXPECT_FALSE(late.isOn(late.evalPoint(1.0)));
}

TEST(CircArc2d, ClosestPoint) {
    const CCircArc2d upper(CPoint2d(0, 0), 2, 0, kPi, CVector2d(1, 0), false);
    expectNear(upper.closestPointTo(CPoint2d(0, 5)), CPoint2d(0, 2));
    // The nearest point of the full circle is on the missing lower half, so the answer falls back
    // to an end, here (2, 0) because the query lies to the right.
    expectNear(upper.closestPointTo(CPoint2d(1, -5)), CPoint2d(2, 0));
    // Equally near both ends: the end point.
    expectNear(upper.closestPointTo(CPoint2d(0, -5)), CPoint2d(-2, 0));
}

TEST(CircArc2d, LengthsAndDistancesAlongTheArc) {
    const CCircArc2d arc(CPoint2d(0, 0), CPoint2d(2, 0), 0.5, false);
    EXPECT_DOUBLE_EQ(arc.distanceByPoint(arc.endPoint()), arc.lengthArc());
    EXPECT_NEAR(arc.distanceByPoint(arc.startPoint()), 0.0, 1e-12);
    // Length between two parameters is their difference times the radius; a difference of 1 gives
    // the radius itself.
    EXPECT_DOUBLE_EQ(arc.length(0.5, 1.5), arc.radius());
    // An arc that does not start at its reference direction measures from its start.
    const CCircArc2d turned(CPoint2d(0, 0), 2, kPi / 2, kPi, CVector2d(1, 0), true);
    EXPECT_NEAR(turned.distanceByPoint(turned.startPoint()), 0.0, 1e-12);
    // A quarter turn at radius 2 is 2 * pi / 2 = pi. Measured from the reference direction, the
    // start would already be at pi and the end at 2 pi.
    EXPECT_NEAR(turned.distanceByPoint(turned.endPoint()), kPi, 1e-12);
}

TEST(CircArc2d, YValuesAtAnX) {
    const CCircArc2d circle(CPoint2d(1, 1), 2);
    // The 7 already in the vector shows that GetY appends to it, unlike getSamplePoints. The new
    // values come with the lower one first: 1 - 2 = -1, then 1 + 2 = 3.
    std::vector<double> values{7};
    ASSERT_TRUE(circle.GetY(1, values));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_DOUBLE_EQ(values[1], -1);
    EXPECT_DOUBLE_EQ(values[2], 3);
    values.clear();
    // At x = -1 the vertical line touches the circle, and the single y is reported once, not
    // twice.
    EXPECT_TRUE(circle.GetY(-1, values));
    EXPECT_EQ(values, std::vector<double>{1});
    // No y exists at 3.5, because the circle ends at x = 3; the result is false and the vector
    // keeps what it had.
    EXPECT_FALSE(circle.GetY(3.5, values));
    EXPECT_EQ(values, std::vector<double>{1});
    // The upper half has one y at each x, and none where only the lower half is.
    const CCircArc2d upper(CPoint2d(0, 0), 1, 0, kPi, CVector2d(1, 0), false);
    values.clear();
    EXPECT_TRUE(upper.GetY(0, values));
    EXPECT_EQ(values, std::vector<double>{1});
    // This arc spans x from about 0.31 to 0.95, so both points of the circle at x = -0.5 are off
    // it.
    const CCircArc2d lowerRight(CPoint2d(0, 0), 1, 1.6 * kPi, 1.9 * kPi, CVector2d(1, 0), false);
    EXPECT_FALSE(lowerRight.GetY(-0.5, values));
}

TEST(CircArc2d, CuttingByTwoPoints) {
    const CCircArc2d arc(CPoint2d(0, 0), CPoint2d(1, 1), CPoint2d(2, 0));
    const CCircArc2d piece = arc.cutArcByPoint(CPoint2d(1, 1), CPoint2d(2, 0));
    // The piece keeps the angles of the arc it came from: (1, 1) is a quarter turn after the start
    // (0, 0), so its start is pi / 2 and not 0.
    EXPECT_DOUBLE_EQ(piece.startAng(), kPi / 2);
    EXPECT_DOUBLE_EQ(piece.endAng(), kPi);
    expectNear(piece.startPoint(), CPoint2d(1, 1));
    expectNear(piece.endPoint(), CPoint2d(2, 0));
    // A cutting point that is not on the arc, such as (5, 5), leaves the end angle at pi.
    const CCircArc2d unchanged = arc.cutArcByPoint(CPoint2d(1, 1), CPoint2d(5, 5));
    EXPECT_DOUBLE_EQ(unchanged.endAng(), kPi);
}

TEST(CircArc2d, MirrorKeepsTheArcsPoints) {
    CCircArc2d arc(CPoint2d(1, 0), 1, 0.3, 1.7, CVector2d(1, 0), false);
    const CLine2d axis(CPoint2d(0, 3), CVector2d(1, 1));
    // The points are taken before the arc is mirrored, then mirrored on their own as the expected
    // result. Parameter 0.7 is the middle, half of 1.7 - 0.3.
    CPoint2d start = arc.startPoint();
    CPoint2d middle = arc.evalPoint(0.7);
    CPoint2d end = arc.endPoint();
    arc.mirror(axis);
    // Mirroring reverses the sense of rotation. With the flag turned over, the same parameters
    // still lead from the mirrored start to the mirrored end.
    EXPECT_TRUE(arc.isClockWise());
    expectNear(arc.startPoint(), start.mirror(axis));
    expectNear(arc.evalPoint(0.7), middle.mirror(axis));
    expectNear(arc.endPoint(), end.mirror(axis));
}

TEST(CircArc2d, MovesAndScales) {
    CCircArc2d arc(CPoint2d(1, 1), 2);
    arc.translateBy(CVector2d(1, 2));
    EXPECT_EQ(arc.center(), CPoint2d(2, 3));
    // Scaling about (2, 0) stretches the centre's offset (0, 3) to (0, 9), and the radius from 2
    // to 6.
    arc.scaleBy(3, CPoint2d(2, 0));
    EXPECT_EQ(arc.center(), CPoint2d(2, 9));
    EXPECT_EQ(arc.radius(), 6.0);
}

TEST(CircArc2d, TransformIsDoneByTheHook) {
    CCircArc2d arc(CPoint2d(1, 1), 2);
    // With no hook installed the transform is silently dropped and the arc stays where it was.
    arc.transformBy(CMatrix2d::translation(CVector2d(5, 5)));
    EXPECT_EQ(arc.center(), CPoint2d(1, 1));
    test::RecordingCadHook hook;
    hook.arc2dCentre = CPoint2d(7, 8);
    // Declared after the hook, so it is destroyed before the object it refers to.
    const test::InstalledCadHook installed(hook);
    arc.transformBy(CMatrix2d::translation(CVector2d(5, 5)));
    EXPECT_EQ(hook.calls, std::vector<std::string>{"TransformArc2d"});
    // The centre was set above as the hook's answer; the radius is read back here and matches that
    // of the arc.
    EXPECT_EQ(hook.arc2dRadius, 2.0);
    EXPECT_EQ(arc.center(), CPoint2d(7, 8));
}

TEST(CircArc2d, UnsupportedOperationsThrow) {
    CCircArc2d arc;
    CLine2d line;
    KeGe::ErrorCondition error = KeGe::kOk;
    EXPECT_EQ(thrownText([&] { arc.paramOf(CPoint2d()); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { arc.rotateBy(1.0); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { arc.tangent(CPoint2d(), line); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { arc.tangent(CPoint2d(), line, CTol(), error); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { arc.isInside(CPoint2d()); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { arc.set(CPoint2d(), CPoint2d(1, 1), CPoint2d(2, 0)); }),
              "NOt implement");
    EXPECT_EQ(thrownText([&] { (void)(arc == CCircArc2d()); }), "NOt implement");
    // A different kind is simply unequal; comparing two arcs, as in the line above, throws.
    EXPECT_FALSE(arc == CLine2d());
    // The failed calls, the three-point set among them, must not have changed the arc.
    EXPECT_TRUE(arc.isCircle());
}

}  // namespace
}  // namespace kest::geometry
