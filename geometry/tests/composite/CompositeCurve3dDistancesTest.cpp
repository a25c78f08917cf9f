/*
 * Exercises the measuring side of a composite curve: length, points at a distance and back, plan
 * distances that ignore height, closest points, tangents, and intervals between points. Lines with
 * 3-4-5 proportions make plan and spatial lengths easy to tell apart, and parameterized arcs are
 * checked against the circle's own formulas. Failing calls are tested as closely as successful
 * ones, because the outputs behave differently: some keep their old value, some are cleared, and
 * one accumulates. Plan queries that meet an arc run with a hook installed for the length of the
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/tests/composite/CompositeCurve3dSamples.h"

namespace kest::geometry {
namespace {

using test::ArcCase;
using test::kPi;

// The band is absolute and applies to each axis separately, not to the distance between the
// points.
void expectNear(const CPoint3d& actual, const CPoint3d& expected, double band = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, band);
    EXPECT_NEAR(actual.y, expected.y, band);
    EXPECT_NEAR(actual.z, expected.z, band);
}

TEST(CompositeCurveDistances, AnEmptyCurveAnswersNothing) {
    const CCompositCurve3d curve;
    // The outputs start with recognizable values, so the checks at the end can show that the
    // failed calls left them alone. The vector is the exception: it must come back empty.
    CPoint3d point(7, 7, 7);
    CPoint3d other(8, 8, 8);
    CDist3d dist(5);
    CVector3d deriv(1, 1, 1);
    std::vector<double> dists = {1};
    EXPECT_EQ(curve.GetLength(), 0.0);
    EXPECT_FALSE(curve.GetStartPoint(point));
    EXPECT_FALSE(curve.GetEndPoint(point));
    EXPECT_FALSE(curve.GetStartEndPnts(point, other));
    EXPECT_FALSE(curve.GetPointAtDist(0, point));
    EXPECT_FALSE(curve.GetDistAtPoint(point, dist));
    EXPECT_FALSE(curve.GetFirstDerivByDist(0, deriv));
    EXPECT_FALSE(curve.CalculateDists2dByPoints({point}, dists));
    EXPECT_TRUE(dists.empty());
    // This call returns nothing, so the untouched point is the only sign that an empty curve has
    // no closest point.
    curve.GetClosestPointTo(CPoint3d(1, 1, 1), point);
    EXPECT_EQ(point, CPoint3d(7, 7, 7));
    EXPECT_EQ(static_cast<double>(dist), 5.0);
}

// An L of lengths 3 and 4: the joint lies at distance 3, the end at 7. The expected distances in
// the tests that use it follow from these numbers.
CCompositCurve3d twoLines() {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(3, 0, 0));
    curve.AppendLine(CPoint3d(3, 0, 0), CPoint3d(3, 4, 0));
    return curve;
}

// The point is compared only when found is true. Otherwise the test checks that the output was not
// written.
struct DistCase {
    double dist;
    bool found;
    CPoint3d point;
};

TEST(CompositeCurveDistances, PointsAtDistancesAlongTwoLines) {
    const CCompositCurve3d curve = twoLines();
    const double tol = CContext::gTol.equalPoint();
    // The two ends are treated differently. Past 7 a distance is accepted within half the point
    // tolerance and refused at twice the tolerance, while -1 is accepted and continues the first
    // line backwards to (-1, 0, 0).
    const std::vector<DistCase> cases = {
        {0, true, {0, 0, 0}}, {1.5, true, {1.5, 0, 0}}, {3, true, {3, 0, 0}},
        {5, true, {3, 2, 0}}, {7, true, {3, 4, 0}},     {7 + tol / 2, true, {3, 4, 0}},
        {8, false, {}},       {7 + 2 * tol, false, {}}, {-1, true, {-1, 0, 0}},
    };
    for (const DistCase& c : cases) {
        CPoint3d point(9, 9, 9);
        ASSERT_EQ(curve.GetPointAtDist(c.dist, point), c.found) << c.dist;
        if (c.found) {
            expectNear(point, c.point);
        } else {
            EXPECT_EQ(point, CPoint3d(9, 9, 9));
        }
    }
    CDist3d dist;
    ASSERT_TRUE(curve.GetDistAtPoint(CPoint3d(3, 0, 0), dist));
    EXPECT_DOUBLE_EQ(dist, 3.0);
    ASSERT_TRUE(curve.GetDistAtPoint(CPoint3d(3, 3, 0), dist));
    // The whole first piece counts 3, and (3, 3, 0) lies 3 along the second.
    EXPECT_DOUBLE_EQ(dist, 6.0);
    EXPECT_FALSE(curve.GetDistAtPoint(CPoint3d(1, 1, 0), dist));
}

TEST(CompositeCurveDistances, AZeroLengthPieceIsPassedOver) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(2, 0, 0));
    // Start and end coincide, so this piece adds nothing to the length and has no direction.
    // Distance 4 uses up 2 on the first piece, 0 here, and the remaining 2 going up, which gives
    // (2, 0, 2).
    curve.AppendLine(CPoint3d(2, 0, 0), CPoint3d(2, 0, 0));
    curve.AppendLine(CPoint3d(2, 0, 0), CPoint3d(2, 0, 5));
    CPoint3d point;
    ASSERT_TRUE(curve.GetPointAtDist(4, point));
    expectNear(point, CPoint3d(2, 0, 2));
    EXPECT_DOUBLE_EQ(curve.GetLength(), 7.0);
}

class ArcDistances : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcDistances, LengthPointsDistancesAndTangentsFollowTheCircle) {
    const ArcCase& c = GetParam();
    CCompositCurve3d curve;
    // A vertical lead-in of length 4 ends at the arc's start. The arc is therefore not the first
    // piece, and its distances must be shifted by 4.
    curve.AppendLine(c.start() - CVector3d(0, 0, 4), c.start());
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    EXPECT_NEAR(curve.GetLength(), 4 + c.length(), 1e-12);
    CPoint3d end;
    ASSERT_TRUE(curve.GetEndPoint(end));
    expectNear(end, c.end());
    for (const double fraction : {0.0, 0.1, 0.5, 0.9, 1.0}) {
        const double along = fraction * c.length();
        CPoint3d point;
        ASSERT_TRUE(curve.GetPointAtDist(4 + along, point)) << fraction;
        expectNear(point, c.pointAt(along));
        // The joint with the line belongs to the line.
        if (fraction == 0.0) continue;
        CDist3d dist;
        ASSERT_TRUE(curve.GetDistAtPoint(c.pointAt(along), dist)) << fraction;
        EXPECT_NEAR(dist, 4 + along, 1e-9);
        CVector3d deriv;
        ASSERT_TRUE(curve.GetFirstDerivByDist(4 + along, deriv)) << fraction;
        // The signed angle turned since the arc's start: length over radius, negative for a
        // clockwise arc. A quarter turn counterclockwise gives pi / 2 and a tangent of (-radius,
        // 0).
        const double turned = std::copysign(along / c.radius, c.sweep);
        const double sense = c.sweep < 0 ? -1.0 : 1.0;
        // The derivative on an arc is taken by angle, so its length is the radius and not 1. The
        // factor sense reverses it for clockwise arcs, so that it still points along the travel.
        EXPECT_NEAR(deriv.length(), c.radius, 1e-9);
        EXPECT_NEAR(deriv.x, -sense * c.radius * std::sin(turned), 1e-9);
        EXPECT_NEAR(deriv.y, sense * c.radius * std::cos(turned), 1e-9);
    }
}

TEST_P(ArcDistances, PlanDistancesOnAHorizontalArcEqualItsLength) {
    const ArcCase& c = GetParam();
    // Declared before the scope, so the scope is destroyed first and the hook is still alive for
    // as long as the scope refers to it.
    test::PlanArcHook hook;
    const test::HookScope scope(hook);
    CCompositCurve3d curve;
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    // This line is 5 long in space but 3 in plan. At 1.5 beyond the arc in plan, half of it is
    // covered, so the point has risen by 2.
    curve.AppendLine(c.end(), c.end() + CVector3d(3, 0, 4));
    const double along = 0.25 * c.length();
    // Must start at zero: the call adds to the value it is given.
    double dist2d = 0;
    ASSERT_TRUE(curve.GetDist2dByPoint(c.pointAt(along), dist2d));
    EXPECT_NEAR(dist2d, along, 1e-9);
    CPoint3d point;
    ASSERT_TRUE(curve.GetPointByDist2d(along, point));
    expectNear(point, c.pointAt(along));
    ASSERT_TRUE(curve.GetPointByDist2d(c.length() + 1.5, point));
    expectNear(point, c.end() + CVector3d(1.5, 0, 2));
    std::vector<double> dists;
    ASSERT_TRUE(
        curve.CalculateDists2dByPoints({c.pointAt(along), c.end() + CVector3d(3, 0, 4)}, dists));
    ASSERT_EQ(dists.size(), 2u);
    EXPECT_NEAR(dists[0], along, 1e-9);
    // The line contributes its plan length 3, not its spatial length 5.
    EXPECT_NEAR(dists[1], c.length() + 3, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(EverySize, ArcDistances, ::testing::ValuesIn(test::arcCases()),
                         test::arcCaseName);

TEST(CompositeCurveDistances, AnArcOfRadiusTwoIsHalfWayAtFortyFiveDegrees) {
    CCompositCurve3d curve;
    curve.Append(std::make_unique<CCircArc3d>(CPoint3d(0, 0, 0), CVector3d(0, 0, 1),
                                              CVector3d(1, 0, 0), 2, 0, kPi / 2));
    CPoint3d point;
    // Distance pi / 2 on radius 2 is an angle of pi / 4, hence (sqrt 2, sqrt 2). With radius 1
    // distance and angle would be equal, and a mix-up of the two would not show.
    ASSERT_TRUE(curve.GetPointAtDist(kPi / 2, point));
    expectNear(point, CPoint3d(std::sqrt(2.0), std::sqrt(2.0), 0));
}

TEST(CompositeCurveDistances, PlanDistancesOnASlopingLine) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(3, 0, 4));
    CPoint3d point;
    ASSERT_TRUE(curve.GetPointByDist2d(1.5, point));
    // Half of the plan length 3 also covers half of the climb of 4.
    expectNear(point, CPoint3d(1.5, 0, 2));
    double dist2d = 0;
    ASSERT_TRUE(curve.GetDist2dByPoint(CPoint3d(1.5, 0, 2), dist2d));
    EXPECT_DOUBLE_EQ(dist2d, 1.5);
    // The second call starts from 10 and returns 11.5, so the distance is added to the output and
    // does not replace it.
    dist2d = 10;
    ASSERT_TRUE(curve.GetDist2dByPoint(CPoint3d(1.5, 0, 2), dist2d));
    EXPECT_DOUBLE_EQ(dist2d, 11.5);
    // The spatial length is 5, but the plan length ends at 3, so 3.5 is out of reach.
    EXPECT_FALSE(curve.GetPointByDist2d(3.5, point));
}

TEST(CompositeCurveDistances, AFailedPlanDistanceKeepsWhatThePassedPiecesAdded) {
    const CCompositCurve3d curve = twoLines();
    double dist2d = 1;
    EXPECT_FALSE(curve.GetDist2dByPoint(CPoint3d(5, 5, 5), dist2d));
    // The point is on neither piece, so both have been passed: 1 + 3 + 4 = 8. After a failure the
    // output is therefore not the value that went in.
    EXPECT_DOUBLE_EQ(dist2d, 8.0);
}

TEST(CompositeCurveDistances, AVerticalPieceIsTakenOnlyAtItsPlanPosition) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(2, 0, 0));
    // In plan this piece is a single point, so plan distance 2 fits its whole height from 0 to 5.
    // The answer is its foot, where the first piece ends; distance 3 crosses it at no cost and
    // lies 1 into the last piece.
    curve.AppendLine(CPoint3d(2, 0, 0), CPoint3d(2, 0, 5));
    curve.AppendLine(CPoint3d(2, 0, 5), CPoint3d(4, 0, 5));
    CPoint3d point;
    ASSERT_TRUE(curve.GetPointByDist2d(2, point));
    expectNear(point, CPoint3d(2, 0, 0));
    ASSERT_TRUE(curve.GetPointByDist2d(3, point));
    expectNear(point, CPoint3d(3, 0, 5));
}

TEST(CompositeCurveDistances, PlanDistancesOfPointsInCurveOrder) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(3, 0, 4));
    curve.AppendLine(CPoint3d(3, 0, 4), CPoint3d(3, 2, 4));
    std::vector<double> dists = {99};
    ASSERT_TRUE(curve.CalculateDists2dByPoints(
        {CPoint3d(0, 0, 0), CPoint3d(1.5, 0, 2), CPoint3d(3, 1, 4)}, dists));
    ASSERT_EQ(dists.size(), 3u);
    EXPECT_DOUBLE_EQ(dists[0], 0.0);
    EXPECT_DOUBLE_EQ(dists[1], 1.5);
    // The first piece counts 3 in plan, though it is 5 long, and the point is 1 along the second.
    EXPECT_DOUBLE_EQ(dists[2], 4.0);
    // A point that lies before the current piece is not found again.
    EXPECT_FALSE(curve.CalculateDists2dByPoints({CPoint3d(3, 1, 4), CPoint3d(1.5, 0, 2)}, dists));
    // The first point was found at 3 + 1 = 4 and stays in the list when the second one fails, so
    // after a failure the vector holds the results up to that point.
    EXPECT_EQ(dists, std::vector<double>{4.0});
}

TEST(CompositeCurveDistances, AZeroLengthPieceHoldingAPointGivesItsStart) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(1, 1, 1), CPoint3d(1, 1, 1));
    std::vector<double> dists;
    // The piece has no length to measure along, yet it does hold the point. The answer is success
    // with distance 0.
    ASSERT_TRUE(curve.CalculateDists2dByPoints({CPoint3d(1, 1, 1)}, dists));
    EXPECT_EQ(dists, std::vector<double>{0.0});
}

TEST(CompositeCurveDistances, ThePointAbovePlanPoints) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(4, 0, 8));
    curve.AppendCurveFourOrder(CPoint3d(4, 0, 8), CPoint3d(4, 10, 8), 500, 0.01, true);
    CPoint3d point;
    ASSERT_TRUE(curve.EvalPoint(CPoint2d(1, 0), point));
    // The line climbs 8 over a plan length of 4, so the height at x = 1 is 2.
    expectNear(point, CPoint3d(1, 0, 2));
    // This call needs a plan point on the projection itself; (1, 1) lies beside it and is refused,
    // not moved.
    EXPECT_FALSE(curve.EvalPoint(CPoint2d(1, 1), point));
    // Beside the projection: the nearest plan point of the projection is used.
    ASSERT_TRUE(curve.CorrectProjectionEval(CPoint2d(1, -0.5), point));
    expectNear(point, CPoint3d(1, 0, 2));
    // The nearest plan point is (4, 5), on the second piece. Only x and y are checked, so the test
    // says nothing about the height there.
    ASSERT_TRUE(curve.CorrectProjectionEval(CPoint2d(4.5, 5), point));
    EXPECT_NEAR(point.x, 4, 1e-9);
    EXPECT_NEAR(point.y, 5, 1e-9);
    EXPECT_FALSE(CCompositCurve3d().CorrectProjectionEval(CPoint2d(0, 0), point));
}

TEST(CompositeCurveDistances, AnArcWithoutTheHookFailsTheProjectionCorrection) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(4, 0, 0));
    curve.AppendArc(CPoint3d(4, 0, 0), CPoint3d(5, 1, 0), CPoint3d(4, 1, 0), 1, kPi / 2);
    CPoint3d point(7, 7, 7);
    // The plan point lies on the line, yet the arc further along makes the whole call fail. No
    // hook is installed in this test, and the output stays as it was.
    EXPECT_FALSE(curve.CorrectProjectionEval(CPoint2d(1, 0), point));
    EXPECT_EQ(point, CPoint3d(7, 7, 7));
}

TEST(CompositeCurveDistances, TheClosestPointOfTheEarlierPieceWinsATie) {
    const CCompositCurve3d curve = twoLines();
    CPoint3d closest;
    // For both pieces the nearest point is the shared joint, sqrt 2 away. The next query has a
    // clear winner: the second piece is 1 away, the first 3.
    curve.GetClosestPointTo(CPoint3d(4, -1, 0), closest);
    expectNear(closest, CPoint3d(3, 0, 0));
    curve.GetClosestPointTo(CPoint3d(2, 3, 0), closest);
    expectNear(closest, CPoint3d(3, 3, 0));
}

TEST(CompositeCurveDistances, TangentsOfLinesAndArcs) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(0, 2, 0));
    // The arc starts at (15, 0, 0), away from the line's end at (0, 2, 0). Append accepts the gap,
    // and the tangent queries still find each piece.
    curve.Append(std::make_unique<CCircArc3d>(CPoint3d(10, 0, 0), CVector3d(0, 0, 1),
                                              CVector3d(1, 0, 0), 5, 0, kPi));
    CVector3d deriv;
    ASSERT_TRUE(curve.GetFirstDeriv(CPoint3d(0, 1, 0), deriv, CContext::gTol));
    // The line's tangent has length 1 although the line is 2 long, while the arc's has the length
    // of its radius, 5. Callers that need a direction must normalize it.
    EXPECT_EQ(deriv, CVector3d(0, 1, 0));
    ASSERT_TRUE(curve.GetFirstDeriv(CPoint3d(10, 5, 0), deriv, CContext::gTol));
    EXPECT_NEAR(deriv.length(), 5, 1e-12);
    EXPECT_NEAR(deriv.x, -5, 1e-12);
    EXPECT_FALSE(curve.GetFirstDeriv(CPoint3d(1, 1, 1), deriv, CContext::gTol));
}

TEST(CompositeCurveDistances, IntervalsAndRangesBetweenPoints) {
    const CCompositCurve3d curve = twoLines();
    CInterval interval;
    // The points are given against the curve's direction, at distances 5 and 1. The interval still
    // comes back in ascending order.
    ASSERT_TRUE(curve.GetIntervalByPoints(CPoint3d(3, 2, 0), CPoint3d(1, 0, 0), interval));
    EXPECT_DOUBLE_EQ(interval.lowerBound(), 1.0);
    EXPECT_DOUBLE_EQ(interval.upperBound(), 5.0);
    EXPECT_FALSE(curve.GetIntervalByPoints(CPoint3d(9, 9, 9), CPoint3d(1, 0, 0), interval));

    LineRange3d range;
    ASSERT_TRUE(curve.GetRangeByInterval(CInterval(1.0, 5.0), range));
    expectNear(range.GetStartPoint(), CPoint3d(1, 0, 0));
    expectNear(range.GetEndPoint(), CPoint3d(3, 2, 0));
    // Three refusals: an interval with no bounds set, one with its bounds reversed, and one whose
    // upper bound 9 lies beyond the length 7.
    EXPECT_FALSE(curve.GetRangeByInterval(CInterval(), range));
    EXPECT_FALSE(curve.GetRangeByInterval(CInterval(5.0, 1.0), range));
    EXPECT_FALSE(curve.GetRangeByInterval(CInterval(1.0, 9.0), range));
}

}  // namespace
}  // namespace kest::geometry
