/*
 * Checks the conversions between composite curves, 2D polylines with bulges and 3D segment lines.
 * The parameterised tests send every sample arc through each conversion and compare radius,
 * length, direction and points with values computed from the case. The plain tests cover joints,
 * gaps, empty input and pieces that have no bulge in plan. Targets are often filled beforehand,
 * because whether a conversion replaces or keeps old content is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/polyline2d/Polyline.h"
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

// Polylines carry no height, so an arc made from one lies at z = 0 and the sample's points must be
// dropped to the ground before comparing.
CPoint3d onGround(const CPoint3d& p) { return {p.x, p.y, 0}; }

// A bulge is the tangent of a quarter of the sweep and takes its sign: a counter-clockwise half
// circle gives tan(pi / 4) = 1, a clockwise one -1.
double bulgeOf(const ArcCase& c) { return std::tan(c.sweep / 4); }

class ArcConversions : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcConversions, APolylineArcBecomesAnArcPieceThatTurnsTheSameWay) {
    const ArcCase& c = GetParam();
    CPolyline polyline;
    // The bulge belongs to the segment that leaves its vertex, so the last vertex of this open
    // polyline gets 0.
    polyline.AddVertex(c.start().convert2dXY(), bulgeOf(c), false);
    polyline.AddVertex(c.end().convert2dXY(), 0, false);
    polyline.Recalc();
    CCompositCurve3d curve;
    ASSERT_TRUE(Poly2dToComposit(polyline, curve));
    ASSERT_EQ(curve.GetCount(), 1u);
    const CCircArc3d* arc = curve.GetAt_AsArc(0);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->radius(), c.radius, 1e-9);
    EXPECT_NEAR(arc->length(), c.length(), 1e-9);
    // A clockwise arc is told by a normal that points down; radius and length are positive for
    // both directions.
    EXPECT_NEAR(arc->normal().z, c.sweep > 0 ? 1 : -1, 1e-12);
    expectNear(arc->center(), onGround(c.centre()));
    expectNear(arc->start(), onGround(c.start()));
    // Two arcs of one circle can share both ends, so the middle point is needed to tell the wanted
    // arc from its complement.
    expectNear(arc->middle(), onGround(c.pointAt(c.length() / 2)));
    expectNear(arc->finish(), onGround(c.end()));
}

TEST_P(ArcConversions, AnArcPieceProjectsToItsBulge) {
    const ArcCase& c = GetParam();
    CCompositCurve3d curve;
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    CPolyline polyline;
    // A stray vertex put in first: the count of 2 below shows that ProjectXY replaces the old
    // content.
    polyline.AddVertex(CPoint2d(9, 9), 0, true);
    ASSERT_TRUE(curve.ProjectXY(polyline));
    ASSERT_EQ(polyline.GetVertexCount(), 2u);
    CPoint2d point;
    double bulge = 0;
    ASSERT_TRUE(polyline.GetVertexInfo(0, point, bulge));
    EXPECT_NEAR(point.distanceTo(c.start().convert2dXY()), 0, 1e-9);
    EXPECT_NEAR(bulge, bulgeOf(c), 1e-9);
    ASSERT_TRUE(polyline.GetVertexInfo(1, point, bulge));
    EXPECT_NEAR(point.distanceTo(c.end().convert2dXY()), 0, 1e-9);
    // The last vertex starts no segment, so its bulge must be exactly zero, not just close to it.
    EXPECT_EQ(bulge, 0.0);
    // The projected length equals the arc's own length because the sample arcs lie in horizontal
    // planes.
    EXPECT_NEAR(polyline.GetLength(), c.length(), 1e-9);
}

TEST_P(ArcConversions, AnArcPieceBecomesTheChordOfItsEnds) {
    const ArcCase& c = GetParam();
    CCompositCurve3d curve;
    curve.Append(std::make_unique<CCircArc3d>(c.piece()));
    CSegmentLine3d line(std::vector<CPoint3d>{CPoint3d(7, 7, 7)});
    ASSERT_TRUE(CompositToSegment3d(curve, line));
    ASSERT_EQ(line.GetVertexCount(), 2u);
    // Unlike the plan projection, this conversion keeps heights: the ends are compared with z
    // included. The bend of the arc is lost.
    expectNear(line.GetPoints()[0], c.start());
    expectNear(line.GetPoints()[1], c.end());
}

// Runs each test above once for every sample arc, with the case's name in the test name.
INSTANTIATE_TEST_SUITE_P(EverySize, ArcConversions, ::testing::ValuesIn(test::arcCases()),
                         test::arcCaseName);

TEST(CompositeCurveConvert, SegmentLinesBecomeLinePiecesAndBack) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(5, 5, 5), CPoint3d(6, 6, 6));
    // One point makes no segment, so the conversion fails, yet the piece already in the curve is
    // gone afterwards. A caller cannot count on the old curve after a false result.
    EXPECT_FALSE(
        Segment3dToComposit(CSegmentLine3d(std::vector<CPoint3d>{CPoint3d(1, 1, 1)}), curve));
    EXPECT_TRUE(curve.IsEmpty());

    const std::vector<CPoint3d> points = {CPoint3d(0, 0, 0), CPoint3d(3, 0, 1), CPoint3d(3, 4, 2)};
    ASSERT_TRUE(Segment3dToComposit(CSegmentLine3d(points), curve));
    ASSERT_EQ(curve.GetCount(), 2u);
    EXPECT_EQ(curve.GetAt_AsLine(0)->startPoint(), points[0]);
    EXPECT_EQ(curve.GetAt_AsLine(1)->startPoint(), points[1]);
    EXPECT_EQ(curve.GetAt_AsLine(1)->endPoint(), points[2]);

    CSegmentLine3d line(std::vector<CPoint3d>{CPoint3d(9, 9, 9)});
    ASSERT_TRUE(CompositToSegment3d(curve, line));
    // Three points become two pieces and come back as three points: the shared joint is written
    // once, and the earlier (9, 9, 9) is replaced.
    EXPECT_EQ(line.GetPoints(), points);
}

TEST(CompositeCurveConvert, GappedPiecesKeepBothSidesOfTheGap) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    curve.AppendLine(CPoint3d(2, 0, 0), CPoint3d(3, 0, 0));
    CSegmentLine3d line;
    ASSERT_TRUE(CompositToSegment3d(curve, line));
    // The first piece ends at x = 1 and the second starts at x = 2, so neither end can stand for
    // both and all four are kept.
    EXPECT_EQ(line.GetVertexCount(), 4u);
    // An empty curve converts successfully and clears the four vertices left from the call before.
    ASSERT_TRUE(CompositToSegment3d(CCompositCurve3d(), line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(CompositeCurveConvert, PolylinesOfTooFewVerticesLeaveTheCurve) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(5, 5, 5), CPoint3d(6, 6, 6));
    CPolyline single;
    single.AddVertex(CPoint2d(1, 1), 0, true);
    // In contrast to the segment line conversion, a refused polyline leaves the curve's existing
    // piece in place.
    EXPECT_FALSE(Poly2dToComposit(single, curve));
    EXPECT_EQ(curve.GetCount(), 1u);
}

TEST(CompositeCurveConvert, CoincidentVerticesAddNoPiece) {
    CPolyline polyline(std::vector<CPoint2d>{CPoint2d(1, 1), CPoint2d(1, 1), CPoint2d(4, 5)});
    CCompositCurve3d curve;
    ASSERT_TRUE(Poly2dToComposit(polyline, curve));
    // The repeated (1, 1) would give a piece of zero length; it is skipped, and the one piece runs
    // from (1, 1) to (4, 5).
    ASSERT_EQ(curve.GetCount(), 1u);
    EXPECT_EQ(curve.GetAt_AsLine(0)->startPoint(), CPoint3d(1, 1, 0));
    EXPECT_EQ(curve.GetAt_AsLine(0)->endPoint(), CPoint3d(4, 5, 0));
}

TEST(CompositeCurveConvert, AQuarterCircleCounterClockwise) {
    CPolyline polyline;
    // Worked by hand: the sweep is 4 * atan(tan(pi / 8)) = pi / 2, the chord is sqrt(2), and the
    // radius is sqrt(2) / (2 * sin(pi / 4)) = 1. The positive bulge puts the centre to the left of
    // the chord, at the origin.
    polyline.AddVertex(CPoint2d(1, 0), std::tan(kPi / 8), false);
    polyline.AddVertex(CPoint2d(0, 1), 0, false);
    polyline.Recalc();
    CCompositCurve3d curve;
    ASSERT_TRUE(Poly2dToComposit(polyline, curve));
    const CCircArc3d* arc = curve.GetAt_AsArc(0);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->radius(), 1, 1e-12);
    EXPECT_NEAR(arc->totalAngle(), kPi / 2, 1e-12);
    EXPECT_NEAR(arc->normal().z, 1, 1e-12);
    expectNear(arc->center(), CPoint3d(0, 0, 0));
}

TEST(CompositeCurveConvert, ProjectionsOfLinesEmptyCurvesAndUprightArcs) {
    CPolyline polyline;
    ASSERT_TRUE(CCompositCurve3d().ProjectXY(polyline));
    // An empty curve does not give an empty polyline but a single vertex at the origin.
    ASSERT_EQ(polyline.GetVertexCount(), 1u);
    // Starts away from the origin, so that the (0, 0) found below must have been written by
    // GetPointAt.
    CPoint2d point(5, 5);
    ASSERT_TRUE(polyline.GetPointAt(0, point));
    EXPECT_EQ(point, CPoint2d(0, 0));

    CCompositCurve3d lines;
    lines.AppendLine(CPoint3d(0, 0, 1), CPoint3d(3, 0, 2));
    lines.AppendLine(CPoint3d(3, 0, 2), CPoint3d(3, 4, 3));
    ASSERT_TRUE(lines.ProjectXY(polyline));
    std::vector<CPoint2d> points;
    polyline.GetPoints(points);
    // The heights 1, 2 and 3 drop out, the joint at (3, 0) appears once, and the origin vertex
    // from the previous call is replaced.
    EXPECT_EQ(points, (std::vector<CPoint2d>{{0, 0}, {3, 0}, {3, 4}}));
    EXPECT_FALSE(polyline.HasBulges());

    // An arc in a vertical plane is seen edge-on.
    CCompositCurve3d upright;
    // The arc starts at x = 2 and ends at x = 2 * cos(pi / 3) = 1, with y = 0 throughout. In plan
    // it is a straight stretch, so it must become a chord without a bulge.
    upright.Append(std::make_unique<CCircArc3d>(CPoint3d(0, 0, 0), CVector3d(0, 1, 0),
                                                CVector3d(1, 0, 0), 2, 0, kPi / 3));
    ASSERT_TRUE(upright.ProjectXY(polyline));
    polyline.GetPoints(points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].distanceTo(CPoint2d(2, 0)), 0, 1e-12);
    EXPECT_NEAR(points[1].distanceTo(CPoint2d(1, 0)), 0, 1e-12);
    EXPECT_FALSE(polyline.HasBulges());
}

TEST(CompositeCurveConvert, AFourOrderPieceProjectsToItsChord) {
    CCompositCurve3d curve;
    curve.AppendCurveFourOrder(CPoint3d(0, 0, 0), CPoint3d(10, 5, 1), 300, 0.02, true);
    CPolyline polyline;
    ASSERT_TRUE(curve.ProjectXY(polyline));
    std::vector<CPoint2d> points;
    polyline.GetPoints(points);
    // Only the two ends reach the polyline, without their heights; the piece's own shape between
    // them is not sampled.
    EXPECT_EQ(points, (std::vector<CPoint2d>{{0, 0}, {10, 5}}));
}

}  // namespace
}  // namespace kest::geometry
