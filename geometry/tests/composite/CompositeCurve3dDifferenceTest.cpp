/*
 * Checks how a composite curve reports where it departs from another curve, in three forms:
 * intervals of distance along the curve itself, a pair of interval lists with one for each curve,
 * and ranges given by their end points. The curves are small chains of lines, plus arcs where end
 * points alone cannot settle the answer. The interval bounds come back as plain distances, so most
 * tests place the pieces on whole coordinates and compare exactly. Output vectors are reused or
 * filled beforehand in places, which makes the tests depend on a successful call replacing their
 * contents.
 */
#include <gtest/gtest.h>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/tests/composite/CompositeCurve3dSamples.h"

namespace kest::geometry {
namespace {

using test::kPi;

// Chains n points into n - 1 pieces, each starting exactly where the last one ended. Fewer than
// two points give an empty curve, since the loop starts at index 1. Collinear points stay separate
// pieces, which the joining test relies on.
CCompositCurve3d lines(const std::vector<CPoint3d>& points) {
    CCompositCurve3d curve;
    for (std::size_t i = 1; i < points.size(); ++i) curve.AppendLine(points[i - 1], points[i]);
    return curve;
}

// Turns intervals into pairs, which compare with == and print when a test fails. The comparison is
// exact, so expected bounds must be the very doubles the curve computes.
std::vector<std::pair<double, double>> boundsOf(const std::vector<CInterval>& intervals) {
    std::vector<std::pair<double, double>> bounds;
    for (const CInterval& i : intervals) bounds.emplace_back(i.lowerBound(), i.upperBound());
    return bounds;
}

using Bounds = std::vector<std::pair<double, double>>;

TEST(CompositeCurveDifference, ACurveDiffersNowhereFromItself) {
    CCompositCurve3d curve = lines({CPoint3d(0, 0, 0), CPoint3d(5, 0, 0), CPoint3d(5, 5, 1)});
    // The arc runs from the chain's end (5, 5, 1) counterclockwise round (6, 5, 1) for three
    // quarters of a turn, from angle pi to 2.5 pi, which is (6, 6, 1).
    curve.AppendArcToEnd(CPoint3d(6, 6, 1), CPoint3d(6, 5, 1), 1, 1.5 * kPi);
    // A leftover interval goes in, so an empty result proves that the call clears its output and
    // doesn't just add nothing.
    std::vector<CInterval> intervals = {CInterval(1.0, 2.0)};
    ASSERT_TRUE(curve.GetDifferenceIntervals(curve, intervals));
    EXPECT_TRUE(intervals.empty());
    std::vector<CInterval> mine;
    std::vector<CInterval> others;
    ASSERT_TRUE(curve.GetDifferenceIntervalsEx(curve, mine, others));
    EXPECT_TRUE(mine.empty());
    EXPECT_TRUE(others.empty());
    std::vector<LineRange3d> ranges;
    EXPECT_EQ(curve.GetDifferenceRanges(curve, ranges), DifferenceResult::kDiffNone);
    EXPECT_TRUE(ranges.empty());
}

TEST(CompositeCurveDifference, AnEmptyCurveOnEitherSideFails) {
    const CCompositCurve3d empty;
    const CCompositCurve3d curve = lines({CPoint3d(0, 0, 0), CPoint3d(5, 0, 0)});
    std::vector<CInterval> intervals;
    std::vector<CInterval> others;
    std::vector<LineRange3d> ranges;
    // The empty curve is tried both as argument and as the curve asked. Either way the answer is a
    // failure, not "differs everywhere" or "no difference".
    EXPECT_FALSE(curve.GetDifferenceIntervals(empty, intervals));
    EXPECT_FALSE(empty.GetDifferenceIntervals(curve, intervals));
    EXPECT_FALSE(curve.GetDifferenceIntervalsEx(empty, intervals, others));
    EXPECT_EQ(empty.GetDifferenceRanges(curve, ranges), DifferenceResult::kDiffFailed);
}

TEST(CompositeCurveDifference, AShorterCurveOnTheLineLeavesBothEnds) {
    const CCompositCurve3d a = lines({CPoint3d(0, 0, 0), CPoint3d(10, 0, 0)});
    const CCompositCurve3d b = lines({CPoint3d(4, 0, 0), CPoint3d(6, 0, 0)});
    std::vector<CInterval> intervals;
    ASSERT_TRUE(a.GetDifferenceIntervals(b, intervals));
    // B's ends cut A at 4 and 6. The stretch from 4 to 6 lies on B and drops out, which leaves 0
    // to 4 and 6 to 10.
    EXPECT_EQ(boundsOf(intervals), (Bounds{{0, 4}, {6, 10}}));
    std::vector<LineRange3d> ranges;
    ASSERT_EQ(a.GetDifferenceRanges(b, ranges), DifferenceResult::kDiffPartial);
    EXPECT_EQ(ranges, (std::vector<LineRange3d>{{CPoint3d(0, 0, 0), CPoint3d(4, 0, 0)},
                                                {CPoint3d(6, 0, 0), CPoint3d(10, 0, 0)}}));
    std::vector<CInterval> mine;
    std::vector<CInterval> others;
    ASSERT_TRUE(a.GetDifferenceIntervalsEx(b, mine, others));
    EXPECT_EQ(boundsOf(mine), (Bounds{{0, 4}, {6, 10}}));
    EXPECT_TRUE(others.empty());
    // With the roles swapped, the vectors still hold the last answer: mine must be emptied and
    // others filled. The bounds in others are distances along A, the curve passed in, not along B.
    ASSERT_TRUE(b.GetDifferenceIntervalsEx(a, mine, others));
    EXPECT_TRUE(mine.empty());
    EXPECT_EQ(boundsOf(others), (Bounds{{0, 4}, {6, 10}}));
}

TEST(CompositeCurveDifference, TouchingStretchesAreJoinedOnlyWhereSaid) {
    // A's joint at 5 lies on a straight run, so only the piece boundary separates the two halves.
    // B runs 50 away and shares nothing with A.
    const CCompositCurve3d a = lines({CPoint3d(0, 0, 0), CPoint3d(5, 0, 0), CPoint3d(10, 0, 0)});
    const CCompositCurve3d b = lines({CPoint3d(0, 50, 0), CPoint3d(10, 50, 0)});
    std::vector<CInterval> intervals;
    ASSERT_TRUE(a.GetDifferenceIntervals(b, intervals));
    // The plain intervals keep the boundary at 5, while the paired lists and the ranges below
    // merge the touching stretches into one from 0 to 10.
    EXPECT_EQ(boundsOf(intervals), (Bounds{{0, 5}, {5, 10}}));
    std::vector<CInterval> mine;
    std::vector<CInterval> others;
    ASSERT_TRUE(a.GetDifferenceIntervalsEx(b, mine, others));
    EXPECT_EQ(boundsOf(mine), (Bounds{{0, 10}}));
    EXPECT_EQ(boundsOf(others), (Bounds{{0, 10}}));
    std::vector<LineRange3d> ranges;
    ASSERT_EQ(a.GetDifferenceRanges(b, ranges), DifferenceResult::kDiffPartial);
    EXPECT_EQ(ranges, (std::vector<LineRange3d>{{CPoint3d(0, 0, 0), CPoint3d(10, 0, 0)}}));
}

TEST(CompositeCurveDifference, ANodeWithinTheFixedDistanceOfAnotherIsNotAdded) {
    // B's start lies 5e-10 along A: too close to A's start to become a node, so A's one
    // stretch keeps its own start, which B does not hold, and differs as a whole.
    const CCompositCurve3d a = lines({CPoint3d(0, 0, 0), CPoint3d(10, 0, 0)});
    const CCompositCurve3d b = lines({CPoint3d(5e-10, 0, 0), CPoint3d(10, 0, 0)});
    std::vector<CInterval> intervals;
    ASSERT_TRUE(a.GetDifferenceIntervals(b, intervals));
    EXPECT_EQ(boundsOf(intervals), (Bounds{{0, 10}}));
    // Far enough along, it splits the stretch.
    const CCompositCurve3d c = lines({CPoint3d(1e-6, 0, 0), CPoint3d(10, 0, 0)});
    ASSERT_TRUE(a.GetDifferenceIntervals(c, intervals));
    // Only the first 1e-6 of A lies before C's start. The rest is common to both, so the bound is
    // the new node's own distance.
    EXPECT_EQ(boundsOf(intervals), (Bounds{{0, 1e-6}}));
}

// The parameter is the arc's sweep in radians.
class ArcAgainstChord : public ::testing::TestWithParam<double> {};

TEST_P(ArcAgainstChord, TheMiddleTellsAnArcFromItsChord) {
    const double sweep = GetParam();
    const CPoint3d centre(0, 0, 0);
    CCompositCurve3d arc;
    arc.Append(
        std::make_unique<CCircArc3d>(centre, CVector3d(0, 0, 1), CVector3d(1, 0, 0), 2, 0, sweep));
    CPoint3d start;
    CPoint3d end;
    ASSERT_TRUE(arc.GetStartEndPnts(start, end));
    // The chord shares both end points with the arc, so a comparison of ends alone would find no
    // difference. With sweep 0.3 and radius 2 the middles are only about 0.022 apart.
    const CCompositCurve3d chord = lines({start, end});
    std::vector<CInterval> intervals;
    ASSERT_TRUE(arc.GetDifferenceIntervals(chord, intervals));
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_NEAR(intervals[0].lowerBound(), 0, 1e-12);
    // Bounds are arc lengths, radius times sweep: a sweep of 0.3 at radius 2 gives an interval
    // from 0 to 0.6.
    EXPECT_NEAR(intervals[0].upperBound(), 2 * sweep, 1e-12);
}

// The sweeps lie on both sides of a half turn and just short of a full one, where the arc's ends
// are only about 0.02 apart and the chord is very short.
INSTANTIATE_TEST_SUITE_P(EverySize, ArcAgainstChord,
                         ::testing::Values(0.3, kPi - 0.01, kPi + 0.01, 1.5 * kPi, 2 * kPi - 0.01));

}  // namespace
}  // namespace kest::geometry
