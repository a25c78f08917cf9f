// 2D line segments.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/curves/BoundBlock2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/Ray2d.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::thrownText;

// The horizontal segment of length 10 shared by the tests below. It is const, so a test that needs
// to change a segment works on a copy.
const CLineSegment2d kTen(CPoint2d(0, 0), CPoint2d(10, 0));

TEST(LineSegment2d, ConstructionAndEnds) {
    const CLineSegment2d unit;
    EXPECT_EQ(unit.startPoint(), CPoint2d(0, 0));
    EXPECT_EQ(unit.endPoint(), CPoint2d(1, 0));
    const CLineSegment2d fromVector(CPoint2d(1, 1), CVector2d(2, 3));
    EXPECT_EQ(fromVector.endPoint(), CPoint2d(3, 4));
    EXPECT_EQ(fromVector.midPoint(), CPoint2d(2, 2.5));
    // The factor is not clamped to the segment: 2 goes one full vector past the end, (1, 1) + 2 *
    // (2, 3).
    EXPECT_EQ(fromVector.baryComb(2), CPoint2d(5, 7));
    EXPECT_DOUBLE_EQ(fromVector.length(), std::sqrt(13.0));
    // The range is not clamped either. Its span is 1, which gives the full length although 1.5
    // lies beyond the end.
    EXPECT_DOUBLE_EQ(fromVector.length(0.5, 1.5), std::sqrt(13.0));
    EXPECT_TRUE(CLineSegment2d(fromVector).isEqualTo(fromVector));
    EXPECT_EQ(fromVector.type(), KeGe::kLineSeg2d);
    EXPECT_TRUE(fromVector.isKindOf(KeGe::kCurve2d));
}

TEST(LineSegment2d, EndReferencesFollowTheStoredPoints) {
    CLineSegment2d segment(CPoint2d(1, 1), CPoint2d(2, 2));
    // These references look into the segment itself, and both set and assignment overwrite the
    // points in place. They follow later changes and must not outlive the segment.
    const CPoint2d& start = segment.startPointRef();
    const CPoint2d& end = segment.endPointRef();
    // The second argument is a vector, not an end point, so the end becomes (5, 5) + (1, 0).
    segment.set(CPoint2d(5, 5), CVector2d(1, 0));
    EXPECT_EQ(start, CPoint2d(5, 5));
    EXPECT_EQ(end, CPoint2d(6, 5));
    segment = kTen;
    EXPECT_EQ(end, CPoint2d(10, 0));
}

TEST(LineSegment2d, PointTestTable) {
    struct Case {
        CLineSegment2d segment;
        CPoint2d point;
        bool on;
    };
    // The ends have a tolerance: 5e-10 outside passes, 1 outside does not. In the last row the
    // ends coincide, and the point at that place still counts as on the segment.
    const Case cases[] = {
        {kTen, {5, 0}, true},
        {kTen, {-5e-10, 0}, true},
        {kTen, {10 + 5e-10, 0}, true},
        {kTen, {-1, 0}, false},
        {kTen, {11, 0}, false},
        {kTen, {5, 2e-9}, false},
        // The collinearity threshold grows with the coordinates: 1e-4 here.
        {CLineSegment2d(CPoint2d(0, 0), CPoint2d(2e7, 0)), {1e7, 1e-12}, true},
        {CLineSegment2d(CPoint2d(0, 0), CPoint2d(2e7, 0)), {1e7, 2e-4}, false},
        {CLineSegment2d(CPoint2d(3, 3), CPoint2d(3, 3)), {3, 3}, true},
    };
    for (const Case& c : cases) {
        // The streamed coordinates identify the failing row, and the loop goes on to the remaining
        // rows after a failure.
        EXPECT_EQ(c.segment.isOn(c.point), c.on) << c.point.x << "," << c.point.y;
    }
}

TEST(LineSegment2d, DistancesAndParameters) {
    // Without a tolerance argument the distance is not the perpendicular one: it is sqrt(5 * 5 + 3
    // * 3), measured to an end, and here both ends are equally far.
    EXPECT_DOUBLE_EQ(kTen.distanceTo(CPoint2d(5, 3)), std::sqrt(34.0));
    // The same distance divided by the length 10, about 0.583. The foot of the perpendicular would
    // have parameter 0.5.
    EXPECT_DOUBLE_EQ(kTen.paramOf(CPoint2d(5, 3)), std::sqrt(34.0) / 10);
    // Passing a tolerance selects the overload that measures to the nearest point of the segment,
    // (5, 0).
    EXPECT_DOUBLE_EQ(kTen.distanceTo(CPoint2d(5, 3), CContext::gTol), 3.0);
    // The projection x = 15 is past the end, so the result is held at the end point.
    EXPECT_EQ(kTen.closestPointTo(CPoint2d(15, 3)), CPoint2d(10, 0));
    // The ends coincide and there is no length to divide by; the parameter is 0.
    EXPECT_DOUBLE_EQ(CLineSegment2d(CPoint2d(1, 1), CPoint2d(1, 1)).paramOf(CPoint2d(5, 5)), 0);
    EXPECT_EQ(kTen.evalPoint(0.25), CPoint2d(2.5, 0));
}

TEST(LineSegment2d, IntervalEndsAndCurveQueries) {
    CInterval interval;
    CPoint2d start;
    CPoint2d end;
    kTen.getInterval(interval, start, end);
    EXPECT_EQ(interval, CInterval(0, 1));
    EXPECT_EQ(start, CPoint2d(0, 0));
    EXPECT_EQ(end, CPoint2d(10, 0));
    EXPECT_TRUE(kTen.hasStartPoint(start));
    EXPECT_TRUE(kTen.hasEndPoint(end));
    CLineSegment2d segment = kTen;
    // The call returns true, yet the interval read back is still 0 to 1, so the return value does
    // not tell that the requested range is in force.
    EXPECT_TRUE(segment.setInterval(CInterval(3, 4)));
    segment.getInterval(interval);
    EXPECT_EQ(interval, CInterval(0, 1));
    CLine2d line;
    EXPECT_TRUE(kTen.isLinear(line));
    // The line gets the start point and the whole vector (10, 0), so parameters 0 and 1 on it are
    // the ends of the segment.
    EXPECT_TRUE(line.isEqualTo(CLine2d(CPoint2d(0, 0), CVector2d(10, 0))));
    CPoint2d minPoint;
    CPoint2d maxPoint;
    // The ends are given out of order in x. The minimum takes x from the second end and y from the
    // first, so neither corner is an end of the segment.
    CLineSegment2d(CPoint2d(3, 4), CPoint2d(1, 7)).boundBlock().getMinMaxPoints(minPoint, maxPoint);
    EXPECT_EQ(minPoint, CPoint2d(1, 4));
    EXPECT_EQ(maxPoint, CPoint2d(3, 7));
}

TEST(LineSegment2d, ReversedSegmentIsNotEqual) {
    // The same points in the opposite order are unequal: start is compared with start and end with
    // end.
    EXPECT_FALSE(CLineSegment2d(CPoint2d(10, 0), CPoint2d(0, 0)).isEqualTo(kTen));
    EXPECT_TRUE(CLineSegment2d(CPoint2d(0, 0), CPoint2d(10, 0)) == kTen);
}

TEST(LineSegment2d, IntersectionsByTheOtherKind) {
    CPoint2d point(9, 9);
    EXPECT_TRUE(kTen.intersectWith(CLine2d(CPoint2d(4, -2), CVector2d(0, 1)), point));
    EXPECT_EQ(point, CPoint2d(4, 0));
    point.set(9, 9);
    // The carriers meet at x = 14, beyond the end at 10, and the point is left as it was.
    EXPECT_FALSE(kTen.intersectWith(CLine2d(CPoint2d(14, -2), CVector2d(0, 1)), point));
    EXPECT_EQ(point, CPoint2d(9, 9));
    EXPECT_TRUE(kTen.intersectWith(CLineSegment2d(CPoint2d(5, -5), CPoint2d(5, 5)), point));
    EXPECT_EQ(point, CPoint2d(5, 0));
    // Collinear segments meeting end to end give the shared end.
    EXPECT_TRUE(kTen.intersectWith(CLineSegment2d(CPoint2d(10, 0), CPoint2d(20, 0)), point));
    // The free function IntersectSegmentWithSegmentImpl treats this same pair as parallel and
    // returns false, so the two can't be exchanged.
    EXPECT_EQ(point, CPoint2d(10, 0));
    // A segment can't be asked about a ray, but CRay2d::intersectWith does take a segment, so the
    // question has to be put to the ray.
    EXPECT_EQ(thrownText([&] { kTen.intersectWith(CRay2d(), point); }), "Not implement");
}

TEST(LineSegment2d, PerpendicularLineBisectorAndColinearity) {
    CLine2d perp;
    // The given point need not lie on the segment; the perpendicular passes through it all the
    // same.
    kTen.getPerpLine(CPoint2d(3, 3), perp);
    EXPECT_EQ(perp.pointOnLine(), CPoint2d(3, 3));
    EXPECT_TRUE(perp.isPerpendicularTo(kTen));
    CLine2d bisector;
    kTen.getBisector(bisector);
    EXPECT_EQ(bisector.pointOnLine(), CPoint2d(5, 0));
    EXPECT_EQ(bisector.direction(), CVector2d(0, 1));
    // The segments do not touch, but they share a carrier line, which is enough. One unit higher
    // they are parallel without being colinear.
    EXPECT_TRUE(kTen.isColinearTo(CLineSegment2d(CPoint2d(20, 0), CPoint2d(30, 0))));
    EXPECT_FALSE(kTen.isColinearTo(CLineSegment2d(CPoint2d(0, 1), CPoint2d(10, 1))));
    EXPECT_TRUE(kTen.isParallelTo(CLineSegment2d(CPoint2d(0, 1), CPoint2d(10, 1))));
    EXPECT_EQ(kTen.direction(), CVector2d(1, 0));
}

TEST(LineSegment2d, GetYTable) {
    struct Case {
        CLineSegment2d segment;
        double x;
        bool found;
        std::vector<double> values;
    };
    // On the first segment x = 4 gives 4 * 5 / 10 = 2, and the direction of drawing does not
    // matter. Outside the x range nothing is added. A vertical segment has no single y, so both
    // end values are added, 0 and 5.
    const Case cases[] = {
        {CLineSegment2d(CPoint2d(0, 0), CPoint2d(10, 5)), 4, true, {7, 2}},
        {CLineSegment2d(CPoint2d(10, 5), CPoint2d(0, 0)), 10, true, {7, 5}},
        {CLineSegment2d(CPoint2d(0, 0), CPoint2d(10, 5)), 11, false, {7}},
        {CLineSegment2d(CPoint2d(3, 0), CPoint2d(3, 5)), 3, true, {7, 0, 5}},
    };
    for (const Case& c : cases) {
        // The leading 7 shows that GetY appends; a caller reusing a vector must clear it first.
        std::vector<double> values{7};
        EXPECT_EQ(c.segment.GetY(c.x, values), c.found) << c.x;
        EXPECT_EQ(values, c.values) << c.x;
    }
}

TEST(LineSegment2d, Transforms) {
    CLineSegment2d segment(CPoint2d(1, 0), CPoint2d(2, 0));
    // The centre is the start point, so just the end moves, from (2, 0) to (1, 1).
    segment.rotateBy(std::acos(-1.0) / 2, CPoint2d(1, 0));
    EXPECT_EQ(segment.endPoint(), CPoint2d(1, 1));
    segment.mirror(CLine2d(CPoint2d(0, 0), CVector2d(0, 1)));
    EXPECT_EQ(segment.startPoint(), CPoint2d(-1, 0));
    // The calls can be chained because scaleBy gives back the segment. The end (-1, 1) is scaled
    // about the origin to (-2, 2), then moved to (-1, 3); in the opposite order it would be (0,
    // 4).
    segment.scaleBy(2).translateBy(CVector2d(1, 1));
    EXPECT_EQ(segment.endPoint(), CPoint2d(-1, 3));
}

TEST(LineSegment2d, UnsupportedOperationsThrow) {
    CLineSegment2d segment;
    double a = 0;
    double b = 0;
    bool ok = false;
    EXPECT_EQ(thrownText([&] { segment.set(kTen, kTen, a, b, ok); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { segment.set(kTen, CPoint2d(), a, ok); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { segment.reverseParam(); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { segment.isOn(0.5); }), "NOt implement");
    EXPECT_EQ(thrownText([&] { segment.paramAtLength(0, 1); }), "NOt implement");
    // The start point still has its default value after the calls that threw.
    EXPECT_EQ(segment.startPoint(), CPoint2d(0, 0));
}

TEST(LineSegment2d, CopyOfTheEntityIsTheDefaultSegment) {
    // The caller owns the returned segment. It has the default ends (0, 0) and (1, 0), not those
    // of kTen; copy construction keeps the ends.
    const std::unique_ptr<CEntity2d> copy(kTen.copy());
    ASSERT_NE(dynamic_cast<CLineSegment2d*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->isEqualTo(CLineSegment2d()));
}

}  // namespace
}  // namespace kest::geometry
