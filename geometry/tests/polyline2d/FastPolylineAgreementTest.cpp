// The fast polyline gives what CPolyline gives on the same vertices, for every operation that
// it implements, before and after edits.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "geometry/polyline2d/FastPolyline.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/tests/polyline2d/FastPolylineCases.h"

namespace kest::geometry {
namespace {

using test::PolylineCase;

// Each test runs once per case on a new fixture that holds the same vertices in both classes.
// CPolyline is the reference: its lengths and points supply the inputs, and both lines then answer
// the same question. Edits made in one test do not reach another.
class FastPolylineAgreement : public ::testing::TestWithParam<PolylineCase> {
protected:
    void SetUp() override {
        slow = test::lineOf<CPolyline>(GetParam().vertices);
        fast = test::lineOf<CFastPolyline>(GetParam().vertices);
        // Scales with the largest coordinate, with a floor of 1e-12. For the case far from the
        // origin, with y up to 6123856.5, it is about 6.1e-6, because rounding in a double grows
        // with the size of the number.
        tolerance = test::agreementTolerance(GetParam().vertices);
    }

    void expectSamePoint(const CPoint2d& actual, const CPoint2d& expected) const {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }

    void expectSameVertices() const {
        ASSERT_EQ(fast.GetVertexCount(), slow.GetVertexCount());
        // Runs one index past the last vertex on purpose: there both lines must give the same
        // return value, and a write to the outputs by only one of them shows against the -7
        // values.
        for (unsigned i = 0; i <= slow.GetVertexCount(); ++i) {
            CPoint2d fastPoint(-7, -7), slowPoint(-7, -7);
            double fastBulge = -7.0, slowBulge = -7.0;
            ASSERT_EQ(fast.GetVertexInfo(i, fastPoint, fastBulge),
                      slow.GetVertexInfo(i, slowPoint, slowBulge));
            // Vertices and bulges are stored and not computed, so they must match exactly; only
            // the length below gets a tolerance.
            EXPECT_EQ(fastPoint.x, slowPoint.x);
            EXPECT_EQ(fastPoint.y, slowPoint.y);
            EXPECT_EQ(fastBulge, slowBulge);
        }
        EXPECT_NEAR(fast.GetLength(), slow.GetLength(), tolerance);
    }

    // Distances from a little before the start to a little past the end, and every vertex's.
    std::vector<double> sampleDistances() const {
        // The reference line's length is used for both, so that the two lines are asked about
        // identical distances.
        const double length = slow.GetLength();
        std::vector<double> distances;
        // Goes from 3/97 of the length before the start to 3/97 past the end, so the refusals at
        // both ends are compared as well as the answers.
        for (int k = -3; k <= 100; ++k) distances.push_back(length * k / 97.0);
        std::vector<std::pair<double, CPoint2d>> vertices;
        slow.GetDistPointVec(vertices);
        // Vertex distances are where one segment hands over to the next, and the two lines must
        // choose there alike.
        for (const auto& vertex : vertices) distances.push_back(vertex.first);
        // Just past the end, where a small tolerance decides between an answer and a refusal.
        distances.push_back(length + 1e-10);
        return distances;
    }

    void expectSameAlongTheLine() const {
        for (const double d : sampleDistances()) {
            SCOPED_TRACE(d);
            double fastParam = -7.0, slowParam = -7.0;
            // The return values are compared first, then the outputs even after a refusal, so one
            // line writing where the other does not is noticed.
            ASSERT_EQ(fast.GetParamAtDist(d, fastParam), slow.GetParamAtDist(d, slowParam));
            // A parameter counts segments and does not grow with the coordinates, so it has a
            // fixed tolerance instead of the one scaled to the case.
            EXPECT_NEAR(fastParam, slowParam, 1e-9);
            CPoint2d fastPoint(-7, -7), slowPoint(-7, -7);
            ASSERT_EQ(fast.GetPointAtDist(d, fastPoint), slow.GetPointAtDist(d, slowPoint));
            expectSamePoint(fastPoint, slowPoint);
        }
    }

    CPolyline slow;
    CFastPolyline fast;
    double tolerance = 0.0;
};

TEST_P(FastPolylineAgreement, VertexData) {
    expectSameVertices();
    // Both vectors start with the same stale point, so the two classes must also agree on what
    // happens to earlier contents.
    std::vector<CPoint2d> fastPoints{CPoint2d(1, 1)}, slowPoints{CPoint2d(1, 1)};
    fast.GetPoints(fastPoints);
    slow.GetPoints(slowPoints);
    EXPECT_EQ(fastPoints, slowPoints);
    CPoint2d fastStart, fastEnd, slowStart, slowEnd;
    ASSERT_TRUE(fast.GetStartEndPnts(fastStart, fastEnd));
    ASSERT_TRUE(slow.GetStartEndPnts(slowStart, slowEnd));
    EXPECT_EQ(fastStart, slowStart);
    EXPECT_EQ(fastEnd, slowEnd);
    double fastParam = 0.0, slowParam = 0.0;
    ASSERT_TRUE(fast.GetEndParam(fastParam));
    ASSERT_TRUE(slow.GetEndParam(slowParam));
    EXPECT_EQ(fastParam, slowParam);

    // Only the fast line's vector starts with an entry. The sizes can match only if
    // GetDistPointVec drops it.
    std::vector<std::pair<double, CPoint2d>> fastMarks{{5.0, CPoint2d()}}, slowMarks;
    fast.GetDistPointVec(fastMarks);
    slow.GetDistPointVec(slowMarks);
    ASSERT_EQ(fastMarks.size(), slowMarks.size());
    for (std::size_t i = 0; i < slowMarks.size(); ++i) {
        EXPECT_NEAR(fastMarks[i].first, slowMarks[i].first, tolerance);
        EXPECT_EQ(fastMarks[i].second, slowMarks[i].second);
    }
}

TEST_P(FastPolylineAgreement, DistanceAtParameter) {
    // The parameter at the last vertex is one less than the vertex count: three vertices have
    // parameters from 0 to 2.
    const double end = slow.GetVertexCount() - 1.0;
    std::vector<double> params{-0.1, end, end + 1e-10, end + 0.5};
    // A step of 1/8 is exact in binary, so the sum lands on the whole numbers, which are the
    // vertices, without drift.
    for (double t = 0.0; t < end; t += 0.125) params.push_back(t);
    for (const double t : params) {
        SCOPED_TRACE(t);
        double fastDist = -7.0, slowDist = -7.0;
        ASSERT_EQ(fast.GetDistAtParam(t, fastDist), slow.GetDistAtParam(t, slowDist));
        EXPECT_NEAR(fastDist, slowDist, tolerance);
    }
}

TEST_P(FastPolylineAgreement, ParameterAndPointAtDistance) { expectSameAlongTheLine(); }

TEST_P(FastPolylineAgreement, DistanceOfPointsOnTheLine) {
    const double length = slow.GetLength();
    for (const double d : sampleDistances()) {
        // Outside this range there may be no point on the line to ask about, and the assertions
        // below require one.
        if (d < 0.0 || d > length) continue;
        SCOPED_TRACE(d);
        CPoint2d point;
        ASSERT_TRUE(slow.GetPointAtDist(d, point));
        double fastDist = -7.0, slowDist = -7.0;
        ASSERT_TRUE(fast.GetDistAtPoint(point, fastDist, CContext::gTol));
        ASSERT_TRUE(slow.GetDistAtPoint(point, slowDist, CContext::gTol));
        // The two distances are compared with each other and not with d, because a line that
        // crosses itself passes the same point at more than one distance.
        EXPECT_NEAR(fastDist, slowDist, tolerance);
    }
}

TEST_P(FastPolylineAgreement, DistanceOfPointsBesideTheLine) {
    // A thousandth of the length keeps the shift in proportion for the tiny line as well as the
    // long ones.
    const double offset = slow.GetLength() * 1e-3;
    for (const double d : sampleDistances()) {
        CPoint2d onLine;
        if (!slow.GetPointAtDist(d, onLine)) continue;
        SCOPED_TRACE(d);
        for (const CVector2d shift : {CVector2d(offset, 0), CVector2d(0, -offset)}) {
            double fastDist = -7.0, slowDist = -7.0;
            // Agreement is required, not a refusal: a shift along x on a horizontal segment, for
            // example, leaves the point on the line.
            ASSERT_EQ(fast.GetDistAtPoint(onLine + shift, fastDist, CContext::gTol),
                      slow.GetDistAtPoint(onLine + shift, slowDist, CContext::gTol));
            EXPECT_NEAR(fastDist, slowDist, tolerance);
        }
    }
}

TEST_P(FastPolylineAgreement, ClosestPoints) {
    std::vector<CPoint2d> points;
    slow.GetPoints(points);
    CPoint2d low = points.front(), high = points.front();
    for (const CPoint2d& p : points) {
        low.set(std::min(low.x, p.x), std::min(low.y, p.y));
        high.set(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    // The larger side of the box is used in both directions, since the box may be flat. The
    // vertices (0, 0) and (2, 0) of a half circle give a margin of 2, so queries also fall above
    // and below the chord, where the arc is.
    const double margin = std::max(high.x - low.x, high.y - low.y);
    // The fixed seed repeats the same queries on each run, so the k in a failure trace identifies
    // one.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(low.x - margin, high.x + margin);
    std::uniform_real_distribution<double> y(low.y - margin, high.y + margin);
    for (int k = 0; k < 300; ++k) {
        const CPoint2d query(x(random), y(random));
        SCOPED_TRACE(k);
        CPoint2d fastClosest(-7, -7), slowClosest(-7, -7);
        // The two calls differ in their last argument, and the closest points must agree all the
        // same.
        ASSERT_TRUE(fast.GetClosestPointTo(query, fastClosest, false));
        ASSERT_TRUE(slow.GetClosestPointTo(query, slowClosest, true));
        expectSamePoint(fastClosest, slowClosest);
    }
}

TEST_P(FastPolylineAgreement, EditsKeepTheTwoInStep) {
    // Edits are measured in average segment lengths, so they are neither lost on a large line nor
    // out of scale on a tiny one.
    const double step = slow.GetLength() / slow.GetVertexCount();
    CPoint2d second;
    ASSERT_TRUE(slow.GetPointAt(1, second));
    const CPoint2d moved = second + CVector2d(0.25, -0.5) * step;
    // The edits build on one another, and the whole line is compared after each stage so that a
    // failure points to the edit that caused it. Vertex 1 exists in each case, since the shortest
    // have two vertices.
    ASSERT_TRUE(fast.SetPointAt(1, moved, true));
    ASSERT_TRUE(slow.SetPointAt(1, moved, true));
    expectSameVertices();
    expectSameAlongTheLine();

    fast.Reverse();
    slow.Reverse();
    expectSameVertices();
    expectSameAlongTheLine();

    CPoint2d end;
    ASSERT_TRUE(slow.GetEndPoint(end));
    const CPoint2d further = end + CVector2d(0.6, 0.8) * step;
    fast.AddVertex(further, 0.0, true);
    slow.AddVertex(further, 0.0, true);
    // After AddVertex the old last vertex is at count - 2. Passing its own point leaves it in
    // place and changes only the bulge, which makes the new last segment a clockwise arc.
    ASSERT_TRUE(fast.SetVertexInfo(slow.GetVertexCount() - 2, end, -0.6));
    ASSERT_TRUE(slow.SetVertexInfo(slow.GetVertexCount() - 2, end, -0.6));
    // The reference line is recalculated by hand before the comparison. The fast line needs no
    // such call, because its SetVertexInfo recalculates at once.
    slow.Recalc();
    expectSameVertices();
    expectSameAlongTheLine();

    // Removing the first vertex shifts the indices and shortens the line. No Recalc follows on
    // either line, so the stored numbers must already be right.
    ASSERT_TRUE(fast.RemoveVertexAt(0));
    ASSERT_TRUE(slow.RemoveVertexAt(0));
    expectSameVertices();
    expectSameAlongTheLine();
}

// The interface's own operations that rest on the distance queries.
TEST_P(FastPolylineAgreement, InterfaceHelpers) {
    const double length = slow.GetLength();
    std::vector<CPoint2d> along;
    for (int k = 0; k <= 8; ++k) {
        CPoint2d point;
        // Squares give uneven steps, 0, 1/64, 4/64 and so on up to the whole length, so the pairs
        // formed below span stretches of different length.
        ASSERT_TRUE(slow.GetPointAtDist(length * (k * k) / 64.0, point));
        along.push_back(point);
    }
    for (std::size_t k = 0; k + 1 < along.size(); ++k) {
        SCOPED_TRACE(k);
        // Pairs run inwards from both ends: k = 0 takes the end and the start, k = 4 the same
        // point twice, and from k = 5 on the first point lies before the second. Both orders and
        // the empty stretch are covered.
        const CPoint2d& first = along[along.size() - 1 - k];
        const CPoint2d& second = along[k];
        CPoint2d fastMiddle(-7, -7), slowMiddle(-7, -7);
        ASSERT_EQ(fast.GetMiddlePoint(first, second, fastMiddle),
                  slow.GetMiddlePoint(first, second, slowMiddle));
        expectSamePoint(fastMiddle, slowMiddle);
        CInterval fastInterval(CContext::gTol.equalPoint());
        CInterval slowInterval(CContext::gTol.equalPoint());
        ASSERT_TRUE(fast.GetIntervalByPoints(first, second, fastInterval));
        ASSERT_TRUE(slow.GetIntervalByPoints(first, second, slowInterval));
        EXPECT_NEAR(fastInterval.lowerBound(), slowInterval.lowerBound(), tolerance);
        EXPECT_NEAR(fastInterval.upperBound(), slowInterval.upperBound(), tolerance);
        LineRange2d fastRange(CPoint2d(-7, -7), CPoint2d(-7, -7));
        LineRange2d slowRange(CPoint2d(-7, -7), CPoint2d(-7, -7));
        // Both lines get the reference interval, so a difference in the ranges comes from this
        // step and not from the intervals compared above.
        ASSERT_TRUE(fast.GetRangeByInterval(slowInterval, fastRange));
        ASSERT_TRUE(slow.GetRangeByInterval(slowInterval, slowRange));
        expectSamePoint(fastRange.GetStartPoint(), slowRange.GetStartPoint());
        expectSamePoint(fastRange.GetEndPoint(), slowRange.GetEndPoint());
    }

    CFastPolyline fastJoined;
    CPolyline slowJoined;
    // Each class appends a line of the other class to an empty one, so the vertices and bulges
    // have to pass through the common interface.
    ASSERT_TRUE(fastJoined.AppendLine(slow));
    ASSERT_TRUE(slowJoined.AppendLine(fast));
    fast = fastJoined;
    slow = slowJoined;
    expectSameVertices();
    expectSameAlongTheLine();
}

TEST_P(FastPolylineAgreement, CopiesAndPointLists) {
    // The caller owns what Clone returns, so it goes straight into a smart pointer.
    const std::unique_ptr<ILineServices> clone(fast.Clone());
    // The line is emptied before it is restored from the clone, so a clone that shared its
    // vertices would come back empty.
    fast.Clear();
    fast = *dynamic_cast<const CFastPolyline*>(clone.get());
    expectSameAlongTheLine();

    std::vector<CPoint2d> points;
    slow.GetPoints(points);
    // No Recalc is called after the constructors or after SetPoints below, so the lengths and
    // positions must be usable straight away.
    fast = CFastPolyline(points);
    slow = CPolyline(points);
    expectSameVertices();
    expectSameAlongTheLine();
    // Two points replace the whole list, running from the old end to the old start, so leftovers
    // of the longer line would show in the count.
    fast.SetPoints({points.back(), points.front()});
    slow.SetPoints({points.back(), points.front()});
    expectSameVertices();
    expectSameAlongTheLine();
}

INSTANTIATE_TEST_SUITE_P(Cases, FastPolylineAgreement, ::testing::ValuesIn(test::polylineCases()),
                         [](const ::testing::TestParamInfo<PolylineCase>& info) {
                             // GoogleTest requires these names to be unique and made of letters,
                             // digits and underscores, which a new case must respect.
                             return info.param.name;
                         });

}  // namespace
}  // namespace kest::geometry
