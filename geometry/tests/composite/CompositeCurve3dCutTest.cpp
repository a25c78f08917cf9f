/*
 * Checks how a composite curve is cut by points or distances, split at inserted points and sampled
 * into points. For arcs, each sample is placed between two vertical lines, and the resulting part
 * is compared with the same stretch computed from the case. The remaining tests use short line
 * paths with exact coordinates, where counts and end points show which pieces were cut, copied or
 * left out. They also fix the behaviour for reversed, missing and off-curve points, and whether a
 * target keeps its earlier content.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "geometry/tests/composite/CompositeCurve3dSamples.h"

namespace kest::geometry {
namespace {

using test::ArcCase;
using test::kPi;

void expectNear(const CPoint3d& actual, const CPoint3d& expected, double band = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, band);
    EXPECT_NEAR(actual.y, expected.y, band);
    EXPECT_NEAR(actual.z, expected.z, band);
}

// The arc is the part of the case's arc from the length `from` to the length `to` (run
// backwards when `to` < `from`).
void expectArcPart(const CCurve3d* piece, const ArcCase& c, double from, double to) {
    // The cast gives null for a missing piece or one of another kind. ASSERT_NE then leaves only
    // this helper; the calling test carries on with its next line.
    const auto* arc = dynamic_cast<const CCircArc3d*>(piece);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->radius(), c.radius, 1e-12);
    // A part run backwards has to < from, while an arc's length is positive.
    EXPECT_NEAR(arc->length(), std::fabs(to - from), 1e-9);
    expectNear(arc->start(), c.pointAt(from));
    // The middle point fixes which way round the arc runs; the ends alone would also fit the other
    // arc between them.
    expectNear(arc->middle(), c.pointAt((from + to) / 2));
    expectNear(arc->finish(), c.pointAt(to));
}

// A line into the arc's start, the arc, and a line out of its end.
CCompositCurve3d throughArc(const ArcCase& c) {
    CCompositCurve3d curve;
    // The line into the arc is vertical and 3 long, so the arc starts at distance 3 along the
    // whole curve.
    curve.AppendLine(c.start() + CVector3d(0, 0, -3), c.start());
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    curve.AppendLine(c.end(), c.end() + CVector3d(0, 0, 3));
    return curve;
}

class ArcCuts : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcCuts, APartWithinTheArcTurnsAsTheArcDoes) {
    const ArcCase& c = GetParam();
    const double length = c.length();
    CCompositCurve3d target;
    // Both points lie on the arc, so neither line may contribute a piece. Keeping 90 percent of
    // the length leaves a large sweep large after the cut.
    ASSERT_TRUE(throughArc(c).CutByPoints(c.pointAt(0.05 * length), c.pointAt(0.95 * length),
                                          target, CContext::gTol));
    ASSERT_EQ(target.GetCount(), 1u);
    expectArcPart(target.GetAt(0), c, 0.05 * length, 0.95 * length);
}

TEST_P(ArcCuts, PartsFromTheLinesIntoTheArcAndOut) {
    const ArcCase& c = GetParam();
    const CCompositCurve3d curve = throughArc(c);
    const double length = c.length();
    CCompositCurve3d into;
    // The first point lies on the lower line, 1 before the arc. The result is the rest of that
    // line plus the arc from its start to 0.9 of its length.
    ASSERT_TRUE(curve.CutByPoints(c.start() + CVector3d(0, 0, -1), c.pointAt(0.9 * length), into,
                                  CContext::gTol));
    ASSERT_EQ(into.GetCount(), 2u);
    expectNear(into.GetAt_AsLine(0)->startPoint(), c.start() + CVector3d(0, 0, -1));
    expectArcPart(into.GetAt(1), c, 0, 0.9 * length);

    CCompositCurve3d out;
    ASSERT_TRUE(curve.CutByPoints(c.pointAt(0.1 * length), c.end() + CVector3d(0, 0, 2), out,
                                  CContext::gTol));
    ASSERT_EQ(out.GetCount(), 2u);
    // Leaving the arc, the first piece is cut at its front only and must run on to the arc's own
    // end.
    expectArcPart(out.GetAt(0), c, 0.1 * length, length);
    expectNear(out.GetAt_AsLine(1)->endPoint(), c.end() + CVector3d(0, 0, 2));
}

TEST_P(ArcCuts, AWholeArcBetweenTheLinesIsCopied) {
    const ArcCase& c = GetParam();
    CCompositCurve3d target;
    // Both points lie on the lines, so the arc is a middle piece and must arrive whole.
    ASSERT_TRUE(throughArc(c).CutByPoints(c.start() + CVector3d(0, 0, -1),
                                          c.end() + CVector3d(0, 0, 1), target, CContext::gTol));
    ASSERT_EQ(target.GetCount(), 3u);
    expectArcPart(target.GetAt(1), c, 0, c.length());
}

TEST_P(ArcCuts, PointsInReverseOrderOnOneArcGiveThePartRunBackwards) {
    const ArcCase& c = GetParam();
    const double length = c.length();
    CCompositCurve3d target;
    // Within one arc, points in reverse order are accepted and the part is turned round. Across
    // several pieces the reverse order is refused, as PartsOfLinePieces shows.
    ASSERT_TRUE(throughArc(c).CutByPoints(c.pointAt(0.8 * length), c.pointAt(0.3 * length), target,
                                          CContext::gTol));
    ASSERT_EQ(target.GetCount(), 1u);
    expectArcPart(target.GetAt(0), c, 0.8 * length, 0.3 * length);
}

TEST_P(ArcCuts, CutsByDistanceMatchCutsByPoints) {
    const ArcCase& c = GetParam();
    const double length = c.length();
    CCompositCurve3d target;
    // Distances count from the start of the curve, so the 3 units of the first line are added to
    // reach a place on the arc.
    ASSERT_TRUE(throughArc(c).CutByDist(3 + 0.25 * length, 3 + 0.75 * length, target));
    ASSERT_EQ(target.GetCount(), 1u);
    expectArcPart(target.GetAt(0), c, 0.25 * length, 0.75 * length);
}

TEST_P(ArcCuts, InsertingAPointSplitsTheArcInTwo) {
    const ArcCase& c = GetParam();
    // The hook is declared before its scope and therefore outlives it.
    test::PlanArcHook hook;
    const test::HookScope scope(hook);
    CCompositCurve3d curve;
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    const CPoint3d at = c.pointAt(0.4 * c.length());
    // The inserted point is looked up in plan: z = 100 is far off the arc, yet the split succeeds
    // and both parts meet at the arc's own height.
    ASSERT_TRUE(curve.InsertPoint(CPoint3d(at.x, at.y, 100)));
    ASSERT_EQ(curve.GetCount(), 2u);
    expectArcPart(curve.GetAt(0), c, 0, 0.4 * c.length());
    expectArcPart(curve.GetAt(1), c, 0.4 * c.length(), c.length());
}

TEST_P(ArcCuts, SimplePointsSampleTheArcAtEqualAngles) {
    const ArcCase& c = GetParam();
    CCompositCurve3d curve;
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    std::vector<CPoint3d> points;
    ASSERT_TRUE(curve.GetSimplePoints(points));
    // Long arcs give 20 points and short ones 8; the exact limit is checked in
    // SimplePointsOfLinesAndArcsOfTheSampleThreshold.
    const std::size_t count = c.length() > 10 ? 20 : 8;
    ASSERT_EQ(points.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first sample on the start and the last on the end: 8
        // points are 7 equal steps.
        expectNear(points[i], c.pointAt(c.length() * static_cast<double>(i) / (count - 1)));
    }
}

// Runs each arc test above once for every sample arc.
INSTANTIATE_TEST_SUITE_P(EverySize, ArcCuts, ::testing::ValuesIn(test::arcCases()),
                         test::arcCaseName);

// Joins n points with n - 1 line pieces; fewer than two points give an empty curve. Neighbouring
// pieces receive the same joint value, so the tests can compare joints exactly.
CCompositCurve3d lines(const std::vector<CPoint3d>& points) {
    CCompositCurve3d curve;
    for (std::size_t i = 1; i < points.size(); ++i) curve.AppendLine(points[i - 1], points[i]);
    return curve;
}

// The path A, B, C, D turns at B and again at C. From B to C it climbs 2 over a plan length of 4,
// so halfway it passes (4, 2, 1).
const CPoint3d A(0, 0, 0);
const CPoint3d B(4, 0, 0);
const CPoint3d C(4, 4, 2);
const CPoint3d D(8, 4, 2);

TEST(CompositeCurveCut, PartsOfLinePieces) {
    const CCompositCurve3d curve = lines({A, B, C});
    const CPoint3d m1(1, 0, 0);
    const CPoint3d m2(4, 2, 1);
    CCompositCurve3d target;
    // m1 is a quarter of the way along the first piece and m2 the middle of the second, so both
    // pieces are cut and meet at B.
    ASSERT_TRUE(curve.CutByPoints(m1, m2, target, CContext::gTol));
    ASSERT_EQ(target.GetCount(), 2u);
    EXPECT_EQ(target.GetAt_AsLine(0)->startPoint(), m1);
    EXPECT_EQ(target.GetAt_AsLine(0)->endPoint(), B);
    EXPECT_EQ(target.GetAt_AsLine(1)->startPoint(), B);
    EXPECT_EQ(target.GetAt_AsLine(1)->endPoint(), m2);

    CCompositCurve3d reversed;
    // Points in reverse order on different pieces are refused, and nothing is added to the target.
    EXPECT_FALSE(curve.CutByPoints(m2, m1, reversed, CContext::gTol));
    EXPECT_TRUE(reversed.IsEmpty());

    CCompositCurve3d one;
    // Both points on one line give a single piece that is cut at both ends.
    ASSERT_TRUE(curve.CutByPoints(CPoint3d(1, 0, 0), CPoint3d(3, 0, 0), one, CContext::gTol));
    ASSERT_EQ(one.GetCount(), 1u);
    EXPECT_EQ(one.GetAt_AsLine(0)->endPoint(), CPoint3d(3, 0, 0));
}

TEST(CompositeCurveCut, APointAtAJointStartsOnTheLaterPiece) {
    const CCompositCurve3d curve = lines({A, B, C});
    CCompositCurve3d target;
    // B ends the first piece and starts the second. Taking the first would add a piece of zero
    // length and make the count 2.
    ASSERT_TRUE(curve.CutByPoints(B, CPoint3d(4, 2, 1), target, CContext::gTol));
    ASSERT_EQ(target.GetCount(), 1u);
    EXPECT_EQ(target.GetAt_AsLine(0)->startPoint(), B);
}

TEST(CompositeCurveCut, MiddlePiecesAreCopiedAndTheTargetKeepsItsPieces) {
    const CCompositCurve3d curve = lines({A, B, C, D});
    CCompositCurve3d target = lines({CPoint3d(-5, 0, 0), CPoint3d(-4, 0, 0)});
    // The cut appends to the target: one piece was there already, and three follow, the end of A
    // to B, the whole of B to C and the start of C to D.
    ASSERT_TRUE(curve.CutByPoints(CPoint3d(2, 0, 0), CPoint3d(6, 4, 2), target, CContext::gTol));
    ASSERT_EQ(target.GetCount(), 4u);
    EXPECT_EQ(target.GetAt_AsLine(0)->startPoint(), CPoint3d(-5, 0, 0));
    EXPECT_EQ(target.GetAt_AsLine(1)->startPoint(), CPoint3d(2, 0, 0));
    EXPECT_EQ(target.GetAt_AsLine(2)->startPoint(), B);
    EXPECT_EQ(target.GetAt_AsLine(2)->endPoint(), C);
    EXPECT_EQ(target.GetAt_AsLine(3)->endPoint(), CPoint3d(6, 4, 2));
}

TEST(CompositeCurveCut, CutsThatFindNoPoints) {
    const CCompositCurve3d curve = lines({A, B});
    CCompositCurve3d target;
    EXPECT_FALSE(CCompositCurve3d().CutByPoints(A, B, target, CContext::gTol));
    // One point off the curve is enough to refuse the cut, whether it is the end or, in the next
    // call, the start.
    EXPECT_FALSE(curve.CutByPoints(A, CPoint3d(9, 9, 9), target, CContext::gTol));
    EXPECT_FALSE(curve.CutByPoints(CPoint3d(9, 9, 9), B, target, CContext::gTol));
    // The line is 4 long, so a cut to distance 5 would run past its end.
    EXPECT_FALSE(curve.CutByDist(1, 5, target));
    // All calls above share this target, so it shows that none of them added anything.
    EXPECT_TRUE(target.IsEmpty());
}

TEST(CompositeCurveCut, AFourOrderPieceIsCutByItsOwnRule) {
    CCompositCurve3d curve;
    curve.AppendCurveFourOrder(CPoint3d(0, 0, 0), CPoint3d(20, 0, 0), 400, 0.02, true);
    const CFourOrderCurve& piece = *curve.GetAt_AsFourOrderCurve(0);
    std::vector<CPoint3d> vertices = piece.vertices().GetPoints();
    // Makes indices 2 and 8 valid and leaves vertices on both sides of the cut, so that the part
    // is shorter at each end.
    ASSERT_GE(vertices.size(), 10u);
    CCompositCurve3d target;
    ASSERT_TRUE(curve.CutByPoints(vertices[2], vertices[8], target, CContext::gTol));
    ASSERT_EQ(target.GetCount(), 1u);
    const CFourOrderCurve* part = target.GetAt_AsFourOrderCurve(0);
    // The part keeps the kind of its source; it is not broken up into lines.
    ASSERT_NE(part, nullptr);
    expectNear(part->start(), vertices[2]);
    expectNear(part->finish(), vertices[8]);
}

TEST(CompositeCurveCut, InsertingPointsIntoLinePieces) {
    CCompositCurve3d curve = lines({A, B, C});
    // Again the lookup is in plan: the new joint is at (2, 0, 0), on the line, not at the given
    // height of 50.
    ASSERT_TRUE(curve.InsertPoint(CPoint3d(2, 0, 50)));
    ASSERT_EQ(curve.GetCount(), 3u);
    EXPECT_EQ(curve.GetAt_AsLine(0)->endPoint(), CPoint3d(2, 0, 0));
    EXPECT_EQ(curve.GetAt_AsLine(1)->startPoint(), CPoint3d(2, 0, 0));
    EXPECT_EQ(curve.GetAt_AsLine(1)->endPoint(), B);

    // The point lies above A, where the curve already starts, so the call succeeds without adding
    // a piece.
    ASSERT_TRUE(curve.InsertPoint(CPoint3d(0, 0, 7)));
    EXPECT_EQ(curve.GetCount(), 3u);
    // Off the line in plan the insertion fails, and the pieces stay as they were.
    EXPECT_FALSE(curve.InsertPoint(CPoint3d(1, 1, 0)));
    EXPECT_EQ(curve.GetCount(), 3u);
}

TEST(CompositeCurveCut, AFourOrderPieceIsNotSplitAndOtherKindsFail) {
    CCompositCurve3d curve;
    curve.AppendCurveFourOrder(CPoint3d(0, 0, 0), CPoint3d(10, 0, 0), 400, 0.02, true);
    // True does not mean that a piece was split: here the count stays at 1.
    EXPECT_TRUE(curve.InsertPoint(CPoint3d(5, 0, 0)));
    EXPECT_EQ(curve.GetCount(), 1u);
}

TEST(CompositeCurveCut, ElevationPointsAreInsertedUntilOneFails) {
    CCompositCurve3d curve = lines({A, B, C});
    // Two insertions into the same original line turn two pieces into four.
    EXPECT_TRUE(SetElevationByPoints(curve, {CPoint3d(1, 0, 0), CPoint3d(3, 0, 0)}));
    EXPECT_EQ(curve.GetCount(), 4u);
    // Points are taken in order. (4, 1) splits the second line and gives five pieces, (9, 9)
    // fails, and (4, 3) is not reached, or there would be six. The insertion made before the
    // failure is kept.
    EXPECT_FALSE(
        SetElevationByPoints(curve, {CPoint3d(4, 1, 0), CPoint3d(9, 9, 0), CPoint3d(4, 3, 0)}));
    EXPECT_EQ(curve.GetCount(), 5u);
}

TEST(CompositeCurveCut, JointPointsBridgeGaps) {
    std::vector<CPoint3d> points = {CPoint3d(1, 1, 1)};
    // An empty curve is a success here and clears the old content of the vector.
    ASSERT_TRUE(CCompositCurve3d().GetPoints(points));
    EXPECT_TRUE(points.empty());

    CCompositCurve3d joined = lines({A, B, C});
    ASSERT_TRUE(joined.GetPoints(points));
    // Where pieces meet, the joint is listed once, so two pieces give three points.
    EXPECT_EQ(points, (std::vector<CPoint3d>{A, B, C}));

    CCompositCurve3d gapped;
    gapped.AppendLine(A, B);
    gapped.AppendLine(C, D);
    ASSERT_TRUE(gapped.GetPoints(points));
    // Across the gap from B to C both sides are listed, so two separate pieces give four points.
    EXPECT_EQ(points, (std::vector<CPoint3d>{A, B, C, D}));
}

TEST(CompositeCurveCut, SimplePointsOfLinesAndArcsOfTheSampleThreshold) {
    std::vector<CPoint3d> points;
    // Unlike GetPoints, sampling an empty curve fails.
    EXPECT_FALSE(CCompositCurve3d().GetSimplePoints(points));

    CCompositCurve3d gapped;
    gapped.AppendLine(A, B);
    gapped.AppendLine(C, D);
    // A piece that is neither a segment, an arc nor a four-order curve; it adds no points, and the
    // call still succeeds.
    gapped.Append(std::make_unique<CLine3d>());
    ASSERT_TRUE(gapped.GetSimplePoints(points));
    // A line piece contributes only its start, so the ends B and D are absent.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], A);
    EXPECT_EQ(points[1], C);

    // The limit is inclusive: with radius 5, a sweep of 10 / 5 = 2 gives length 10 and 20 points,
    // while 9.99 falls just short and gives 8.
    for (const auto& [length, count] : {std::pair{10.0, 20u}, std::pair{9.99, 8u}}) {
        CCompositCurve3d arc;
        arc.Append(std::make_unique<CCircArc3d>(CPoint3d(0, 0, 0), CVector3d(0, 0, 1),
                                                CVector3d(1, 0, 0), 5, 0, length / 5));
        ASSERT_TRUE(arc.GetSimplePoints(points));
        EXPECT_EQ(points.size(), count) << length;
    }
}

TEST(CompositeCurveCut, SimplePointsOfAFourOrderPieceAreItsVertices) {
    CCompositCurve3d curve;
    curve.AppendCurveFourOrder(CPoint3d(0, 0, 0), CPoint3d(20, 0, 0), 400, 0.02, true);
    std::vector<CPoint3d> points;
    ASSERT_TRUE(curve.GetSimplePoints(points));
    // Such a piece is not resampled: its stored vertices come back unchanged, so an exact
    // comparison holds.
    EXPECT_EQ(points, curve.GetAt_AsFourOrderCurve(0)->vertices().GetPoints());
}

}  // namespace
}  // namespace kest::geometry
