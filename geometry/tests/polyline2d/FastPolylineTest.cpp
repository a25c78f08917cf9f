// The fast polyline's own behaviour: its stored numbers, its edits, the arcs it measures in
// their own direction, and the operations it leaves inert.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry/core/Extents.h"
#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/polyline2d/FastPolyline.h"
#include "geometry/polyline2d/LineFactory.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/tests/polyline2d/FastPolylineCases.h"

namespace kest::geometry {
namespace {

using test::lineOf;

constexpr double kPi = std::numbers::pi;

// The bulge is the tangent of a quarter of the arc's angle, positive for anticlockwise, so 1 is
// half a turn. From (0, 0) to (2, 0) the arc runs below the chord through (1, -1), with centre (1,
// 0), radius 1 and length pi. Several tests share it, and it is const so that none can alter it
// for the others.
const CFastPolyline kHalfCircle = lineOf<CFastPolyline>({{{0, 0}, 1}, {{2, 0}, 0}});

void expectNear(const CPoint2d& actual, const CPoint2d& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A vertex stores the numbers of the segment that starts at it. They stay at zero until a
// recalculation, which an edit runs only when its last argument asks for it.
TEST(FastPolyline, StoresTheNumbersOfEachSegment) {
    CFastPolyline line;
    line.AddVertex(CPoint2d(0, 0), 1.0, false);
    line.AddVertex(CPoint2d(2, 0), 0.0, false);
    // The checks through this reference are finished before the next AddVertex, which may move the
    // stored vertices.
    const FastPolylineVertex& fresh = line.Vertices()[0];
    EXPECT_EQ(fresh.point, CPoint2d(0, 0));
    EXPECT_EQ(fresh.bulge, 1.0);
    EXPECT_EQ(fresh.centre, CPoint2d::kOrigin);
    EXPECT_EQ(fresh.angle, 0.0);
    EXPECT_EQ(fresh.radius, 0.0);
    EXPECT_EQ(fresh.length, 0.0);

    // Asking for the recalculation here also fills in the segments added earlier without one: the
    // first becomes an arc of angle pi and radius 1, so its length is pi.
    line.AddVertex(CPoint2d(2, 5), 0.0, true);
    const std::vector<FastPolylineVertex>& v = line.Vertices();
    expectNear(v[0].centre, CPoint2d(1, 0));
    EXPECT_NEAR(v[0].radius, 1.0, 1e-12);
    EXPECT_NEAR(v[0].angle, kPi, 1e-12);
    EXPECT_NEAR(v[0].length, kPi, 1e-12);
    // A straight segment keeps the origin as centre and an angle of zero; only its length, here
    // from (2, 0) to (2, 5), is filled in.
    EXPECT_EQ(v[1].centre, CPoint2d::kOrigin);
    EXPECT_EQ(v[1].angle, 0.0);
    EXPECT_DOUBLE_EQ(v[1].length, 5.0);
    // No segment starts at the last vertex, so its numbers stay zero and the total is the sum of
    // the two before it, pi + 5.
    EXPECT_EQ(v[2].length, 0.0);
    EXPECT_EQ(v[2].radius, 0.0);
    EXPECT_NEAR(line.GetLength(), kPi + 5.0, 1e-12);
}

TEST(FastPolyline, HalfCircleMeasuresAsThePolyline) {
    const CPolyline polyline = lineOf<CPolyline>({{{0, 0}, 1}, {{2, 0}, 0}});
    EXPECT_NEAR(kHalfCircle.GetLength(), kPi, 1e-12);
    EXPECT_NEAR(kHalfCircle.GetLength(), polyline.GetLength(), 1e-12);
    CPoint2d fastPoint, slowPoint;
    ASSERT_TRUE(kHalfCircle.GetPointAtDist(kPi / 2, fastPoint));
    ASSERT_TRUE(polyline.GetPointAtDist(kPi / 2, slowPoint));
    // Half the length is a quarter turn anticlockwise about (1, 0), from the direction of (0, 0)
    // down to (1, -1).
    expectNear(fastPoint, CPoint2d(1, -1));
    expectNear(fastPoint, slowPoint);
    double fastDist = 0.0, slowDist = 0.0;
    ASSERT_TRUE(kHalfCircle.GetDistAtPoint(CPoint2d(1, -1), fastDist, CContext::gTol));
    ASSERT_TRUE(polyline.GetDistAtPoint(CPoint2d(1, -1), slowDist, CContext::gTol));
    EXPECT_NEAR(fastDist, kPi / 2, 1e-12);
    EXPECT_NEAR(fastDist, slowDist, 1e-12);
}

// The distance has a meaning only when onArc is true; the rows for points off the arc carry 0.0 as
// a filler that is not compared.
struct ArcPoint {
    CPoint2d point;
    bool onArc;
    double distance;
};

// Three quarters of the unit circle clockwise from (1, 0) to (0, 1), through (0, -1) and
// (-1, 0); the quarter from (0, 1) back to (1, 0) is not on it.
TEST(FastPolyline, ClockwiseArcBeyondAHalfCircleRunsItsOwnWay) {
    // Three quarters of a turn is 3 pi / 2, and a quarter of that is 3 pi / 8, whose tangent is
    // about 2.414. The minus sign makes the arc clockwise.
    const double bulge = -std::tan(3 * kPi / 8);
    const CFastPolyline arc = lineOf<CFastPolyline>({{{1, 0}, bulge}, {{0, 1}, 0}});
    const CPolyline polyline = lineOf<CPolyline>({{{1, 0}, bulge}, {{0, 1}, 0}});
    EXPECT_NEAR(arc.GetLength(), 1.5 * kPi, 1e-12);
    const double r = std::sqrt(0.5);
    // The radius is 1, so each distance equals the angle turned from (1, 0): 45 degrees to (r, -r)
    // is pi / 4, and 225 degrees to (-r, r) is 1.25 pi. The point (r, r) is on the circle but in
    // the quarter that the arc leaves out, and (0.5, 0) is not on the circle.
    const std::vector<ArcPoint> cases = {
        {{1, 0}, true, 0.0},  {{r, -r}, true, kPi / 4},    {{0, -1}, true, kPi / 2},
        {{-1, 0}, true, kPi}, {{-r, r}, true, 1.25 * kPi}, {{0, 1}, true, 1.5 * kPi},
        {{r, r}, false, 0.0}, {{0.5, 0}, false, 0.0},
    };
    for (const ArcPoint& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        double fastDist = -1.0, slowDist = -1.0;
        ASSERT_EQ(arc.GetDistAtPoint(c.point, fastDist, CContext::gTol), c.onArc);
        ASSERT_EQ(polyline.GetDistAtPoint(c.point, slowDist, CContext::gTol), c.onArc);
        // For a point off the arc the output must still hold the -1 it was given.
        EXPECT_NEAR(fastDist, c.onArc ? c.distance : -1.0, 1e-12);
        EXPECT_NEAR(fastDist, slowDist, 1e-12);
        if (!c.onArc) continue;
        CPoint2d back;
        // Runs the same distance back to a point, so the two queries must be inverses of each
        // other along the whole sweep.
        ASSERT_TRUE(arc.GetPointAtDist(c.distance, back));
        expectNear(back, c.point);
    }
}

// The tolerance passed by the caller decides whether a point counts as on the line. A point 1e-6
// away is refused at the default tolerance and accepted at 1e-5, on an arc and on a straight
// segment alike.
TEST(FastPolyline, PointTestsFollowTheTolerance) {
    const CPoint2d nearArc(1, -1 - 1e-6);
    double dist = -1.0;
    EXPECT_FALSE(kHalfCircle.GetDistAtPoint(nearArc, dist, CContext::gTol));
    EXPECT_EQ(dist, -1.0);
    CTol loose;
    loose.setEqualPoint(1e-5);
    ASSERT_TRUE(kHalfCircle.GetDistAtPoint(nearArc, dist, loose));
    // An accepted point is measured at its place along the arc, here the lowest point at a quarter
    // turn, and not at a vertex.
    EXPECT_NEAR(dist, kPi / 2, 1e-6);

    const CFastPolyline straight = lineOf<CFastPolyline>({{{0, 0}, 0}, {{10, 0}, 0}});
    EXPECT_FALSE(straight.GetDistAtPoint(CPoint2d(4, 1e-6), dist, CContext::gTol));
    ASSERT_TRUE(straight.GetDistAtPoint(CPoint2d(4, 1e-6), dist, loose));
    // The distance is that of the foot on the segment, 4, and the small sideways offset does not
    // add to it.
    EXPECT_NEAR(dist, 4.0, 1e-9);
}

// Drawing coordinates in the millions with radii of tens to hundreds: the points the line
// gives along its arcs are found on them again.
TEST(FastPolyline, ArcsFarFromTheOriginHoldTheirOwnPoints) {
    const double x = 4312345.75;
    const double y = 6543210.5;
    // The arcs turn both ways, and the bulge of -2.0 makes the second one longer than a half
    // circle, so its middle lies beyond the centre as seen from the chord.
    const CFastPolyline line = lineOf<CFastPolyline>(
        {{{x, y}, 0.6}, {{x + 120, y + 40}, -2.0}, {{x + 900, y - 300}, 0.2}, {{x + 950, y}, 0}});
    const double length = line.GetLength();
    // Takes 201 points, with both ends of the line among them.
    for (int k = 0; k <= 200; ++k) {
        const double d = length * k / 200.0;
        SCOPED_TRACE(d);
        CPoint2d point;
        ASSERT_TRUE(line.GetPointAtDist(d, point));
        double found = -1.0;
        ASSERT_TRUE(line.GetDistAtPoint(point, found, CContext::gTol));
        // Near these coordinates neighbouring doubles are about 9e-10 apart, so a distance worked
        // out from them cannot be held to the 1e-12 used near the origin.
        EXPECT_NEAR(found, d, 1e-6);
    }
}

TEST(FastPolyline, ClosestPointOfAnArc) {
    struct Case {
        CPoint2d query;
        CPoint2d closest;
    };
    // A query whose direction from the centre falls within the sweep is projected onto the circle;
    // otherwise the nearer end vertex is taken. From (-0.5, 1) the direction points above the
    // chord, and (0, 0) at 1.118 beats (2, 0) at 2.69. The last row is 2 from the centre at 45
    // degrees below the x axis and comes back to radius 1 in the same direction.
    const std::vector<Case> cases = {
        {{1, -3}, {1, -1}},    // beyond the arc: its projection
        {{1, -0.5}, {1, -1}},  // inside the circle
        {{1, 0}, {2, 0}},      // at the centre both ends are as near: the end vertex
        {{-0.5, 1}, {0, 0}},   // outside the sweep: the nearer vertex
        {{2.5, 0.5}, {2, 0}},  //
        {{1 + 2 * std::sqrt(0.5), -2 * std::sqrt(0.5)}, {1 + std::sqrt(0.5), -std::sqrt(0.5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.query.x << ", " << c.query.y);
        CPoint2d closest(-7, -7);
        ASSERT_TRUE(kHalfCircle.GetClosestPointTo(c.query, closest, false));
        expectNear(closest, c.closest);
    }
    // One vertex makes no segment, so there is nothing to project onto: the call refuses and does
    // not offer the vertex itself.
    const CFastPolyline single = lineOf<CFastPolyline>({{{1, 1}, 0}});
    CPoint2d untouched(-7, -7);
    EXPECT_FALSE(single.GetClosestPointTo(CPoint2d(0, 0), untouched, false));
    EXPECT_EQ(untouched, CPoint2d(-7, -7));
    // A point that is not a number is nearer to nothing: no answer rather than a false one.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with NaN are false, so no candidate can count as the nearest.
    EXPECT_FALSE(kHalfCircle.GetClosestPointTo(CPoint2d(nan, 0), untouched, false));
    EXPECT_EQ(untouched, CPoint2d(-7, -7));
}

// The queries need different amounts of line: the start parameter needs nothing, the parameter and
// distance at zero need one vertex, and points along the line need a segment.
TEST(FastPolyline, EmptyAndSingleVertex) {
    const CFastPolyline empty;
    double value = -1.0;
    CPoint2d point(-7, -7);
    EXPECT_TRUE(empty.IsEmpty());
    // An empty line still reports 0 as its start parameter, so success here does not mean that
    // there is a start point.
    EXPECT_TRUE(empty.GetStartParam(value));
    EXPECT_EQ(value, 0.0);
    // Put back to -1 so that the check after the refusals can tell whether one of them wrote to
    // it.
    value = -1.0;
    EXPECT_FALSE(empty.GetEndParam(value));
    EXPECT_FALSE(empty.GetStartPoint(point));
    EXPECT_FALSE(empty.GetDistAtParam(0, value));
    EXPECT_FALSE(empty.GetParamAtDist(0, value));
    EXPECT_FALSE(empty.GetPointAtDist(0, point));
    EXPECT_FALSE(empty.GetDistAtPoint(point, value, CContext::gTol));
    // One check after the whole run of refusals covers them together, since value and point are
    // passed on from call to call.
    EXPECT_EQ(value, -1.0);
    EXPECT_EQ(point, CPoint2d(-7, -7));
    EXPECT_EQ(empty.GetLength(), 0.0);

    const CFastPolyline single = lineOf<CFastPolyline>({{{3, 4}, 0.5}});
    EXPECT_FALSE(single.GetEndParam(value));
    ASSERT_TRUE(single.GetParamAtDist(0, value));
    EXPECT_EQ(value, 0.0);
    ASSERT_TRUE(single.GetDistAtParam(0, value));
    EXPECT_EQ(value, 0.0);
    // Distance zero has a parameter but no point here, and the vertex's own position has no
    // distance, because both of these queries work on segments.
    EXPECT_FALSE(single.GetPointAtDist(0, point));
    EXPECT_FALSE(single.GetDistAtPoint(CPoint2d(3, 4), value, CContext::gTol));
    std::vector<std::pair<double, CPoint2d>> marks{{1.0, CPoint2d()}};
    single.GetDistPointVec(marks);
    // The stale mark is removed although there is nothing to put in its place, so a caller does
    // not go on with marks of another line.
    EXPECT_TRUE(marks.empty());
}

TEST(FastPolyline, SetVertexInfoRecalculatesAtOnce) {
    CFastPolyline line = lineOf<CFastPolyline>({{{0, 0}, 0}, {{2, 0}, 0}});
    EXPECT_DOUBLE_EQ(line.GetLength(), 2.0);
    // The call has no argument to postpone the calculation: a bulge of 1 on the chord of length 2
    // gives pi at once.
    ASSERT_TRUE(line.SetVertexInfo(0, CPoint2d(0, 0), 1.0));
    EXPECT_NEAR(line.GetLength(), kPi, 1e-12);
    CPoint2d point;
    ASSERT_TRUE(line.GetPointAtDist(kPi / 2, point));
    expectNear(point, CPoint2d(1, -1));
    // Index 2 is one past the end of a line of two vertices; the call does not append.
    EXPECT_FALSE(line.SetVertexInfo(2, CPoint2d(5, 5), 0.0));

    // SetPointAt recalculates only when asked.
    ASSERT_TRUE(line.SetPointAt(1, CPoint2d(4, 0), false));
    // The vertex has moved but the length is still that of the old arc. Until a recalculation the
    // stored numbers lag behind the points, so queries should wait for it.
    EXPECT_NEAR(line.GetLength(), kPi, 1e-12);
    ASSERT_TRUE(line.SetPointAt(1, CPoint2d(4, 0), true));
    // The chord is now 4 and the bulge is unchanged, so the half circle has radius 2 and length 2
    // pi.
    EXPECT_NEAR(line.GetLength(), 2 * kPi, 1e-12);
}

// An index equal to the vertex count is already out of range. Readers then leave their outputs and
// editors leave the line, its length included.
TEST(FastPolyline, IndexErrorsChangeNothing) {
    CFastPolyline line = lineOf<CFastPolyline>({{{0, 0}, 0.5}, {{2, 0}, 0}, {{2, 2}, 0}});
    const double length = line.GetLength();
    CPoint2d point(-7, -7);
    double bulge = -7.0;
    EXPECT_FALSE(line.GetPointAt(3, point));
    EXPECT_FALSE(line.GetVertexInfo(3, point, bulge));
    EXPECT_EQ(point, CPoint2d(-7, -7));
    EXPECT_EQ(bulge, -7.0);
    EXPECT_FALSE(line.SetPointAt(3, point, true));
    EXPECT_FALSE(line.SetVertexInfo(3, point, 1.0));
    EXPECT_FALSE(line.RemoveVertexAt(3));
    EXPECT_EQ(line.GetVertexCount(), 3u);
    EXPECT_EQ(line.GetLength(), length);

    ASSERT_TRUE(line.RemoveVertexAt(0));
    EXPECT_DOUBLE_EQ(line.GetLength(), 2.0);
    ASSERT_TRUE(line.RemoveVertexAt(0));
    // The remaining vertex used to start a segment of length 2; that number must be cleared now
    // that nothing follows it.
    EXPECT_EQ(line.Vertices()[0].length, 0.0);
    EXPECT_EQ(line.GetLength(), 0.0);
    line.Clear();
    EXPECT_TRUE(line.IsEmpty());
}

// A bulge belongs to the segment that starts at its vertex, so reversing moves it to the other end
// of the segment and flips its sign: 0.5 at (0, 0) becomes -0.5 at (2, 0). The 0.7 on the last
// vertex belonged to no segment and is dropped, not carried over.
TEST(FastPolyline, ReverseRunsTheSameSegmentsBackwards) {
    CFastPolyline line = lineOf<CFastPolyline>({{{0, 0}, 0.5}, {{2, 0}, 0}, {{2, 2}, 0.7}});
    const double length = line.GetLength();
    line.Reverse();
    const test::VertexList expected = {{{2, 2}, 0}, {{2, 0}, -0.5}, {{0, 0}, 0}};
    for (unsigned i = 0; i < 3; ++i) {
        CPoint2d point;
        double bulge = 9.0;
        ASSERT_TRUE(line.GetVertexInfo(i, point, bulge));
        EXPECT_EQ(point, expected[i].first);
        EXPECT_EQ(bulge, expected[i].second);
    }
    EXPECT_NEAR(line.GetLength(), length, 1e-12);
    // The first segment is now the straight one, so numbers of an arc must not linger on the first
    // vertex.
    EXPECT_EQ(line.Vertices()[0].centre, CPoint2d::kOrigin);
    EXPECT_EQ(line.Vertices()[0].angle, 0.0);
    // The arc is the same one: its middle point is where it was.
    const CFastPolyline forward = lineOf<CFastPolyline>({{{0, 0}, 0.5}, {{2, 0}, 0}});
    CPoint2d middle, reversedMiddle;
    ASSERT_TRUE(forward.GetPointAtDist(forward.GetLength() / 2, middle));
    // The straight piece of length 2 now comes first, so the middle of the arc is 2 plus half the
    // arc's length along the line.
    ASSERT_TRUE(line.GetPointAtDist(2.0 + forward.GetLength() / 2, reversedMiddle));
    expectNear(reversedMiddle, middle);
}

TEST(FastPolyline, CopiesAreIndependent) {
    CFastPolyline line = lineOf<CFastPolyline>({{{0, 0}, 0}, {{3, 4}, 0}});
    const std::unique_ptr<ILineServices> clone(line.Clone());
    const CFastPolyline copy(line);
    // Both copies were taken before this edit. The original grows from 5 to 5 + 6 = 11 while they
    // must keep two vertices and their own stored length.
    line.AddVertex(CPoint2d(3, 10), 0.0, true);
    EXPECT_EQ(clone->GetVertexCount(), 2u);
    EXPECT_DOUBLE_EQ(clone->GetLength(), 5.0);
    EXPECT_EQ(copy.GetVertexCount(), 2u);
    EXPECT_DOUBLE_EQ(line.GetLength(), 11.0);
    EXPECT_NE(dynamic_cast<CFastPolyline*>(clone.get()), nullptr);
}

// GetType alone does not prove that a line is a CPolyline: this class gives the same answer
// without being one. Code that goes on to treat it as a CPolyline needs a check of the actual
// class.
TEST(FastPolyline, ReportsAPolylineButIsNone) {
    const CPolyline polyline = lineOf<CPolyline>({{{0, 0}, 1}, {{2, 0}, 0}});
    EXPECT_EQ(kHalfCircle.GetType(), ILineServices::kPolyline);
    EXPECT_FALSE(polyline.IsEqualTo(kHalfCircle, CContext::gTol));
    EXPECT_FALSE(polyline.IsEqual(kHalfCircle));
    EXPECT_FALSE(kHalfCircle.IsEqual(polyline));
    // Even a comparison with itself is false, so IsEqual on this class says nothing about whether
    // two lines differ.
    EXPECT_FALSE(kHalfCircle.IsEqual(kHalfCircle));

    CPolyline target = lineOf<CPolyline>({{{5, 5}, 0}, {{6, 6}, 0}});
    // Converting from this class leaves the target as it was, with its own two vertices and its
    // old start. A caller has to copy the vertices by other means.
    ToPolyline2d(target, kHalfCircle);
    EXPECT_EQ(target.GetVertexCount(), 2u);
    CPoint2d start;
    ASSERT_TRUE(target.GetStartPoint(start));
    EXPECT_EQ(start, CPoint2d(5, 5));
}

// The arguments would have real answers, as (1, -1) lies on the arc and both other lines meet it.
// A false therefore comes from the operation being inert and must not be read as "not on the line"
// or "no intersection".
TEST(FastPolyline, InertQueriesAnswerFalseAndTouchNothing) {
    const CPolyline polyline = lineOf<CPolyline>({{{0, 0}, 0}, {{2, 0}, 0}});
    const CSegmentLine2d segments(std::vector<CPoint2d>{CPoint2d(1, -1), CPoint2d(1, 1)});
    const CPoint2d onLine(1, -1);
    const CTol& tol = CContext::gTol;
    // The outputs hold recognisable values and are checked once, after the whole series of calls.
    double value = -7.0;
    CPoint2d point(-7, -7);
    CVector2d deriv(-7, -7);
    ILineServices::SegType type = ILineServices::kEmptySeg;
    std::vector<CPoint2d> points{CPoint2d(9, 9)};
    std::vector<double> values{9.0};
    CExtents extents(CPoint3d(0, 0, 0), CPoint3d(1, 1, 1));

    EXPECT_FALSE(kHalfCircle.GetParamAtPoint(onLine, value, tol));
    EXPECT_FALSE(kHalfCircle.GetPointAtParam(0.5, point));
    EXPECT_FALSE(kHalfCircle.GetFirstDeriv(0.5, deriv, tol));
    EXPECT_FALSE(kHalfCircle.GetFirstDeriv(onLine, deriv, tol));
    EXPECT_FALSE(kHalfCircle.GetFirstDerivByDist(1.0, deriv));
    EXPECT_FALSE(kHalfCircle.GetSecondDeriv(onLine, deriv));
    EXPECT_FALSE(kHalfCircle.GetBounds(extents));
    EXPECT_FALSE(kHalfCircle.IntersectWith(polyline, points, tol));
    EXPECT_FALSE(kHalfCircle.IntersectWith(segments, points, tol));
    // GetDistAtPoint does find this same point on the same arc, so that is the query to use for
    // such a test on this class.
    EXPECT_FALSE(kHalfCircle.IsOn(onLine, tol));
    EXPECT_FALSE(kHalfCircle.GetBulgeAtPoint(onLine, value, tol));
    EXPECT_FALSE(kHalfCircle.GetBulgeToPoint(onLine, value, tol));
    EXPECT_FALSE(kHalfCircle.GetBulgeBetweenPoints(CPoint2d(0, 0), onLine, value, tol));
    EXPECT_FALSE(kHalfCircle.IsEqualTo(kHalfCircle, tol));
    EXPECT_FALSE(kHalfCircle.GetY(1.0, values));
    EXPECT_FALSE(kHalfCircle.GetDistances(values));
    EXPECT_FALSE(kHalfCircle.GetSegmentType(CPoint2d(0, 0), onLine, type));

    EXPECT_EQ(value, -7.0);
    EXPECT_EQ(point, CPoint2d(-7, -7));
    EXPECT_EQ(deriv.x, -7.0);
    EXPECT_EQ(deriv.y, -7.0);
    EXPECT_EQ(type, ILineServices::kEmptySeg);
    EXPECT_EQ(points, std::vector<CPoint2d>{CPoint2d(9, 9)});
    EXPECT_EQ(values, std::vector<double>{9.0});
    // The box was valid before GetBounds and has to be so afterwards; the failed call must not
    // reset it.
    EXPECT_TRUE(extents.isValidExtents());
    std::map<double, CPoint2d> byDistance{{4.0, CPoint2d(4, 4)}};
    kHalfCircle.GetDistPointMap(byDistance);
    // Unlike GetDistPointVec, which replaces what it is given, the map version leaves the caller's
    // entry in place.
    EXPECT_EQ(byDistance.size(), 1u);
}

TEST(FastPolyline, InertEditsLeaveTheVertices) {
    CFastPolyline line = lineOf<CFastPolyline>({{{0, 0}, 1}, {{2, 0}, 0}, {{2, 3}, 0}});
    // An independent copy taken before the edits serves as the reference for each later
    // comparison.
    const CFastPolyline before(line);
    // An assertion inside the lambda returns only from the lambda, so the edits after a failed one
    // are still tried.
    const auto expectUnchanged = [&] {
        ASSERT_EQ(line.GetVertexCount(), before.GetVertexCount());
        for (unsigned i = 0; i < before.GetVertexCount(); ++i) {
            CPoint2d point, original;
            double bulge = 0.0, originalBulge = 0.0;
            ASSERT_TRUE(line.GetVertexInfo(i, point, bulge));
            ASSERT_TRUE(before.GetVertexInfo(i, original, originalBulge));
            EXPECT_EQ(point, original);
            EXPECT_EQ(bulge, originalBulge);
        }
        // Exact equality is right here: nothing may be recalculated to a slightly different value,
        // because nothing may change.
        EXPECT_EQ(line.GetLength(), before.GetLength());
    };
    // Each transformation would visibly move or resize the line if it acted. They return nothing,
    // so a caller gets no sign that the vertices stayed where they were.
    line.DoTransformBy(CMatrix2d::translation(CVector2d(1, 2)));
    expectUnchanged();
    line.DoTranslateBy(CVector2d(1, 2));
    expectUnchanged();
    line.DoRotateBy(1.0, CPoint2d(0, 0));
    expectUnchanged();
    line.DoMirror(CLine2d(CPoint2d(0, 0), CVector2d(1, 1)));
    expectUnchanged();
    line.DoScaleBy(2.0, CPoint2d(0, 0));
    expectUnchanged();
    // The count stays at 3, so SetSize cannot be used to make room for vertices on this class.
    line.SetSize(7);
    expectUnchanged();
    // Index 1 is a valid vertex, so the refusal is not about the range. The bulge of a vertex is
    // changed with SetVertexInfo instead.
    EXPECT_FALSE(line.SetBulgeAt(1, 0.5));
    expectUnchanged();
}

}  // namespace
}  // namespace kest::geometry
