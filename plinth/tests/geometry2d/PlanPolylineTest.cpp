/*
 * Checks the plan polyline, a list of vertices with bulges: measuring by distance, parameter and
 * point, closest points and tangents, crossings, editing, and conversion to and from drawing
 * polylines. A parameter is the index of a segment plus the fraction covered of it, and many tests
 * go from one measure to another and back to see that they agree. Arc lengths and arc crossings
 * are collected as JSON and judged by a separate script, so that the code is not measured by its
 * own formulas. Failing calls are checked for what they leave in their output as well as for their
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/db/tables/LayerTable.h"
#include "platform/db/testing/Json.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/tests/OracleSupport.h"
#include "plinth/tests/PlanJson.h"

namespace {

using geometry::polyline2d;
using namespace dbtest::json;
using plinthtest::Plan;
using plinthtest::PlanArray;

// The bulge describes the segment from this vertex to the next, so the last vertex's bulge shapes
// nothing.
struct Vertex {
    double x, y, bulge;
};

polyline2d Make(const std::vector<Vertex>& vertices) {
    polyline2d polyline;
    for (const Vertex& v : vertices) polyline.AddVertex(AcGePoint2d(v.x, v.y), v.bulge);
    return polyline;
}

std::string Arc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    return Object({{"start", Plan(start)}, {"end", Plan(end)}, {"bulge", Number(bulge)}});
}

void ExpectNear(const AcGePoint2d& actual, const AcGePoint2d& expected, double tol = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

// Mixed bulges on every kind of segment, far from the origin as survey coordinates are.
const AcGePoint2d kFar(5.0e6 + 0.25, 5.0e6 - 0.75);
// Seven vertices make six segments, four bulged and two straight. The signs cover both directions
// of turn, and 1.3, being above 1, gives an arc larger than half a circle.
std::vector<Vertex> MixedCourse(const AcGePoint2d& origin) {
    return {{origin.x, origin.y, 0.4},
            {origin.x + 120, origin.y + 35, 0},
            {origin.x + 180, origin.y + 5, -0.8},
            {origin.x + 240, origin.y + 60, 1.3},
            {origin.x + 200, origin.y + 140, 0},
            {origin.x + 90, origin.y + 150, -0.05},
            {origin.x + 30, origin.y + 100, 0}};
}

TEST(PlanPolyline, ArcsMeasureAsTheirBulgesSayAgainstTheIndependentArcs) {
    std::vector<std::string> arcs;
    for (const AcGePoint2d& origin : {AcGePoint2d(0, 0), kFar}) {
        const polyline2d course = Make(MixedCourse(origin));
        const auto& vertexes = course.GetVertexes();
        for (size_t k = 0; k + 1 < vertexes.size(); ++k) {
            if (vertexes[k].second == 0.0) continue;
            // Each arc is measured as a polyline of its own, so its parameter runs from 0 to 1 and
            // equals the fraction of the arc covered.
            polyline2d single;
            single.AddVertex(vertexes[k].first, vertexes[k].second);
            single.AddVertex(vertexes[k + 1].first, 0.0);
            std::vector<std::string> points;
            for (double fraction : {0.0, 0.2, 0.5, 0.85, 1.0}) {
                AcGePoint2d point;
                ASSERT_TRUE(single.GetPointAtParam(fraction, point));
                points.push_back(Array({Number(fraction), Number(point.x), Number(point.y)}));
                AcGePoint2d byDist;
                // Along an arc the parameter grows evenly with the length, so the same fraction of
                // the length must lead to the same point.
                ASSERT_TRUE(single.GetPointAtDist(fraction * single.GetLength(), byDist));
                // Near 5e6 neighbouring doubles lie about 9.3e-10 apart, so the default tolerance
                // of 1e-9 would be too tight for the far course.
                ExpectNear(byDist, point, 1e-7);
            }
            arcs.push_back(Object({{"start", Plan(vertexes[k].first)},
                                   {"end", Plan(vertexes[k + 1].first)},
                                   {"bulge", Number(vertexes[k].second)},
                                   {"length", Number(single.GetLength())},
                                   {"points", Array(points)}}));
        }
    }
    plinthtest::ExpectScriptAgrees("plan_geometry_oracle.py", Object({{"arcs", Array(arcs)}}));
}

TEST(PlanPolyline, DistancesAndParametersGoBackAndForthOnMixedBulges) {
    for (const AcGePoint2d& origin : {AcGePoint2d(0, 0), kFar}) {
        const polyline2d course = Make(MixedCourse(origin));
        const int n = course.GetVertexCount();
        // Steps of 0.125 are exact in binary, so every eighth one falls precisely on a vertex. The
        // end parameter is left out because GetDistAtParam refuses it.
        for (double param = 0.0; param < n - 1; param += 0.125) {
            SCOPED_TRACE(param);
            AcGePoint2d point;
            ASSERT_TRUE(course.GetPointAtParam(param, point));
            double byParam = 0.0;
            double byPoint = 0.0;
            ASSERT_TRUE(course.GetDistAtParam(param, byParam));
            ASSERT_TRUE(course.GetDistAtPoint(point, byPoint));
            EXPECT_NEAR(byParam, byPoint, 1e-6);
            double back = 0.0;
            ASSERT_TRUE(course.GetParamAtPoint(point, back));
            EXPECT_NEAR(back, param, 1e-6);
            double fromDist = 0.0;
            // From here the way leads back from the distance: to a parameter, to a point directly,
            // and to a point through that parameter, and the points must coincide.
            ASSERT_TRUE(course.GetParamAtDist(byParam, fromDist));
            AcGePoint2d again;
            ASSERT_TRUE(course.GetPointAtDist(byParam, again));
            AcGePoint2d atParam;
            ASSERT_TRUE(course.GetPointAtParam(fromDist, atParam));
            ExpectNear(again, atParam, 1e-6);
            ExpectNear(again, point, 1e-6);
        }
    }
}

TEST(PlanPolyline, EndsOfTheRangesAreAsDocumented) {
    const polyline2d course = Make({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}});
    const double length = course.GetLength();
    // The second segment is a half circle over a chord of 10, so its radius is 5 and its length
    // 5π; the total is about 25.708.
    EXPECT_NEAR(length, 10 + 5 * M_PI, 1e-12);
    AcGePoint2d point;
    ASSERT_TRUE(course.GetPointAtDist(0, point));
    EXPECT_EQ(point, AcGePoint2d(0, 0));
    ASSERT_TRUE(course.GetPointAtDist(length, point));
    ExpectNear(point, {10, 10});
    double param = -1.0;
    // The full length still yields a point but no parameter, and the refused call sets the output
    // to 0 rather than leaving the -1.
    EXPECT_FALSE(course.GetParamAtDist(length, param));
    EXPECT_EQ(param, 0.0);
    // A negative distance carries the first segment on backwards: -2 on a segment 10 long gives
    // the point (-2, 0) and the parameter -0.2.
    ASSERT_TRUE(course.GetPointAtDist(-2, point));
    ExpectNear(point, {-2, 0});
    ASSERT_TRUE(course.GetParamAtDist(-2, param));
    EXPECT_NEAR(param, -0.2, 1e-12);
    // The last vertex has parameter 2. Values from there up to, but not including, the vertex
    // count 3 give the end point.
    for (double end : {2.0, 2.5}) {
        ASSERT_TRUE(course.GetPointAtParam(end, point));
        EXPECT_EQ(point, AcGePoint2d(10, 10));
    }
    EXPECT_FALSE(course.GetPointAtParam(3.0, point));
    // Every ordered comparison with NAN is false, so a range check that only looks for values
    // outside the limits would let it through.
    EXPECT_FALSE(course.GetPointAtParam(NAN, point));
    double dist = -1.0;
    // Unlike GetPointAtParam, this call refuses the end parameter, and it sets the output to 0.
    EXPECT_FALSE(course.GetDistAtParam(2.0, dist));
    EXPECT_EQ(dist, 0.0);
    EXPECT_FALSE(polyline2d().GetPointAtDist(0, point));
    EXPECT_EQ(polyline2d().GetLength(), 0.0);
    // One vertex makes no segment to measure against, but it still is the end point.
    const polyline2d single = Make({{3, 4, 0}});
    EXPECT_FALSE(single.getClosestPointTo(AcGePoint2d(), point));
    ASSERT_TRUE(single.GetEndPoint(point));
    EXPECT_EQ(point, AcGePoint2d(3, 4));
}

TEST(PlanPolyline, PointsBesideAStraightSegmentMeetTheThreeChordTests) {
    const polyline2d segment = Make({{0, 0, 0}, {1, 0, 0}});
    // The distances to the two ends add up to about 1 + 2e-8 against a chord of 1. That defect of
    // 2e-8 is too large for the parameter and the distance, while the tangent test is looser and
    // accepts the point.
    const AcGePoint2d beside(0.5, 0.0001);
    double param = 0.0;
    double dist = 0.0;
    AcGeVector2d direction;
    EXPECT_FALSE(segment.GetParamAtPoint(beside, param));
    // The refused call leaves 1.0 here, not the initial 0, so a caller has to go by the result and
    // not by the value.
    EXPECT_EQ(param, 1.0);
    EXPECT_FALSE(segment.GetDistAtPoint(beside, dist));
    ASSERT_TRUE(segment.getFirstDeriv(beside, direction));
    EXPECT_EQ(direction, AcGeVector2d(1, 0));
}

// On a straight segment the parameter is the distance from the start over the chord and the
// length the distance from the start, to the last bit; a point counts as on it while the
// chord's defect stays under 1e-8 (parameter) or 1e-9 (length). Bulged segments answer on
// their arc.
TEST(PlanPolyline, StraightAndBulgedSegmentsMeasureByTheirChordOrArc) {
    struct Case {
        Vertex start, end;
        AcGePoint2d point;
    };
    // On the first segment a point 1e-5 to the side has a defect of about 2.7e-11 and counts as on
    // it; at 1e-3 the defect is about 2.7e-7 and it does not. The point at x = 12 lies beyond the
    // end, with 12 + 2 - 10 = 4. The last two cases have a chord of zero.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {2.5, 0}},
        {{0, 0, 0}, {10, 0, 0}, {0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {10, 0}},
        {{0, 0, 0}, {10, 0, 0}, {2.5, 1e-5}},
        {{0, 0, 0}, {10, 0, 0}, {2.5, 1e-3}},
        {{0, 0, 0}, {10, 0, 0}, {12, 0}},
        {{1, 2, 0}, {4, 6, 0}, {1.9, 3.2}},
        {{1, 2, 0}, {4, 6, 0}, {1.9 + 4e-9, 3.2 - 3e-9}},
        {{1e5, 3e4, 0}, {1e5 + 36, 3e4 + 27, 0}, {1e5 + 6, 3e4 + 4.5}},
        {{3, 3, 0}, {3, 3, 0}, {3, 3}},
        {{3, 3, 0}, {3, 3, 0}, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + " " + std::to_string(c.point.y));
        const polyline2d segment = Make({c.start, c.end});
        const AcGePoint2d a(c.start.x, c.start.y);
        const AcGePoint2d b(c.end.x, c.end.y);
        const double chord = a.distanceTo(b);
        const double defect = std::fabs(chord - (c.point.distanceTo(a) + c.point.distanceTo(b)));
        double param = 0.0;
        // A chord of zero would be divided by, so such a segment has no parameter even for its own
        // point, whereas the distance below is accepted and is 0.
        const bool onByParam = chord >= 1e-9 && defect < 1e-8;
        ASSERT_EQ(segment.GetParamAtPoint(c.point, param), onByParam);
        if (onByParam) {
            // Exact equality on purpose: the result must come from this very division.
            EXPECT_EQ(param, c.point.distanceTo(a) / chord);
        }
        double dist = 0.0;
        ASSERT_EQ(segment.GetDistAtPoint(c.point, dist), defect < 1e-9);
        if (defect < 1e-9) {
            EXPECT_EQ(dist, c.point.distanceTo(a));
        }
    }
    // Half a circle over (0, 0)-(10, 0): its middle stands 5 off the chord.
    const polyline2d arc = Make({{0, 0, 1}, {10, 0, 0}});
    double param = 0.0;
    double dist = 0.0;
    // A positive bulge turns counterclockwise, so the arc from (0, 0) to (10, 0) passes below the
    // chord, through (5, -5). Half of it is a quarter of a circle of radius 5, 2.5π long.
    ASSERT_TRUE(arc.GetParamAtPoint(AcGePoint2d(5, -5), param));
    EXPECT_NEAR(param, 0.5, 1e-12);
    ASSERT_TRUE(arc.GetDistAtPoint(AcGePoint2d(5, -5), dist));
    EXPECT_NEAR(dist, 2.5 * std::numbers::pi, 1e-12);
    EXPECT_FALSE(arc.GetParamAtPoint(AcGePoint2d(5, 0), param));
    EXPECT_FALSE(arc.GetDistAtPoint(AcGePoint2d(5, 0), dist));
}

// Straight and bulged segments in turn: each straight one answers by its own two ends, each
// bulged one by its arc alone (a point on its chord but off the arc is on no segment).
TEST(PlanPolyline, MixedSegmentsEachAnswerByTheirOwnShape) {
    const polyline2d mixed = Make({{0, 0, 1}, {10, 0, 0}, {20, 0, 0.5}, {30, 0, 0}, {40, 0, 0}});
    double param = 0.0;
    ASSERT_TRUE(mixed.GetParamAtPoint(AcGePoint2d(12.5, 0), param));
    // The segment's index, 1, plus 2.5 of its length of 10.
    EXPECT_EQ(param, 1.0 + 2.5 / 10.0);
    ASSERT_TRUE(mixed.GetParamAtPoint(AcGePoint2d(35, 0), param));
    EXPECT_EQ(param, 3.0 + 5.0 / 10.0);
    ASSERT_TRUE(mixed.GetParamAtPoint(AcGePoint2d(5, -5), param));
    EXPECT_NEAR(param, 0.5, 1e-12);
    // The arc rises from its chord by the bulge times half the chord, 0.5 * 5 = 2.5, so this point
    // is its middle, and segment 2 gives 2.5.
    ASSERT_TRUE(mixed.GetParamAtPoint(AcGePoint2d(25, -2.5), param));
    EXPECT_NEAR(param, 2.5, 1e-12);
    // The middles of the two chords: a search that treated bulged segments as straight would find
    // them.
    EXPECT_FALSE(mixed.GetParamAtPoint(AcGePoint2d(25, 0), param));
    EXPECT_FALSE(mixed.GetParamAtPoint(AcGePoint2d(5, 0), param));
}

TEST(PlanPolyline, ZeroLengthSegmentsArePassedOverAndStillCount) {
    // Segments 0 and 1 have no length, the second of them despite its bulge; segment 2 is 10 long.
    // The empty ones keep their indexes, so the middle of the long one has parameter 2.5.
    const polyline2d stutter = Make({{0, 0, 0}, {0, 0, 0.5}, {0, 0, 0}, {10, 0, 0}});
    AcGePoint2d point;
    ASSERT_TRUE(stutter.GetPointAtDist(0, point));
    EXPECT_EQ(point, AcGePoint2d(0, 0));
    // Dividing 0 by the length of an empty segment would give NaN.
    EXPECT_FALSE(std::isnan(point.x));
    ASSERT_TRUE(stutter.GetPointAtDist(4, point));
    EXPECT_EQ(point, AcGePoint2d(4, 0));
    double param = 0.0;
    ASSERT_TRUE(stutter.GetParamAtPoint(AcGePoint2d(5, 0), param));
    EXPECT_DOUBLE_EQ(param, 2.5);
    ASSERT_TRUE(stutter.GetParamAtDist(5, param));
    EXPECT_DOUBLE_EQ(param, 2.5);
    AcGeVector2d direction;
    // The start lies on the empty segments too, which have no direction; the tangent comes from
    // the first one with a length.
    ASSERT_TRUE(stutter.getFirstDeriv(AcGePoint2d(0, 0), direction));
    EXPECT_EQ(direction, AcGeVector2d(1, 0));

    polyline2d first = Make({{0, 0, 0}, {5, 0, 0}});
    // Both parts hold (5, 0), and appending keeps both copies: four vertices with an empty segment
    // between them, which leaves the length at 10.
    first.Append(Make({{5, 0, 0}, {5, 5, 0}}));
    EXPECT_EQ(first.GetVertexCount(), 4);
    EXPECT_DOUBLE_EQ(first.GetLength(), 10.0);
    ASSERT_TRUE(first.GetParamAtPoint(AcGePoint2d(5, 0), param));
    // The shared point is the end of segment 0 and part of the following ones; the lowest
    // parameter is given.
    EXPECT_EQ(param, 1.0);
    // Source and target are the same list here, so the vertices must be read correctly while the
    // list grows.
    first.Append(first);
    EXPECT_EQ(first.GetVertexCount(), 8);
}

TEST(PlanPolyline, ReverseRunsEachArcTheOtherWay) {
    polyline2d course = Make({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}});
    AcGePoint2d middle;
    ASSERT_TRUE(course.GetPointAtParam(1.5, middle));
    course.Reverse();
    const auto& v = course.GetVertexes();
    ASSERT_EQ(v.size(), 3u);
    // An arc's bulge moves to the vertex at which the arc now starts and changes its sign: the 1
    // at (10, 0) becomes -1 at (10, 10). The new last vertex gets 0.
    EXPECT_EQ(v[0], polyline2d::Vertex(AcGePoint2d(10, 10), -1.0));
    EXPECT_EQ(v[1], polyline2d::Vertex(AcGePoint2d(10, 0), 0.0));
    EXPECT_EQ(v[2], polyline2d::Vertex(AcGePoint2d(0, 0), 0.0));
    AcGePoint2d reversed;
    // The parameter 1.5 of the two segments becomes 2 - 1.5 = 0.5 when counted from the other end.
    ASSERT_TRUE(course.GetPointAtParam(0.5, reversed));
    ExpectNear(reversed, middle);
}

TEST(PlanPolyline, ClosestPointsAndTangents) {
    const polyline2d corner = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    AcGePoint2d closest;
    ASSERT_TRUE(corner.getClosestPointTo(AcGePoint2d(15, -5), closest));
    EXPECT_EQ(closest, AcGePoint2d(10, 0));
    // The point is 5 away from both legs, from (5, 0) and from (10, 5); with equal distances the
    // earlier segment wins.
    ASSERT_TRUE(corner.getClosestPointTo(AcGePoint2d(5, 5), closest));
    EXPECT_EQ(closest, AcGePoint2d(5, 0));
    double distance = 0.0;
    ASSERT_TRUE(corner.distanceTo(AcGePoint2d(12, 4), distance));
    EXPECT_DOUBLE_EQ(distance, 2.0);
    // A clockwise half circle of radius 1 that rises from (0, 0) over (1, 1): at the top the
    // tangent points along x, at the start along y.
    const polyline2d clockwise = Make({{0, 0, -1}, {2, 0, 0}});
    AcGeVector2d direction;
    ASSERT_TRUE(clockwise.getFirstDeriv(AcGePoint2d(1, 1), direction));
    ExpectNear(AcGePoint2d(direction.x, direction.y), {1, 0});
    ASSERT_TRUE(clockwise.getFirstDeriv(AcGePoint2d(0, 0), direction));
    ExpectNear(AcGePoint2d(direction.x, direction.y), {0, 1});
}

TEST(PlanPolyline, ArcCrossingsAgreeWithTheCircleFormulas) {
    std::vector<std::string> withSegments;
    std::vector<std::string> withArcs;
    const std::vector<Vertex> arcs[] = {{{0, 0, 1}, {10, 0, 0}},
                                        {{0, 0, -0.6}, {10, 4, 0}},
                                        {{2, -3, 2.5}, {8, 1, 0}},
                                        {{5.0e6, 5.0e6, 0.3}, {5.0e6 + 20, 5.0e6 + 5, 0}}};
    for (const auto& a : arcs) {
        const polyline2d arc = Make(a);
        const AcGePoint2d s(a[0].x, a[0].y);
        const AcGePoint2d e(a[1].x, a[1].y);
        // Every arc meets each of the four, itself included, so arcs on the same circle are put to
        // the script as well.
        for (const auto& other : arcs) {
            const polyline2d second = Make(other);
            AcGePoint2dArray points;
            // The result is not looked at; an empty list of points goes to the script like the
            // others and is judged there.
            arc.intersectWith(second, points);
            withArcs.push_back(
                Object({{"first", Arc(s, e, a[0].bulge)},
                        {"second", Arc(AcGePoint2d(other[0].x, other[0].y),
                                       AcGePoint2d(other[1].x, other[1].y), other[0].bulge)},
                        {"points", PlanArray(points)}}));
        }
        // The first three lines lie near the origin and pass the far arc at a great distance. The
        // fourth is laid from the arc's own ends, so the far arc has a line close by too.
        for (const auto& chord : {std::pair{AcGePoint2d(-1, -2), AcGePoint2d(11, 3)},
                                  {AcGePoint2d(5, -10), AcGePoint2d(5, 10)},
                                  {AcGePoint2d(-5, 0), AcGePoint2d(15, 0)},
                                  {AcGePoint2d(s.x - 5, s.y + 2), AcGePoint2d(e.x + 5, e.y + 1)}}) {
            const polyline2d line =
                Make({{chord.first.x, chord.first.y, 0}, {chord.second.x, chord.second.y, 0}});
            AcGePoint2dArray points;
            arc.intersectWith(line, points);
            AcGePoint2dArray swapped;
            line.intersectWith(arc, swapped);
            // Swapping the two must not change the number of points; their order and coordinates
            // are not compared here.
            EXPECT_EQ(points.length(), swapped.length());
            withSegments.push_back(
                Object({{"arc", Arc(s, e, a[0].bulge)},
                        {"segment", Array({Plan(chord.first), Plan(chord.second)})},
                        {"points", PlanArray(points)}}));
        }
    }
    plinthtest::ExpectScriptAgrees(
        "plan_geometry_oracle.py",
        Object({{"arc_segments", Array(withSegments)}, {"arc_arcs", Array(withArcs)}}));
}

TEST(PlanPolyline, StraightCrossingsAreReportedOnceAndOverlapsOnlyByTheirEnds) {
    // Both courses have a corner at (5, 5), so four pairs of segments meet there, and the point
    // must still be listed once.
    const polyline2d cross = Make({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    const polyline2d other = Make({{0, 10, 0}, {5, 5, 0}, {10, 10, 0}});
    AcGePoint2dArray points;
    ASSERT_TRUE(cross.intersectWith(other, points));
    ASSERT_EQ(points.length(), 1);
    EXPECT_EQ(points[0], AcGePoint2d(5, 5));
    const polyline2d a = Make({{0, 0, 0}, {10, 0, 0}});
    // The shorter segment lies wholly within the other, with no end in common: no crossing is
    // reported, and the point left from the call before is removed.
    EXPECT_FALSE(a.intersectWith(Make({{3, 0, 0}, {7, 0, 0}}), points));
    EXPECT_TRUE(points.isEmpty());
    // The gap of 5e-7 is within the default tolerance, so the ends touch, and the point given is
    // the end of `a`.
    ASSERT_TRUE(a.intersectWith(Make({{10.0000005, 0, 0}, {20, 0, 0}}), points));
    EXPECT_EQ(points[0], AcGePoint2d(10, 0));
    AcGeTol loose;
    loose.setEqualPoint(0.5);
    // The other line starts 0.3 above `a`, within the tolerance of 0.5, and the point is placed on
    // `a`. The bulge of 1 sits on its last vertex and has no effect.
    ASSERT_TRUE(a.intersectWith(Make({{5, 0.3, 0}, {5, 9, 1}}), points, loose));
    ExpectNear(points[0], {5, 0});
    EXPECT_FALSE(a.intersectWith(polyline2d(), points, loose));
}

TEST(PlanPolyline, TheSegmentCrossingIsWrittenAlsoWhenOutside) {
    AcGePoint2d point(-1, -1);
    // The lines through the segments cross at (3, 0), beyond the end of the first. The call
    // returns false but writes the point, so the output alone does not prove a crossing.
    EXPECT_FALSE(geometry::intersect(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(3, -1),
                                     AcGePoint2d(3, 1), point));
    EXPECT_EQ(point, AcGePoint2d(3, 0));
    point.set(-1, -1);
    // Parallel lines have no crossing to write, so the point keeps its (-1, -1).
    EXPECT_FALSE(geometry::intersect(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(0, 1),
                                     AcGePoint2d(1, 1), point));
    EXPECT_EQ(point, AcGePoint2d(-1, -1));
    // The same segment run backwards: shared ends count as a crossing, and (1, 0) is the one
    // given.
    EXPECT_TRUE(geometry::intersect(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 0),
                                    AcGePoint2d(0, 0), point));
    EXPECT_EQ(point, AcGePoint2d(1, 0));
}

TEST(PlanPolyline, EditingKeepsIndexesInRange) {
    polyline2d course = Make({{0, 0, 0}, {1, 0, 0.5}, {2, 0, 0}});
    AcGePoint2d point;
    double bulge = 0.0;
    // With three vertices the index 3 is the first one out of range.
    EXPECT_FALSE(course.GetPointAt(3, point));
    EXPECT_FALSE(course.SetBulgeAt(-1, 1.0));
    EXPECT_FALSE(course.RemoveVertexAt(3));
    ASSERT_TRUE(course.RemoveVertexAt(0));
    ASSERT_TRUE(course.GetBulgeAt(0, bulge));
    // The vertex (1, 0) has moved to index 0 and brought its bulge along.
    EXPECT_EQ(bulge, 0.5);
    course.transformBy(AcGeMatrix2d::translation(AcGeVector2d(10, 20)));
    ASSERT_TRUE(course.GetStartPoint(point));
    EXPECT_EQ(point, AcGePoint2d(11, 20));
    AcGePoint2dArray points;
    course.getPoints(points);
    EXPECT_EQ(points.length(), 2);
    course.Clear();
    EXPECT_FALSE(course.GetStartPoint(point));
}

TEST(PlanPolyline, ConvertsToAndFromDrawingPolylines) {
    AcDbPolyline drawn;
    drawn.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    drawn.addVertexAt(1, AcGePoint2d(10, 0));
    drawn.addVertexAt(2, AcGePoint2d(10, 10));
    drawn.setClosed(true);
    const polyline2d plan(&drawn);
    // The closed flag does not become a fourth vertex; the plan polyline holds just the three.
    EXPECT_EQ(plan.GetVertexCount(), 3);
    EXPECT_DOUBLE_EQ(plan.GetVertexes()[0].second, 0.5);
    AcDbPolyline target;
    target.addVertexAt(0, AcGePoint2d(7, 7));
    target.setClosed(true);
    ASSERT_TRUE(plan.GetAcDbPolyline(&target));
    EXPECT_EQ(target.numVerts(), 3u);
    // The vertices are replaced, but whether the target is closed is left as it was.
    EXPECT_TRUE(target.isClosed());
    // A single vertex makes the conversion fail, and the target has lost its former vertices by
    // then; a caller that needs them must check the count first.
    EXPECT_FALSE(Make({{1, 1, 0}}).GetAcDbPolyline(&target));
    EXPECT_EQ(target.numVerts(), 0u);
    EXPECT_EQ(Make({{1, 1, 0}}).GetAcDbPolyline(), nullptr);
    EXPECT_EQ(polyline2d(static_cast<const AcDbPolyline*>(nullptr)).GetVertexCount(), 0);
}

class PlanPolylineDrawing : public DocumentSession {};

TEST_F(PlanPolylineDrawing, DrawSetsOnlyValidColoursAndLayers) {
    const polyline2d course = Make({{0, 0, 0}, {10, 0, 0.3}, {20, 5, 0}});
    struct Case {
        int color;
        CString layer;
        Adesk::UInt16 expectedColor;
        CString expectedLayer;
        bool warned;
    };
    // Spaces around a layer name are cut off. The colour -1 is no valid index and becomes 256, by
    // layer, while 0, by block, is kept. The third name holds angle brackets, which layer names
    // may not contain, so the polyline goes to layer 0 and a message is shown.
    for (const Case& c :
         {Case{3, L" Трасса ", 3, L"Трасса", false}, Case{-1, L"0", 256, L"0", false},
          Case{256, L"Плохой<слой>", 256, L"0", true}, Case{0, L"Трасса", 0, L"Трасса", false}}) {
        // The messages gather in one shared instance, so those of the case before have to go
        // before this one is checked.
        platform::Interaction::instance().ClearShownMessages();
        AcDbObjectId id;
        ASSERT_EQ(course.Draw(id, c.color, c.layer), Acad::eOk);
        AcDbObjectPointer<AcDbPolyline> drawn(id, AcDb::kForRead);
        ASSERT_EQ(drawn.openStatus(), Acad::eOk);
        EXPECT_EQ(drawn->colorIndex(), c.expectedColor);
        EXPECT_EQ(CString(drawn->layer().str().c_str()), c.expectedLayer);
        EXPECT_EQ(drawn->numVerts(), 3u);
        EXPECT_EQ(platform::Interaction::instance().ShownMessages().empty(), !c.warned);
    }
    AcDbObjectId id;
    // One vertex makes no polyline to draw, and the call reports it as invalid input.
    EXPECT_EQ(Make({{0, 0, 0}}).Draw(id, 1, L"0"), Acad::eInvalidInput);
}

}  // namespace
