/*
 * Tests the parallel lines drawn at a fixed distance to the left and right of a composite curve,
 * and the pair of offset points at one position on it. Pieces are offset one by one, arcs by way
 * of sampled points, and the results are joined, so the tests concentrate on the corners:
 * crossings, bridged gaps and runs that vanish. Expected values come from plan geometry, with
 * heights carried over from the curve. The left and right vectors are both input and output, since
 * new points continue whatever they already hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/polyline2d/EquidistantLines.h"
#include "geometry/tests/composite/CompositeCurve3dSamples.h"

namespace kest::geometry {
namespace {

using test::ArcCase;
using Points = std::vector<CPoint3d>;

// A size mismatch ends this helper before the loop can index past the shorter list. It does not
// end the calling test, which carries on with its next statement.
void expectPoints(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-9) << i;
    }
}

CCompositCurve3d lines(const Points& points) {
    CCompositCurve3d curve;
    for (std::size_t i = 1; i < points.size(); ++i) curve.AppendLine(points[i - 1], points[i]);
    return curve;
}

// Left is seen in the direction of travel, so it is +y for a line running along +x. The shift is
// made in plan only, and the heights 0 and 5 pass through unchanged.
TEST(CompositeCurveOffset, ALineIsOffsetSquareAndKeepsItsHeights) {
    const CCompositCurve3d curve = lines({CPoint3d(0, 0, 0), CPoint3d(10, 0, 5)});
    Points left;
    Points right;
    ASSERT_TRUE(curve.GetAequidistansPoints(1, left, right, CCompositCurve3d::kSquareEnds));
    expectPoints(left, {CPoint3d(0, 1, 0), CPoint3d(10, 1, 5)});
    expectPoints(right, {CPoint3d(0, -1, 0), CPoint3d(10, -1, 5)});
}

TEST(CompositeCurveOffset, VerticalEndsKeepTheCurvesX) {
    const CCompositCurve3d curve = lines({CPoint3d(0, 0, 0), CPoint3d(10, 10, 0)});
    Points left;
    Points right;
    ASSERT_TRUE(curve.GetAequidistansPoints(1, left, right, CCompositCurve3d::kVerticalEnds));
    // Ends are moved along y instead of square to the line. At 45 degrees a spacing of 1 needs a
    // step of 1 / cos 45 = sqrt 2 along y.
    expectPoints(left, {CPoint3d(0, std::sqrt(2.0), 0), CPoint3d(10, 10 + std::sqrt(2.0), 0)});
    expectPoints(right, {CPoint3d(0, -std::sqrt(2.0), 0), CPoint3d(10, 10 - std::sqrt(2.0), 0)});
}

TEST(CompositeCurveOffset, EachLinePieceIsOffsetByItselfAndTheInnerLoopCut) {
    const CCompositCurve3d curve =
        lines({CPoint3d(0, 0, 0), CPoint3d(10, 0, 0), CPoint3d(10, 10, 0)});
    Points left;
    Points right;
    ASSERT_TRUE(curve.GetAequidistansPoints(1, left, right, CCompositCurve3d::kSquareEnds));
    // On the left the offsets (0, 1)-(10, 1) and (9, 0)-(9, 10) cross at (9, 1). The overshoot on
    // both sides of the crossing is cut away, and that point becomes the corner.
    expectPoints(left, {CPoint3d(0, 1, 0), CPoint3d(9, 1, 0), CPoint3d(9, 10, 0)});
    // The outer corner is bridged by a straight step, not mitred.
    expectPoints(
        right, {CPoint3d(0, -1, 0), CPoint3d(10, -1, 0), CPoint3d(11, 0, 0), CPoint3d(11, 10, 0)});
}

TEST(CompositeCurveOffset, ACrossingOfTheOffsetLineReplacesItsLoop) {
    // A narrow zig-zag. Its pieces offset on their left: (0,2)-(10,2), (8,0)-(8,1) and
    // (10,-1)-(0,-1); the steps between them, (10,2)-(8,0) and (8,1)-(10,-1), cross at
    // (8.5, 0.5), which takes the place of the loop.
    const CCompositCurve3d curve =
        lines({CPoint3d(0, 0, 0), CPoint3d(10, 0, 2), CPoint3d(10, 1, 2), CPoint3d(0, 1, 4)});
    Points left;
    Points right;
    ASSERT_TRUE(curve.GetAequidistansPoints(2, left, right, CCompositCurve3d::kSquareEnds));
    // The crossing has height 2 because the ends of both crossing steps are at height 2.
    expectPoints(left, {CPoint3d(0, 2, 0), CPoint3d(10, 2, 2), CPoint3d(8.5, 0.5, 2),
                        CPoint3d(10, -1, 2), CPoint3d(0, -1, 4)});
}

TEST(CompositeCurveOffset, OffsetsJoinOntoTheLinesGiven) {
    const CCompositCurve3d curve = lines({CPoint3d(0, 0, 0), CPoint3d(10, 0, 0)});
    // The left line already ends where the new offset starts, so (0, 1, 0) appears once in the
    // result. The right line ends elsewhere and gains both new points. Vectors must be empty when
    // only this curve's offsets are wanted.
    Points left = {CPoint3d(-5, 1, 0), CPoint3d(0, 1, 0)};
    Points right = {CPoint3d(-5, -3, 0)};
    ASSERT_TRUE(curve.GetAequidistansPoints(1, left, right, CCompositCurve3d::kSquareEnds));
    expectPoints(left, {CPoint3d(-5, 1, 0), CPoint3d(0, 1, 0), CPoint3d(10, 1, 0)});
    expectPoints(right, {CPoint3d(-5, -3, 0), CPoint3d(0, -1, 0), CPoint3d(10, -1, 0)});
}

TEST(CompositeCurveOffset, AnArcOffsetInwardsBeyondItsRadiusIsDroppedAndTheLinesMeet) {
    CCompositCurve3d curve = lines({CPoint3d(-10, 0, 0), CPoint3d(0, 0, 0)});
    // A quarter circle of radius 1 turning left. An offset of 3 to the left passes its centre, so
    // no inner arc remains. The neighbouring lines, offset to y = 3 and x = -2, then meet at (-2,
    // 3).
    curve.Append(std::make_unique<CCircArc3d>(CPoint3d(0, 1, 0), CVector3d(0, 0, 1),
                                              CVector3d(0, -1, 0), 1, 0, test::kPi / 2));
    curve.AppendLine(CPoint3d(1, 1, 0), CPoint3d(1, 11, 0));
    Points left;
    Points right;
    ASSERT_TRUE(curve.GetAequidistansPoints(3, left, right, CCompositCurve3d::kSquareEnds));
    expectPoints(left, {CPoint3d(-10, 3, 0), CPoint3d(-2, 3, 0), CPoint3d(-2, 11, 0)});
    // Outside: the first line's run, the arc's eight points, the last line's run; the arc's
    // corners are mitred on the radii of its samples.
    ASSERT_EQ(right.size(), 12u);
    expectPoints({right.front(), right.back()}, {CPoint3d(-10, -3, 0), CPoint3d(4, 11, 0)});
    // A quarter turn with eight samples has seven steps. A corner lies on the sample's radius,
    // where the distance grows from 3 to 3 divided by the cosine of half a step.
    const double mitre = 3 / std::cos(test::kPi / 2 / 7 / 2);
    // Indices 2 to 9 belong to the arc. The first and last of these are offset square to their
    // chords and not mitred, so only 3 to 8 have the mitred distance from the centre.
    for (std::size_t i = 3; i <= 8; ++i) {
        EXPECT_NEAR(right[i].distanceTo(CPoint3d(0, 1, 0)), 1 + mitre, 1e-9) << i;
    }
}

class ArcOffsets : public ::testing::TestWithParam<ArcCase> {};

// Whether the sample polygon's ends, offset square to their chords, overshoot each other on
// the concave side: an arc that nearly closes.
bool innerEndsOverlap(const ArcCase& c, double d, std::size_t count) {
    const double step = std::fabs(c.sweep) / (count - 1);
    // The left side is the gap between the arc's two ends. Each end offset leans half a step away
    // from its radius and so moves d * sin(step / 2) sideways, towards the other end. With radius
    // 2, sweep 2 pi - 0.01, d = 1 and 20 samples, the gap is 0.02 against 0.33, so they overlap.
    return 2 * c.radius * std::sin((2 * test::kPi - std::fabs(c.sweep)) / 2) <
           2 * d * std::sin(step / 2);
}

TEST_P(ArcOffsets, CornerPointsLieOnTheRadiiOfTheSamples) {
    const ArcCase& c = GetParam();
    CCompositCurve3d curve;
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    Points left;
    Points right;
    const double d = 1;
    ASSERT_TRUE(curve.GetAequidistansPoints(d, left, right, CCompositCurve3d::kSquareEnds));
    // Follows the curve's own sampling, 20 points for an arc longer than 10 and 8 otherwise. If
    // that rule changes, this line must change with it, or the size checks below fail.
    const std::size_t count = c.length() > 10 ? 20 : 8;
    // The sample polygon's corners are mitred along the radii.
    const double step = std::fabs(c.sweep) / (count - 1);
    const double mitre = d / std::cos(step / 2);
    const bool leftTurn = c.sweep > 0;
    // The centre is on the left of a counterclockwise arc, so its left offset is the inner one;
    // for a clockwise arc the sides swap.
    const Points& inner = leftTurn ? left : right;
    const Points& outer = leftTurn ? right : left;
    ASSERT_EQ(outer.size(), count);
    // The inner line of an arc that nearly closes crosses itself at its ends; its run is
    // dropped by the chord test.
    const bool withInner = !innerEndsOverlap(c, d, count);
    ASSERT_EQ(inner.size(), withInner ? count : 0);
    // The two end points are left out because they are square to the end chords and do not lie on
    // the radii.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const CPoint3d sample = c.pointAt(c.length() * static_cast<double>(i) / (count - 1));
        const CVector3d radial = (sample - c.centre()) / c.radius;
        // Outer corners move away from the centre and inner ones towards it, both by the mitred
        // distance, which is slightly more than d.
        EXPECT_NEAR(outer[i].distanceTo(sample + radial * mitre), 0, 1e-9) << i;
        if (withInner) {
            EXPECT_NEAR(inner[i].distanceTo(sample - radial * mitre), 0, 1e-9) << i;
        }
    }
}

TEST_P(ArcOffsets, OffsetPointsOfCurvePoints) {
    const ArcCase& c = GetParam();
    CCompositCurve3d curve;
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    Points samples;
    ASSERT_TRUE(curve.GetSimplePoints(samples));
    std::vector<CPoint3d> chain;
    // Samples the arc again with the same number of points, so that chain[i] matches samples[i]
    // and the expected offsets at a vertex can be computed from its neighbours.
    c.piece().getSamplePoints(static_cast<int>(samples.size()), chain);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        CPoint3d l;
        CPoint3d r;
        CPoint3d expectedLeft;
        CPoint3d expectedRight;
        ASSERT_TRUE(EquidistantPointsAtChainVertex(chain, i, 1, 0, expectedLeft, expectedRight));
        ASSERT_TRUE(curve.GetEquidistanPoint(1, samples[i], l, r, CCompositCurve3d::kSquareEnds));
        EXPECT_NEAR(l.distanceTo(expectedLeft), 0, 1e-9) << i;
        EXPECT_NEAR(r.distanceTo(expectedRight), 0, 1e-9) << i;
    }
    // Between two samples the points are square to the chord.
    const CPoint3d between = samples[0] + (samples[1] - samples[0]) / 2;
    CPoint3d l;
    CPoint3d r;
    ASSERT_TRUE(curve.GetEquidistanPoint(1, between, l, r, CCompositCurve3d::kSquareEnds));
    EXPECT_NEAR(l.distanceTo(between), 1, 1e-12);
    EXPECT_NEAR(r.distanceTo(between), 1, 1e-12);
    const CVector3d chord = samples[1] - samples[0];
    EXPECT_NEAR((l - between).dotProduct(chord), 0, 1e-12);
    // A positive z of the cross product puts l on the left of the travel direction. The checks on
    // distance and right angle alone would also pass with left and right exchanged.
    EXPECT_GT(chord.crossProduct(l - between).z, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySize, ArcOffsets, ::testing::ValuesIn(test::arcCases()),
                         test::arcCaseName);

TEST(CompositeCurveOffset, OffsetPointsAtTheStartWithAVerticalStart) {
    const CCompositCurve3d curve =
        lines({CPoint3d(0, 0, 1), CPoint3d(10, 10, 1), CPoint3d(20, 10, 1)});
    CPoint3d left;
    CPoint3d right;
    ASSERT_TRUE(curve.GetEquidistanPoint(1, CPoint3d(0, 0, 1), left, right,
                                         CCompositCurve3d::kVerticalStart));
    // The curve starts at 45 degrees, so the vertical offset is sqrt 2, not 1.
    expectPoints({left, right}, {CPoint3d(0, std::sqrt(2.0), 1), CPoint3d(0, -std::sqrt(2.0), 1)});
    ASSERT_TRUE(curve.GetEquidistanPoint(1, CPoint3d(15, 10, 1), left, right,
                                         CCompositCurve3d::kVerticalStart));
    // The flag concerns the start only. On the level second piece the points are at the plain
    // distance 1 above and below.
    expectPoints({left, right}, {CPoint3d(15, 11, 1), CPoint3d(15, 9, 1)});
}

TEST(CompositeCurveOffset, APointOffTheCurveHasNoOffsetPoints) {
    const CCompositCurve3d curve = lines({CPoint3d(0, 0, 0), CPoint3d(10, 0, 0)});
    CPoint3d left(7, 7, 7);
    CPoint3d right(7, 7, 7);
    // The point is 1 beside the line. It is refused rather than moved onto the curve, and the left
    // output keeps its old value.
    EXPECT_FALSE(curve.GetEquidistanPoint(1, CPoint3d(5, 1, 0), left, right, 0));
    EXPECT_EQ(left, CPoint3d(7, 7, 7));
    EXPECT_FALSE(CCompositCurve3d().GetEquidistanPoint(1, CPoint3d(0, 0, 0), left, right, 0));
}

}  // namespace
}  // namespace kest::geometry
