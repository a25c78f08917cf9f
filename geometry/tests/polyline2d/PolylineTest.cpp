// The plan polyline with bulges.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry/core/Extents.h"
#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::thrownText;

constexpr double kPi = std::numbers::pi;

// The bulge given with a vertex shapes the segment that starts there, so the bulge of the last
// vertex bends nothing. Every vertex is added with false as its last argument, and one Recalc
// after the loop brings the derived lengths up to date before the line is returned.
CPolyline polylineOf(const std::vector<std::pair<CPoint2d, double>>& vertices) {
    CPolyline line;
    for (const auto& [point, bulge] : vertices) line.AddVertex(point, bulge, false);
    line.Recalc();
    return line;
}

// Two straight segments of length 10, so parameters run from 0 to 2 and distances from 0 to 20.
// The tests share this constant, and one that needs to edit it works on a copy.
const CPolyline kCorner = polylineOf({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}});
// A bulge is the tangent of a quarter of the arc's angle: 1 is tan(45°), so the segment turns
// through 180°. On a chord of 2 this gives radius 1, centre (1, 0) and length pi, and the positive
// sign runs it anticlockwise through (1, -1).
const CPolyline kHalfCircle = polylineOf({{{0, 0}, 1}, {{2, 0}, 0}});

void expectNear(const CPoint2d& actual, const CPoint2d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

// Without a vertex the start parameter is still answered, as 0, while the end parameter and every
// query for a point, distance or bulge is refused.
TEST(Polyline, EmptyAndSingleVertex) {
    const CPolyline empty;
    double value = -1.0;
    CPoint2d point;
    EXPECT_TRUE(empty.GetStartParam(value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_FALSE(empty.GetEndParam(value));
    EXPECT_FALSE(empty.GetPointAtParam(0, point));
    EXPECT_FALSE(empty.GetDistAtPoint(point, value, CContext::gTol));
    EXPECT_FALSE(empty.IsOn(point, CContext::gTol));
    EXPECT_FALSE(empty.GetBulgeAtPoint(point, value, CContext::gTol));
    EXPECT_DOUBLE_EQ(empty.GetLength(), 0.0);
    // The box starts out valid, so the checks below show that a refused GetBounds also resets the
    // box it was handed.
    CExtents extents(CPoint3d(0, 0, 0), CPoint3d(1, 1, 1));
    EXPECT_FALSE(empty.GetBounds(extents));
    EXPECT_FALSE(extents.isValidExtents());
    EXPECT_EQ(empty.GetSegType(0), ILineServices::kEmptySeg);
    EXPECT_FALSE(empty.HasCoincidentVertex(CContext::gTol));

    const CPolyline single = polylineOf({{{3, 4}, 0}});
    EXPECT_FALSE(single.GetEndParam(value));
    ASSERT_TRUE(single.GetPointAtParam(0, point));
    EXPECT_EQ(point, CPoint2d(3, 4));
    // With one vertex, parameter 0 and distance 0 map onto each other although there is no
    // segment. CSegmentLine2d differs here: it refuses both conversions for a single vertex.
    ASSERT_TRUE(single.GetParamAtDist(0, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    ASSERT_TRUE(single.GetDistAtParam(0, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_FALSE(single.GetPointAtDist(0, point));
    EXPECT_FALSE(single.GetDistAtPoint(CPoint2d(3, 4), value, CContext::gTol));
    EXPECT_EQ(single.GetSegType(0), ILineServices::kPointSeg);
}

// A parameter is the segment index plus the fraction along that segment. So 1.5 is halfway along
// the second segment, at (10, 5), and its distance is 10 + 0.5 * 10 = 15.
TEST(Polyline, StraightSegments) {
    EXPECT_DOUBLE_EQ(kCorner.GetLength(), 20.0);
    CPoint2d point;
    ASSERT_TRUE(kCorner.GetPointAtParam(1.5, point));
    EXPECT_EQ(point, CPoint2d(10, 5));
    double value = 0.0;
    ASSERT_TRUE(kCorner.GetDistAtParam(1.5, value));
    EXPECT_DOUBLE_EQ(value, 15.0);
    ASSERT_TRUE(kCorner.GetParamAtDist(10, value));
    EXPECT_DOUBLE_EQ(value, 1.0);
    ASSERT_TRUE(kCorner.GetParamAtDist(20, value));
    EXPECT_DOUBLE_EQ(value, 2.0);
    EXPECT_FALSE(kCorner.GetParamAtDist(20.5, value));
    ASSERT_TRUE(kCorner.GetDistAtPoint(CPoint2d(10, 0), value, CContext::gTol));
    EXPECT_DOUBLE_EQ(value, 10.0);
    // The point lies 4 along the second segment of length 10, which gives 1 + 4/10.
    ASSERT_TRUE(kCorner.GetParamAtPoint(CPoint2d(10, 4), value, CContext::gTol));
    EXPECT_DOUBLE_EQ(value, 1.4);
    CVector2d deriv;
    // The distance is still within the length of 20, yet the derivative is refused this close to
    // the end.
    EXPECT_FALSE(kCorner.GetFirstDerivByDist(19.9995, deriv));
    ASSERT_TRUE(kCorner.GetFirstDerivByDist(12, deriv));
    // The derivative by distance has unit length here, whereas CSegmentLine2d returns the whole
    // segment vector, such as (0, 10).
    expectNear(CPoint2d(deriv.x, deriv.y), CPoint2d(0, 1));
    ASSERT_TRUE(kCorner.GetClosestPointTo(CPoint2d(12, 3), point, false));
    EXPECT_EQ(point, CPoint2d(10, 3));
}

TEST(Polyline, HalfCircleByBulge) {
    EXPECT_DOUBLE_EQ(kHalfCircle.GetLength(), kPi);
    CPoint2d point;
    ASSERT_TRUE(kHalfCircle.GetPointAtParam(0.5, point));
    expectNear(point, CPoint2d(1, -1));
    double bulge = 0.0;
    ASSERT_TRUE(kHalfCircle.GetBulgeAtPoint(CPoint2d(1, -1), bulge, CContext::gTol));
    // From (0, 0) to (1, -1) is a quarter circle, so the bulge is tan(90° / 4), about 0.414. The
    // piece beyond the midpoint is just as long, so GetBulgeToPoint gives the same number.
    EXPECT_NEAR(bulge, std::tan(kPi / 8), 1e-12);
    ASSERT_TRUE(kHalfCircle.GetBulgeToPoint(CPoint2d(1, -1), bulge, CContext::gTol));
    EXPECT_NEAR(bulge, std::tan(kPi / 8), 1e-12);
    // At the start vertex the answer is the full bulge of the segment, not the 0 of an empty piece
    // leading up to the point.
    ASSERT_TRUE(kHalfCircle.GetBulgeAtPoint(CPoint2d(0, 0), bulge, CContext::gTol));
    EXPECT_DOUBLE_EQ(bulge, 1.0);
    CVector2d deriv;
    ASSERT_TRUE(kHalfCircle.GetFirstDeriv(CPoint2d(1, -1), deriv, CContext::gTol));
    expectNear(CPoint2d(deriv.x, deriv.y), CPoint2d(1, 0));
    // A negative bulge turns clockwise, so the same chord is now arched over (1, 1). The tangent
    // at the middle stays (1, 0), because both arcs travel from left to right.
    const CPolyline clockwise = polylineOf({{{0, 0}, -1}, {{2, 0}, 0}});
    ASSERT_TRUE(clockwise.GetPointAtParam(0.5, point));
    expectNear(point, CPoint2d(1, 1));
    ASSERT_TRUE(clockwise.GetFirstDeriv(CPoint2d(1, 1), deriv, CContext::gTol));
    expectNear(CPoint2d(deriv.x, deriv.y), CPoint2d(1, 0));
    ILineServices::SegType type = ILineServices::kEmptySeg;
    // The second point is no vertex, only a point on the arc, and the stretch still counts as an
    // arc segment.
    ASSERT_TRUE(kHalfCircle.GetSegmentType(CPoint2d(0, 0), CPoint2d(1, -1), type));
    EXPECT_EQ(type, ILineServices::kArcSeg);
}

// Past a half circle the bulge exceeds 1: here it is tan(270° / 4), about 2.414. The chord between
// two points fits both a short and a long arc, so a partial bulge has to come from the angle
// actually travelled.
TEST(Polyline, PartialBulgesBeyondAHalfCircleKeepTheirAngle) {
    // Three quarters of a circle anticlockwise from (1, 0) about the origin to (0, -1).
    const double bulge = std::tan(3 * kPi / 8);
    const CPolyline arc = polylineOf({{{1, 0}, bulge}, {{0, -1}, 0}});
    double piece = 0.0;
    // From (1, 0) to (-1, 0) the arc covers 180°, and tan(180° / 4) is 1. The answer is the piece
    // from the segment's start to the point; the remaining 90° would give about 0.414.
    ASSERT_TRUE(arc.GetBulgeAtPoint(CPoint2d(-1, 0), piece, CContext::gTol));
    EXPECT_NEAR(piece, std::tan(kPi / 4), 1e-9);
    ASSERT_TRUE(arc.GetBulgeBetweenPoints(CPoint2d(0, 1), CPoint2d(0, -1), piece, CContext::gTol));
    EXPECT_NEAR(piece, std::tan(kPi / 4), 1e-9);
    ASSERT_TRUE(arc.GetBulgeBetweenPoints(CPoint2d(1, 0), CPoint2d(0, -1), piece, CContext::gTol));
    EXPECT_NEAR(piece, bulge, 1e-9);
    // The points are given against the direction of travel, so the 90° between them counts as
    // negative and the bulge changes sign.
    ASSERT_TRUE(arc.GetBulgeBetweenPoints(CPoint2d(-1, 0), CPoint2d(0, 1), piece, CContext::gTol));
    EXPECT_NEAR(piece, -std::tan(kPi / 8), 1e-9);
}

TEST(Polyline, CoincidentVerticesAndVertexLists) {
    const CPolyline doubled = polylineOf({{{1, 1}, 0}, {{1, 1}, 0}, {{4, 5}, 0}});
    EXPECT_EQ(doubled.GetSegType(0), ILineServices::kCoincidentSeg);
    EXPECT_EQ(doubled.GetSegType(1), ILineServices::kLineSeg);
    EXPECT_TRUE(doubled.HasCoincidentVertex(CContext::gTol));
    std::map<double, CPoint2d> byDistance;
    // The vertices lie at distances 0, 0 and 5. The map is keyed by distance, so the two
    // coincident ones share an entry.
    doubled.GetDistPointMap(byDistance);
    EXPECT_EQ(byDistance.size(), 2u);
    // The value already in the list survives, because GetDistances appends. GetPoints below
    // replaces the contents instead: 3 points remain, not 4.
    std::vector<double> distances{99.0};
    ASSERT_TRUE(kCorner.GetDistances(distances));
    EXPECT_EQ(distances, (std::vector<double>{99, 0, 10, 20}));
    std::vector<CPoint2d> points{CPoint2d(7, 7)};
    kCorner.GetPoints(points);
    EXPECT_EQ(points.size(), 3u);
    std::vector<double> ys;
    EXPECT_FALSE(kCorner.GetY(-5, ys));
    ASSERT_TRUE(kCorner.GetY(4, ys));
    EXPECT_EQ(ys, std::vector<double>{0.0});
    EXPECT_TRUE(kHalfCircle.HasBulges());
    EXPECT_TRUE(kCorner.IsOnlyLine());
    CCircArc2d arc;
    EXPECT_TRUE(kHalfCircle.GetArcSegAt(0, arc));
    // Index 1 is the last vertex, and no segment starts there.
    EXPECT_FALSE(kHalfCircle.GetArcSegAt(1, arc));
    CLineSegment2d segment;
    EXPECT_TRUE(kCorner.GetLineSegAt(1, segment));
    EXPECT_EQ(segment.endPoint(), CPoint2d(10, 10));
    // Adding 1 to this index wraps to 0 in 32-bit unsigned arithmetic, so a range check of the
    // form index + 1 < count would let it through.
    EXPECT_FALSE(kCorner.GetLineSegAt(0xFFFFFFFFu, segment));
}

TEST(Polyline, EditsAndReversal) {
    CPolyline line = polylineOf({{{0, 0}, 0.5}, {{2, 0}, 0}, {{2, 2}, 0}});
    // The arc now starts at its other end, (2, 0). Its bulge therefore moves to that vertex, index
    // 1, and changes sign so that the shape stays the same.
    line.Reverse();
    std::vector<std::pair<CPoint2d, double>> expected = {{{2, 2}, 0}, {{2, 0}, -0.5}, {{0, 0}, 0}};
    for (unsigned i = 0; i < 3; ++i) {
        CPoint2d point;
        double bulge = 9.0;
        ASSERT_TRUE(line.GetVertexInfo(i, point, bulge));
        EXPECT_EQ(point, expected[i].first);
        EXPECT_DOUBLE_EQ(bulge, expected[i].second);
    }
    EXPECT_NEAR(line.GetLength(),
                2.0 + CCircArc2d(CPoint2d(0, 0), CPoint2d(2, 0), 0.5, false).lengthArc(), 1e-12);
    // Three vertices remain but the length drops to 0, so the old coordinates are gone. On a
    // CSegmentLine2d the same call leaves the line empty.
    line.SetSize(3);
    EXPECT_EQ(line.GetVertexCount(), 3u);
    EXPECT_DOUBLE_EQ(line.GetLength(), 0.0);
    line.SetPoints({CPoint2d(0, 0), CPoint2d(3, 4)});
    EXPECT_DOUBLE_EQ(line.GetLength(), 5.0);
    EXPECT_TRUE(line.SetBulgeAt(0, 1.0));
    // A bulge of 1 turns the chord of 5 into a half circle of radius 2.5. The new length shows
    // that SetBulgeAt refreshes it without a separate Recalc.
    EXPECT_NEAR(line.GetLength(), 2.5 * kPi, 1e-12);
    EXPECT_FALSE(line.SetBulgeAt(2, 1.0));
    EXPECT_TRUE(line.RemoveVertexAt(0));
    // Only (3, 4) is left, at index 0, and the translation below moves it to (4, 5).
    EXPECT_FALSE(line.RemoveVertexAt(1));
    line.DoTranslateBy(CVector2d(1, 1));
    CPoint2d start;
    ASSERT_TRUE(line.GetStartPoint(start));
    EXPECT_EQ(start, CPoint2d(4, 5));
    CVector2d deriv;
    EXPECT_EQ(thrownText([&] { line.GetSecondDeriv(start, deriv); }), "Not implement");
}

TEST(Polyline, StraightVerticesTransformAsPoints) {
    CPolyline line = kCorner;
    // A vertex must be transformed as a point, since a translation leaves a vector unchanged: (10,
    // 10) has to become (11, 12).
    line.DoTransformBy(CMatrix2d::translation(CVector2d(1, 2)));
    CPoint2d end;
    ASSERT_TRUE(line.GetEndPoint(end));
    EXPECT_EQ(end, CPoint2d(11, 12));
    EXPECT_DOUBLE_EQ(line.GetLength(), 20.0);
}

TEST(Polyline, EqualityClonesAndCopies) {
    // Only the bulge of the last vertex differs. It shapes no segment, but equality compares it
    // all the same.
    const CPolyline other = polylineOf({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0.5}});
    EXPECT_FALSE(kCorner.IsEqualTo(other, CContext::gTol));
    EXPECT_TRUE(kCorner.IsEqualTo(CPolyline(kCorner), CContext::gTol));
    EXPECT_FALSE(kCorner.IsEqualTo(CSegmentLine2d({{0, 0}, {10, 0}, {10, 10}}), CContext::gTol));
    // The caller owns the object that Clone returns, hence the unique_ptr.
    const std::unique_ptr<ILineServices> clone(kHalfCircle.Clone());
    EXPECT_EQ(clone->GetType(), ILineServices::kPolyline);
    EXPECT_TRUE(clone->IsEqualTo(kHalfCircle, CContext::gTol));
    EXPECT_DOUBLE_EQ(clone->GetLength(), kPi);
}

TEST(Polyline, IntersectionsReportEachPointOnce) {
    const CPolyline cross = polylineOf({{{5, -5}, 0}, {{5, 5}, 0}, {{15, 5}, 0}});
    std::vector<CPoint2d> points{CPoint2d(99, 99)};
    ASSERT_TRUE(kCorner.IntersectWith(cross, points, CContext::gTol));
    // The crossings come in order along kCorner, and the point held before the call is gone: a
    // CPolyline replaces the list, where a CSegmentLine2d adds to it.
    EXPECT_EQ(points, (std::vector<CPoint2d>{{5, 0}, {10, 5}}));
    // Through the corner: both segments of the corner find it.
    const CPolyline throughCorner = polylineOf({{{8, -2}, 0}, {{12, 2}, 0}});
    ASSERT_TRUE(kCorner.IntersectWith(throughCorner, points, CContext::gTol));
    EXPECT_EQ(points, std::vector<CPoint2d>{CPoint2d(10, 0)});
    // Two half circles make the unit circle about the origin. The line y = 0.5 meets it at x =
    // ±sqrt(1 - 0.25), and the absolute value below keeps the check independent of which point
    // comes first.
    const CPolyline circle = polylineOf({{{-1, 0}, 1}, {{1, 0}, 1}, {{-1, 0}, 0}});
    const CSegmentLine2d across({{-2, 0.5}, {2, 0.5}});
    ASSERT_TRUE(circle.IntersectWith(across, points, CContext::gTol));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(std::fabs(points[0].x), std::sqrt(0.75), 1e-12);
    // An empty polyline finds nothing but still clears the earlier results.
    EXPECT_FALSE(CPolyline().IntersectWith(kCorner, points, CContext::gTol));
    EXPECT_TRUE(points.empty());
}

TEST(Polyline, ASegmentLineHandsItsIntersectionToThePolyline) {
    const CSegmentLine2d across({{-2, 0.5}, {2, 0.5}});
    const CPolyline circle = polylineOf({{{-1, 0}, 1}, {{1, 0}, 1}, {{-1, 0}, 0}});
    std::vector<CPoint2d> fromLine;
    std::vector<CPoint2d> fromPolyline;
    ASSERT_TRUE(across.IntersectWith(circle, fromLine, CContext::gTol));
    ASSERT_TRUE(circle.IntersectWith(across, fromPolyline, CContext::gTol));
    // Both directions must give the same points in the same order, so it makes no difference which
    // of the two lines is asked.
    EXPECT_EQ(fromLine, fromPolyline);
    const CPolyline far = polylineOf({{{0, 5}, 0}, {{1, 5}, 0}});
    EXPECT_FALSE(across.IntersectWith(far, fromLine, CContext::gTol));
}

TEST(Polyline, IntersectionWithLinearEntities) {
    std::vector<CPoint2d> points;
    // The line starts at (1, 5) and points away from the arc, yet it hits, because it is unbounded
    // both ways. A full circle would also give (1, 1), but this arc is only the lower half.
    ASSERT_TRUE(kHalfCircle.IntersectWith(CLine2d(CPoint2d(1, 5), CVector2d(0, 1)), points,
                                          CContext::gTol));
    ASSERT_EQ(points.size(), 1u);
    expectNear(points[0], CPoint2d(1, -1));
}

}  // namespace
}  // namespace kest::geometry
