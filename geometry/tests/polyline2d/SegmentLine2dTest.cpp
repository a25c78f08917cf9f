// The plan line of straight segments: its queries as tables of cases, its edits and its
// intersections.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/core/Extents.h"
#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline2d/imp/VertexChains.h"
#include "geometry/tests/OtherLinearEntity.h"
#include "geometry/tests/ThrownText.h"
#include "platform/testing/TableRow.h"

namespace kest::geometry {
namespace {

using test::thrownText;

// (0,0) -> (10,0) -> (10,10): length 20.
const CSegmentLine2d kCorner({{0, 0}, {10, 0}, {10, 10}});

// Checks one table row: whether the query answered must match whether a value is expected, and the
// value is compared only then. The input is printed to identify the row. A failed assertion leaves
// just this helper, so the calling loop goes on with the next row.
template <class Value>
void expectValue(bool answered, const Value& value, const std::optional<Value>& expected,
                 double input) {
    ASSERT_EQ(answered, expected.has_value()) << input;
    if (expected) {
        EXPECT_EQ(value, *expected) << input;
    }
}

// The whole part of the parameter selects the segment and the fraction the place on it: 1.5 is the
// middle of the second segment, (10, 5). A value just short of 2 still gives the end point, while
// anything clearly outside 0 to 2 is refused.
TEST(SegmentLine2dQueries, PointAtParameter) {
    const std::pair<double, std::optional<CPoint2d>> cases[] = {
        {0, CPoint2d(0, 0)},    {0.5, CPoint2d(5, 0)}, {1, CPoint2d(10, 0)},
        {1.5, CPoint2d(10, 5)}, {2, CPoint2d(10, 10)}, {2 - 1e-10, CPoint2d(10, 10)},
        {2.5, std::nullopt},    {-0.1, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, row));
        const auto& [param, expected] = row;
        // Starts off the line, so a query that answers without writing its result is noticed.
        CPoint2d point(99, 99);
        expectValue(kCorner.GetPointAtParam(param, point), point, expected, param);
    }
}

// The lengths of the whole segments before the parameter are added to the fraction of the current
// one, so 1.5 gives 10 + 5. Outside 0 to 2 there is no distance.
TEST(SegmentLine2dQueries, DistanceAtParameter) {
    const std::pair<double, std::optional<double>> cases[] = {
        {0, 0.0},  {0.5, 5.0},          {1, 10.0},          {1.5, 15.0},
        {2, 20.0}, {2.1, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, row));
        const auto& [param, expected] = row;
        double dist = -1;
        expectValue(kCorner.GetDistAtParam(param, dist), dist, expected, param);
    }
}

// The inverse of the distance query: 15 leaves 5 of the second segment's 10, which gives 1.5.
// Rounding is absorbed at both ends, so 20 + 1e-10 becomes exactly 2 and -1e-10 becomes 0.
TEST(SegmentLine2dQueries, ParameterAtDistance) {
    const std::pair<double, std::optional<double>> cases[] = {
        {0, 0.0},
        {5, 0.5},
        {10, 1.0},
        {15, 1.5},
        {20, 2.0},
        {20 + 1e-10, 2.0},
        {20.5, std::nullopt},
        // Before the start there is no parameter, except within rounding of it.
        {-5, std::nullopt},
        {-1e-10, 0.0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, row));
        const auto& [dist, expected] = row;
        double param = -1;
        expectValue(kCorner.GetParamAtDist(dist, param), param, expected, dist);
    }
}

// Distances are measured along the line, so 15 passes the corner and ends 5 up the second segment.
// Unlike a closest-point query, this one does not clamp: 20.5 and -5 are refused.
TEST(SegmentLine2dQueries, PointAtDistance) {
    const std::pair<double, std::optional<CPoint2d>> cases[] = {
        {0, CPoint2d(0, 0)},    {5, CPoint2d(5, 0)},  {10, CPoint2d(10, 0)}, {15, CPoint2d(10, 5)},
        {20, CPoint2d(10, 10)}, {20.5, std::nullopt}, {-5, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, row));
        const auto& [dist, expected] = row;
        CPoint2d point(99, 99);
        expectValue(kCorner.GetPointAtDist(dist, point), point, expected, dist);
    }
}

TEST(SegmentLine2dQueries, DistanceAndParameterAtPoint) {
    // Both optionals are set or empty together, since a point has a distance and a parameter only
    // when it lies on the line.
    struct Case {
        CPoint2d point;
        std::optional<double> dist;
        std::optional<double> param;
    };
    // For (10, 2.5) the distance is 10 + 2.5 and the parameter 1 + 2.5 / 10. The point (5, 1) lies
    // beside the first segment and (10, 11) beyond the end, so neither gets an answer.
    const Case cases[] = {
        {{0, 0}, 0.0, 0.0},
        {{4, 0}, 4.0, 0.4},
        {{10, 0}, 10.0, 1.0},
        {{10, 2.5}, 12.5, 1.25},
        {{10, 10}, 20.0, 2.0},
        {{5, 1}, std::nullopt, std::nullopt},
        {{10, 11}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        double dist = -1;
        double param = -1;
        expectValue(kCorner.GetDistAtPoint(c.point, dist, CContext::gTol), dist, c.dist, c.point.x);
        expectValue(kCorner.GetParamAtPoint(c.point, param, CContext::gTol), param, c.param,
                    c.point.x);
        // The yes or no of IsOn has to agree with whether a distance was found.
        EXPECT_EQ(kCorner.IsOn(c.point, CContext::gTol), c.dist.has_value());
    }
}

// The derivative is the full vector of the segment, here of length 10 and not normalised. It needs
// a point on the line, whereas the closest point is found from anywhere.
TEST(SegmentLine2dQueries, FirstDerivativeAndClosestPoint) {
    struct Case {
        CPoint2d point;
        std::optional<CVector2d> deriv;
        CPoint2d closest;
    };
    const Case cases[] = {
        {{5, 0}, CVector2d(10, 0), {5, 0}},
        // At a vertex the segment that ends there answers.
        {{10, 0}, CVector2d(10, 0), {10, 0}},
        {{10, 7}, CVector2d(0, 10), {10, 7}},
        {{12, 3}, std::nullopt, {10, 3}},
        {{-3, -4}, std::nullopt, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        CVector2d deriv(99, 99);
        expectValue(kCorner.GetFirstDeriv(c.point, deriv, CContext::gTol), deriv, c.deriv,
                    c.point.x);
        CPoint2d closest;
        // Beyond an end the result is clamped to that vertex, so (-3, -4) gives (0, 0). From (12,
        // 3) the nearest place is (10, 3) on the second segment.
        ASSERT_TRUE(kCorner.GetClosestPointTo(c.point, closest, false));
        EXPECT_EQ(closest, c.closest);
    }
    CVector2d deriv;
    // Besides a point, the query accepts a parameter: 1.5 falls on the second segment. The
    // distance 5.0 below falls on the first.
    ASSERT_TRUE(kCorner.GetFirstDeriv(1.5, deriv, CContext::gTol));
    EXPECT_EQ(deriv, CVector2d(0, 10));
    ASSERT_TRUE(kCorner.GetFirstDerivByDist(5.0, deriv));
    EXPECT_EQ(deriv, CVector2d(10, 0));
    // The second derivative always ends in this exception. The text is compared exactly, and
    // CPolyline words its own differently.
    EXPECT_EQ(thrownText([&] { kCorner.GetSecondDeriv(CPoint2d(), deriv); }), "NOT implement");
}

TEST(SegmentLine2dQueries, EmptyAndOneVertexLines) {
    const CSegmentLine2d empty;
    const CSegmentLine2d single({{3, 4}});
    double value = -1;
    CPoint2d point(9, 9);
    CVector2d deriv;
    CExtents extents;
    std::vector<double> distances;
    // One vertex makes no segment, so both lines must answer alike: only the start parameter
    // exists, and length and area are 0.
    for (const CSegmentLine2d* line : {&empty, &single}) {
        EXPECT_TRUE(line->GetStartParam(value));
        EXPECT_EQ(value, 0.0);
        EXPECT_FALSE(line->GetEndParam(value));
        EXPECT_FALSE(line->GetDistAtParam(0, value));
        EXPECT_FALSE(line->GetParamAtDist(0, value));
        EXPECT_FALSE(line->GetPointAtDist(0, point));
        EXPECT_FALSE(line->GetDistAtPoint(CPoint2d(3, 4), value, CContext::gTol));
        EXPECT_FALSE(line->GetParamAtPoint(CPoint2d(3, 4), value, CContext::gTol));
        EXPECT_FALSE(line->IsOn(CPoint2d(3, 4), CContext::gTol));
        EXPECT_FALSE(line->GetClosestPointTo(CPoint2d(), point, false));
        EXPECT_FALSE(line->GetFirstDeriv(CPoint2d(3, 4), deriv, CContext::gTol));
        EXPECT_FALSE(line->GetBounds(extents));
        EXPECT_FALSE(line->GetDistances(distances));
        EXPECT_EQ(line->GetLength(), 0.0);
        EXPECT_EQ(line->GetArea(), 0.0);
    }
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.GetStartPoint(point));
    EXPECT_FALSE(empty.GetPointAtParam(0, point));
    // The single vertex is found by parameter 0, although the loop above shows that distance 0
    // finds nothing.
    EXPECT_TRUE(single.GetPointAtParam(0, point));
    EXPECT_EQ(point, CPoint2d(3, 4));
    EXPECT_TRUE(single.GetPointAt(0, point));
    EXPECT_FALSE(single.GetPointAt(1, point));
    // GetStartParam was the last call to succeed with this variable, so the refused queries after
    // it have left its 0 in place.
    EXPECT_EQ(value, 0.0);
}

TEST(SegmentLine2dQueries, VerticesDistancesAndBounds) {
    EXPECT_EQ(kCorner.GetType(), ILineServices::kSegmentLine);
    EXPECT_EQ(kCorner.GetVertexCount(), 3u);
    EXPECT_DOUBLE_EQ(kCorner.GetLength(), 20.0);
    // The area is that of the shape closed by a straight line from the last vertex to the first,
    // here a triangle of 10 * 10 / 2.
    EXPECT_DOUBLE_EQ(kCorner.GetArea(), 50.0);
    CPoint2d point;
    // A start value other than 0 shows that the query really writes the bulge, which is 0 on a
    // straight segment.
    double bulge = 7;
    EXPECT_TRUE(kCorner.GetVertexInfo(1, point, bulge));
    EXPECT_EQ(point, CPoint2d(10, 0));
    EXPECT_EQ(bulge, 0.0);
    CPoint2d start;
    CPoint2d end;
    EXPECT_TRUE(kCorner.GetStartEndPnts(start, end));
    EXPECT_EQ(end, CPoint2d(10, 10));
    // The list-filling queries append to what the caller holds.
    std::vector<double> distances{-1};
    EXPECT_TRUE(kCorner.GetDistances(distances));
    EXPECT_EQ(distances, (std::vector<double>{-1, 0, 10, 20}));
    std::vector<CPoint2d> points{{7, 7}};
    kCorner.GetPoints(points);
    EXPECT_EQ(points.size(), 4u);
    EXPECT_EQ(kCorner.GetPoints().size(), 3u);
    CExtents extents;
    // The box already holds a point, and GetBounds widens it instead of starting afresh. The
    // result keeps x = -5, y = 50 and z = 1 from that point, while the line adds x = 10, y = 0 and
    // z = 0.
    extents.addPoint(CPoint3d(-5, 50, 1));
    EXPECT_TRUE(kCorner.GetBounds(extents));
    EXPECT_EQ(extents.minPoint(), CPoint3d(-5, 0, 0));
    EXPECT_EQ(extents.maxPoint(), CPoint3d(10, 50, 1));
}

TEST(SegmentLine2dQueries, CoincidentVertices) {
    const CSegmentLine2d line({{0, 0}, {0, 0}, {3, 4}});
    EXPECT_TRUE(line.HasCoincidentVertex(CContext::gTol));
    EXPECT_FALSE(kCorner.HasCoincidentVertex(CContext::gTol));
    // The old entry at 99 is dropped. The vertices lie at distances 0, 0 and 5, and equal keys
    // merge, which leaves two entries.
    std::map<double, CPoint2d> map{{99, CPoint2d()}};
    line.GetDistPointMap(map);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(5.0), CPoint2d(3, 4));
    // The vector is also emptied first, but it has no keys to merge, so both coincident vertices
    // appear.
    std::vector<std::pair<double, CPoint2d>> pairs{{99, CPoint2d()}};
    line.GetDistPointVec(pairs);
    EXPECT_EQ(pairs.size(), 3u);
    // The zero-length segment takes no index: a point on the next one is measured from it.
    double param = -1;
    EXPECT_TRUE(line.GetParamAtPoint(CPoint2d(1.5, 2), param, CContext::gTol));
    EXPECT_DOUBLE_EQ(param, 1.5);
}

TEST(SegmentLine2dQueries, PointTestUsesTheGlobalTolerance) {
    CTol loose;
    loose.setEqualPoint(0.5);
    // The point is 0.01 off the line, well within the 0.5 passed in, but IsOn still says no: it
    // does not use the caller's tolerance.
    EXPECT_FALSE(kCorner.IsOn(CPoint2d(5, 0.01), loose));
    double dist = -1;
    // This query does honour the caller's tolerance. The distance runs straight from the segment's
    // start to the given point, so it is slightly more than the 5 of the projected point.
    EXPECT_TRUE(kCorner.GetDistAtPoint(CPoint2d(5, 0.01), dist, loose));
    EXPECT_DOUBLE_EQ(dist, std::hypot(5.0, 0.01));
}

TEST(SegmentLine2dQueries, BulgesOfStraightSegments) {
    double bulge = 7;
    // Every segment is straight, so the answer is 0 without a look at the points, even though
    // these two are far from the line.
    EXPECT_TRUE(
        kCorner.GetBulgeBetweenPoints(CPoint2d(50, 50), CPoint2d(60, 60), bulge, CContext::gTol));
    EXPECT_EQ(bulge, 0.0);
    bulge = 7;
    // The queries for a single point do require it to lie on the line, and when they refuse they
    // leave the caller's value alone.
    EXPECT_FALSE(kCorner.GetBulgeAtPoint(CPoint2d(5, 5), bulge, CContext::gTol));
    EXPECT_FALSE(kCorner.GetBulgeToPoint(CPoint2d(5, 5), bulge, CContext::gTol));
    EXPECT_EQ(bulge, 7.0);
    EXPECT_TRUE(kCorner.GetBulgeToPoint(CPoint2d(5, 0), bulge, CContext::gTol));
    EXPECT_EQ(bulge, 0.0);
    CSegmentLine2d line = kCorner;
    // The call reports success even for an index far past the three vertices. CPolyline refuses an
    // index out of range.
    EXPECT_TRUE(line.SetBulgeAt(17, 1.0));
    ILineServices::SegType type = ILineServices::kArcSeg;
    // The result is false, yet the type has been set to a line segment, so a caller cannot take
    // false to mean that the output is untouched.
    EXPECT_FALSE(line.GetSegmentType(CPoint2d(0, 0), CPoint2d(10, 0), type));
    EXPECT_EQ(type, ILineServices::kLineSeg);
}

// Each segment whose x range covers the value contributes a y. At x = 10 the vertical step gives
// both of its ends, 0 and 5, each once although neighbouring segments share them. The folded line
// passes x = 5 twice, at 5 and 25.
TEST(SegmentLine2dQueries, YValuesAlongX) {
    const CSegmentLine2d step({{0, 0}, {10, 0}, {10, 5}, {20, 5}});
    const CSegmentLine2d fold({{0, 0}, {10, 10}, {20, 10}, {10, 20}, {0, 30}});
    struct Case {
        const CSegmentLine2d* line;
        double x;
        std::vector<double> values;
    };
    const Case cases[] = {
        {&step, 10, {0, 5}},
        {&step, 15, {5}},
        {&step, 25, {}},
        {&fold, 5, {5, 25}},
    };
    for (const Case& c : cases) {
        // The old value must disappear even when nothing is found, because the list is replaced
        // and not extended.
        std::vector<double> values{99};
        EXPECT_EQ(c.line->GetY(c.x, values), !c.values.empty()) << c.x;
        EXPECT_EQ(values, c.values) << c.x;
    }
}

TEST(SegmentLine2d, EditsAndCopies) {
    CSegmentLine2d line({{0, 0}, {1, 0}});
    line.AddVertex(CPoint2d(1, 1), 0.5, true);
    line.Append(CPoint2d(0, 1));
    EXPECT_EQ(line.GetVertexCount(), 4u);
    // The vertices are now (0, 0), (1, 0), (1, 1) and (0, 1), so index 3 is the last valid one and
    // 4 is refused.
    EXPECT_TRUE(line.SetPointAt(3, CPoint2d(0, 2), false));
    EXPECT_FALSE(line.SetPointAt(4, CPoint2d(), false));
    EXPECT_TRUE(line.SetVertexInfo(0, CPoint2d(-1, 0), 3.0));
    EXPECT_TRUE(line.RemoveVertexAt(1));
    // Removing index 1 has left three vertices, so index 3 no longer exists.
    EXPECT_FALSE(line.RemoveVertexAt(3));
    EXPECT_EQ(line.GetPoints(), (std::vector<CPoint2d>{{-1, 0}, {1, 1}, {0, 2}}));
    line.Reverse();
    EXPECT_EQ(line.GetPoints().front(), CPoint2d(0, 2));
    const std::unique_ptr<ILineServices> clone(line.Clone());
    EXPECT_TRUE(clone->IsEqualTo(line, CContext::gTol));
    CSegmentLine2d assigned({{5, 5}});
    assigned = line;
    EXPECT_TRUE(assigned.IsEqualTo(line, CContext::gTol));
    // The argument does not become the vertex count; the line is simply emptied.
    line.SetSize(10);
    EXPECT_TRUE(line.IsEmpty());
    line.SetPoints({{1, 1}, {2, 2}});
    EXPECT_EQ(line.GetVertexCount(), 2u);
    line.Clear();
    EXPECT_TRUE(line.IsEmpty());
    EXPECT_TRUE(CSegmentLine2d().IsEqualTo(CSegmentLine2d(), CContext::gTol));
    // The two points match the start of the assigned line, but that line has a third, so a common
    // beginning is not enough.
    EXPECT_FALSE(assigned.IsEqualTo(CSegmentLine2d({{0, 2}, {1, 1}}), CContext::gTol));
}

TEST(SegmentLine2d, ClosingTheRing) {
    CSegmentLine2d line({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_FALSE(line.IsClosed());
    // Closing appends a copy of the first vertex, which takes the count from 3 to 4. The second
    // call finds the line closed, reports success and adds nothing.
    EXPECT_TRUE(line.CloseLine());
    EXPECT_EQ(line.GetVertexCount(), 4u);
    EXPECT_TRUE(line.IsClosed());
    EXPECT_TRUE(line.CloseLine());
    EXPECT_EQ(line.GetVertexCount(), 4u);
    // The ends coincide, but two vertices enclose nothing, so the line neither counts as closed
    // nor can be closed.
    CSegmentLine2d pair({{0, 0}, {0, 0}});
    EXPECT_FALSE(pair.IsClosed());
    EXPECT_FALSE(pair.CloseLine());
    EXPECT_DOUBLE_EQ(line.GetArea(), 0.5);
}

// Each step works on the result of the one before: (1, 0) is moved to (1, 1) and then scaled about
// the origin to (2, 2).
TEST(SegmentLine2d, Transforms) {
    CSegmentLine2d line({{1, 0}, {2, 0}});
    line.DoTranslateBy(CVector2d(0, 1));
    line.DoScaleBy(2, CPoint2d(0, 0));
    EXPECT_EQ(line.GetPoints(), (std::vector<CPoint2d>{{2, 2}, {4, 2}}));
    // The mirror axis is the diagonal y = x, which swaps the coordinates, so (4, 2) becomes (2, 4)
    // and (2, 2) stays.
    line.DoMirror(CLine2d(CPoint2d(0, 0), CVector2d(1, 1)));
    EXPECT_EQ(line.GetPoints(), (std::vector<CPoint2d>{{2, 2}, {2, 4}}));
    // A half turn about (2, 3), the midpoint of the two vertices, makes them change places.
    line.DoRotateBy(std::acos(-1.0), CPoint2d(2, 3));
    EXPECT_EQ(line.GetPoints(), (std::vector<CPoint2d>{{2, 4}, {2, 2}}));
    line.DoTransformBy(CMatrix2d::translation(CVector2d(-2, 0)));
    EXPECT_EQ(line.GetPoints(), (std::vector<CPoint2d>{{0, 4}, {0, 2}}));
}

TEST(SegmentLine2d, IntersectionWithAnotherSegmentLine) {
    const CSegmentLine2d zigzag({{0, -1}, {2, 1}, {4, -1}, {6, 1}});
    const CSegmentLine2d axis({{-1, 0}, {7, 0}});
    std::vector<CPoint2d> points;
    // Every zigzag segment runs between y = -1 and y = 1, so it meets the axis at its own middle:
    // x = 1, 3 and 5, in order along the zigzag.
    EXPECT_TRUE(zigzag.IntersectWith(axis, points, CContext::gTol));
    EXPECT_EQ(points, (std::vector<CPoint2d>{{1, 0}, {3, 0}, {5, 0}}));
    // A crossing at a shared vertex comes once; points already held count.
    std::vector<CPoint2d> atVertex{{1, 0}};
    EXPECT_TRUE(zigzag.IntersectWith(CSegmentLine2d({{2, -1}, {2, 3}}), atVertex, CContext::gTol));
    EXPECT_EQ(atVertex, (std::vector<CPoint2d>{{1, 0}, {2, 1}}));
    std::vector<CPoint2d> none;
    // Collinear segments that overlap have no single crossing point and report none. A line of one
    // vertex has no segment to cross.
    EXPECT_FALSE(axis.IntersectWith(CSegmentLine2d({{0, 0}, {3, 0}}), none, CContext::gTol));
    EXPECT_FALSE(axis.IntersectWith(CSegmentLine2d({{0, 0}}), none, CContext::gTol));
}

TEST(SegmentLine2d, LongChainsGiveTheSameCrossingsOnThreads) {
    // 2048 points each: enough work for the parallel way.
    std::vector<CPoint2d> saw;
    std::vector<CPoint2d> wave;
    // The saw jumps between -1 and 1, while the wave stays between -0.5 and 0.75. Nearly every
    // tooth therefore crosses it, which gives a long list whose order can be compared.
    for (int i = 0; i < 2048; ++i) {
        saw.emplace_back(i, i % 2 == 0 ? -1.0 : 1.0);
        wave.emplace_back(i + 0.25, std::sin(i * 0.7) * 0.5 + (i % 3 == 0 ? 0.0 : 0.25));
    }
    // Both lists begin with the same point, so the handling of points already held is part of the
    // comparison.
    std::vector<CPoint2d> threaded{{0.5, 0.0}};
    ASSERT_TRUE(IntersectVertexChains(saw, wave, threaded, CContext::gTol));
    std::vector<CPoint2d> serial{{0.5, 0.0}};
    // Feeds the saw one segment at a time, which fixes the expected order: by saw segment from
    // start to end. Work split over threads must be joined in that same order, and repeated points
    // dropped as if there had been one pass.
    for (std::size_t i = 1; i < saw.size(); ++i) {
        IntersectVertexChains({saw[i - 1], saw[i]}, wave, serial, CContext::gTol);
    }
    // Guards against two lists that agree only because hardly anything was found.
    EXPECT_GT(threaded.size(), 1000u);
    EXPECT_EQ(threaded, serial);
}

TEST(SegmentLine2d, IntersectionWithLinearEntities) {
    const CSegmentLine2d vee({{0, 2}, {2, 0}, {4, 2}});
    std::vector<CPoint2d> points;
    // The horizontal line at y = 1 meets the falling arm at x = 1 and the rising arm at x = 3.
    EXPECT_TRUE(vee.IntersectWith(CLine2d(CPoint2d(0, 1), CVector2d(1, 0)), points, CTol()));
    EXPECT_EQ(points, (std::vector<CPoint2d>{{1, 1}, {3, 1}}));
    // A segment through the shared vertex gives it once.
    points.clear();
    EXPECT_TRUE(vee.IntersectWith(CLineSegment2d(CPoint2d(2, -1), CPoint2d(2, 1)), points, CTol()));
    EXPECT_EQ(points, (std::vector<CPoint2d>{{2, 0}}));
    points.clear();
    // An entity that is neither a line nor a segment is handled as well, and its extent counts: it
    // ends at x = 2, so it meets the left arm at x = 1.5 but not the right one at 2.5.
    EXPECT_TRUE(vee.IntersectWith(test::OtherLinearEntity(CPoint2d(0, 0.5), CPoint2d(2, 0.5)),
                                  points, CTol()));
    EXPECT_EQ(points, (std::vector<CPoint2d>{{1.5, 0.5}}));
    points.clear();
    // The arms end at y = 2 and are not extended, so a line at y = 5 misses them.
    EXPECT_FALSE(vee.IntersectWith(CLine2d(CPoint2d(0, 5), CVector2d(1, 0)), points, CTol()));
    EXPECT_FALSE(CSegmentLine2d({{0, 0}}).IntersectWith(CLine2d(), points, CTol()));
}

}  // namespace
}  // namespace kest::geometry
