// Meeting points of 2D arcs with arcs, lines, rays and segments, against tables computed
// independently (tests/data/make_arc_tables.py), and the special cases.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/Ray2d.h"
#include "geometry/tests/OtherLinearEntity.h"
#include "geometry/tests/Tables.h"

namespace kest::geometry {
namespace {

using test::point2d;
using test::Row;
using test::Table;

constexpr double kPi = std::numbers::pi;

// The arc whose columns start with `prefix`.
CCircArc2d arcFrom(const Row& row, const std::string& prefix) {
    // The table gives the reference direction as an angle in radians, turned here into a unit
    // vector. The start and end angles are measured from that vector, not from the x axis.
    const double reference = row[prefix + "refAngle"];
    return CCircArc2d(point2d(row, prefix + "centre"), row[prefix + "radius"],
                      row[prefix + "start"], row[prefix + "end"],
                      CVector2d(std::cos(reference), std::sin(reference)),
                      row[prefix + "clockwise"] != 0);
}

// A point and a vector, or a segment's ends.
std::unique_ptr<CLinearEntity2d> entityFrom(const Row& row) {
    const CPoint2d first = point2d(row, "p");
    const CPoint2d second = point2d(row, "q");
    // The "q" columns have two meanings: a direction for lines and rays, an end point for
    // segments.
    const CVector2d along(second.x, second.y);
    // The column holds the numeric value of the KeGe enumerator, so table and enum must stay in
    // step. A kind other than line or ray is read as a segment.
    switch (static_cast<int>(row["kind"])) {
        case KeGe::kLine2d:
            return std::make_unique<CLine2d>(first, along);
        case KeGe::kRay2d:
            return std::make_unique<CRay2d>(first, along);
        default:
            return std::make_unique<CLineSegment2d>(first, second);
    }
}

// The outputs that get no point keep the marker they held.
void expectReported(const Row& row, bool result, int count, const CPoint2d& first,
                    const CPoint2d& second) {
    // Must equal the value the callers put into both points before the call, or untouched outputs
    // would look wrong.
    const CPoint2d marker(1e6, 1e6);
    EXPECT_EQ(result, row["result"] != 0);
    // Stops this helper before a wrong count selects the expected points. It returns from the
    // helper alone, so the calling loop goes on to the next row.
    ASSERT_EQ(count, static_cast<int>(row["count"]));
    // The "first" and "second" columns are read only as far as the count reaches; with a count of
    // 1 the second point must still be the marker.
    const CPoint2d expected[] = {count > 0 ? point2d(row, "first") : marker,
                                 count > 1 ? point2d(row, "second") : marker};
    const CPoint2d actual[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-8) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-8) << "point " << i;
    }
}

TEST(ArcIntersectionTables, ArcWithArc) {
    for (const Row& row : Table("arc_arc_intersections.txt")) {
        // Adds the row's position to failure messages, which would otherwise look alike for the
        // whole table.
        SCOPED_TRACE(row.where());
        const CCircArc2d a = arcFrom(row, "a.");
        const CCircArc2d b = arcFrom(row, "b.");
        // -1 is no possible count, so a call that forgets to write the count shows up.
        int count = -1;
        CPoint2d first(1e6, 1e6);
        CPoint2d second(1e6, 1e6);
        const bool result = a.intersectWith(b, count, first, second);
        expectReported(row, result, count, first, second);
    }
}

TEST(ArcIntersectionTables, ArcWithLinesRaysAndSegments) {
    for (const Row& row : Table("arc_linear_intersections.txt")) {
        SCOPED_TRACE(row.where());
        const CCircArc2d arc = arcFrom(row, "arc.");
        const std::unique_ptr<CLinearEntity2d> entity = entityFrom(row);
        int count = -1;
        CPoint2d first(1e6, 1e6);
        CPoint2d second(1e6, 1e6);
        // The entity is passed as its base type, so intersectWith() has to find out the actual
        // kind at run time.
        const bool result = arc.intersectWith(*entity, count, first, second);
        expectReported(row, result, count, first, second);
    }
}

// Starts with values no intersection in these tests yields, so a test can tell outputs that were
// written from those left alone.
struct Meeting {
    bool result = false;
    int count = -1;
    CPoint2d first{1e6, 1e6};
    CPoint2d second{1e6, 1e6};
};

// Keeping the static type of `other` lets overload resolution pick the arc or the linear form of
// intersectWith().
template <class Other>
Meeting meet(const CCircArc2d& arc, const Other& other) {
    Meeting m;
    m.result = arc.intersectWith(other, m.count, m.first, m.second);
    return m;
}

TEST(ArcIntersection, CirclesThatTouchOrShareACentre) {
    const CCircArc2d unit(CPoint2d(0, 0), 1);
    // The centres are 2 apart, exactly the sum of the radii, so the circles touch once and the
    // second output stays untouched.
    Meeting m = meet(unit, CCircArc2d(CPoint2d(2, 0), 1));
    EXPECT_TRUE(m.result);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.first, CPoint2d(1, 0));
    EXPECT_EQ(m.second, CPoint2d(1e6, 1e6));
    // Circles with centres 1 apart cross at (0.5, +-sqrt(3) / 2), and the upper point comes first.
    m = meet(unit, CCircArc2d(CPoint2d(1, 0), 1));
    EXPECT_EQ(m.count, 2);
    EXPECT_GT(m.first.y, 0);
    // Identical circles share every point and still report false. So does a circle lying wholly
    // inside: the centre distance 0.1 is less than the radius difference 0.5.
    EXPECT_FALSE(meet(unit, CCircArc2d(CPoint2d(0, 0), 1)).result);
    EXPECT_FALSE(meet(unit, CCircArc2d(CPoint2d(0.1, 0), 0.5)).result);
    // Touching from inside gives the point once.
    m = meet(unit, CCircArc2d(CPoint2d(0.5, 0), 0.5));
    EXPECT_TRUE(m.result);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.first, CPoint2d(1, 0));
}

TEST(ArcIntersection, TouchingPointMustLieOnBothArcs) {
    // The angles count from the reference vector (0, 1), so this arc covers the half circle with x
    // <= 0. The full circles touch at (1, 0), which is off it: the result is true with no points,
    // so callers must look at the count as well.
    const CCircArc2d upper(CPoint2d(0, 0), 1, 0, kPi, CVector2d(0, 1), false);
    const Meeting m = meet(upper, CCircArc2d(CPoint2d(2, 0), 1));
    EXPECT_TRUE(m.result);
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(m.first, CPoint2d(1e6, 1e6));
}

TEST(ArcIntersection, LinesAgainstCirclesAndArcs) {
    const CCircArc2d circle(CPoint2d(0, 0), 2);
    Meeting m = meet(circle, CLine2d(CPoint2d(-5, 0), CVector2d(1, 0)));
    EXPECT_EQ(m.count, 2);
    // For a line the point farther along its direction comes first.
    EXPECT_EQ(m.first, CPoint2d(2, 0));
    EXPECT_EQ(m.second, CPoint2d(-2, 0));
    // Within the tolerance of touching: the foot alone.
    m = meet(circle, CLine2d(CPoint2d(0, 2 + 1e-10), CVector2d(1, 0)));
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.first, CPoint2d(0, 2 + 1e-10));
    m = meet(circle, CLine2d(CPoint2d(0, 3), CVector2d(1, 0)));
    // A full circle reports true even though the line passes at distance 3 and misses it; the
    // partial arc below reports false for the same line.
    EXPECT_TRUE(m.result);
    EXPECT_EQ(m.count, 0);
    // The arc stops 0.1 radians short of the x axis at either end, so the line y = 0, which cuts
    // the full circle at (2, 0) and (-2, 0), meets no point of it.
    const CCircArc2d upper(CPoint2d(0, 0), 2, 0.1, kPi - 0.1, CVector2d(1, 0), false);
    m = meet(upper, CLine2d(CPoint2d(0, 3), CVector2d(1, 0)));
    EXPECT_FALSE(m.result);
    EXPECT_EQ(m.count, 0);
    EXPECT_FALSE(meet(upper, CLine2d(CPoint2d(0, 0), CVector2d(1, 0))).result);
}

TEST(ArcIntersection, SegmentsAgainstACircle) {
    const CCircArc2d circle(CPoint2d(0, 0), 2);
    // Both ends lie inside the circle, so although the carrying line cuts it twice, the segment
    // never reaches it.
    EXPECT_FALSE(meet(circle, CLineSegment2d(CPoint2d(-1, 0), CPoint2d(1, 0))).result);
    Meeting m = meet(circle, CLineSegment2d(CPoint2d(0, 0), CPoint2d(0, 5)));
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.first, CPoint2d(0, 2));
    // Half the chord is sqrt(4 - 1) = sqrt(3). The point nearer the segment's end comes first
    // here, whereas the segment through the centre below lists the one nearer its start first, so
    // callers should not rely on one order.
    m = meet(circle, CLineSegment2d(CPoint2d(-1, -5), CPoint2d(-1, 5)));
    EXPECT_EQ(m.count, 2);
    EXPECT_NEAR(m.first.y, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(m.second.y, -std::sqrt(3.0), 1e-12);
    // Through the centre, both ends outside.
    m = meet(circle, CLineSegment2d(CPoint2d(-5, 0), CPoint2d(5, 0)));
    EXPECT_EQ(m.count, 2);
    EXPECT_EQ(m.first, CPoint2d(-2, 0));
    EXPECT_EQ(m.second, CPoint2d(2, 0));
    // On the line through the centre but short of the circle, and on a tangent line but short
    // of the touching point: no points.
    EXPECT_FALSE(meet(circle, CLineSegment2d(CPoint2d(3, 0), CPoint2d(5, 0))).result);
    EXPECT_FALSE(meet(circle, CLineSegment2d(CPoint2d(3, 2), CPoint2d(5, 2))).result);
    // This segment lies on the same tangent line y = 2 but spans x = 0, so it includes the
    // touching point.
    m = meet(circle, CLineSegment2d(CPoint2d(-3, 2), CPoint2d(5, 2)));
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.first, CPoint2d(0, 2));
}

TEST(ArcIntersection, RaysAgainstACircle) {
    const CCircArc2d circle(CPoint2d(0, 0), 2);
    // The carrying line also cuts the circle at (0, -2), but that lies behind the start of the
    // ray.
    Meeting m = meet(circle, CRay2d(CPoint2d(0, 0), CVector2d(0, 1)));
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.first, CPoint2d(0, 2));
    // The ray starts outside and points away, so both crossings are behind it.
    EXPECT_FALSE(meet(circle, CRay2d(CPoint2d(0, 3), CVector2d(0, 1))).result);
    // A ray that starts on the circle meets it at its start.
    m = meet(circle, CRay2d(CPoint2d(0, 2), CVector2d(0, 1)));
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.first, CPoint2d(0, 2));
}

TEST(ArcIntersection, OtherKindsDoNotMeet) {
    // Seen as a segment this entity would cross the circle at (-2, 0) and (2, 0). A kind that
    // intersectWith() does not handle gives false, a count of 0 and untouched points instead of an
    // exception.
    const Meeting m = meet(CCircArc2d(CPoint2d(0, 0), 2),
                           test::OtherLinearEntity(CPoint2d(-5, 0), CPoint2d(5, 0)));
    EXPECT_FALSE(m.result);
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(m.first, CPoint2d(1e6, 1e6));
}

}  // namespace
}  // namespace kest::geometry
