/*
 * Tests plane curves: arcs built from bulges or from points, segments and unbounded lines, and
 * composites of several curves. The cases cover how points map to parameters and back, how curves
 * intersect and overlap, and what degenerate or very distant input gives. Many arcs are half
 * circles over a short chord, so their centre, length and middle point can be read off directly.
 * One test runs the same intersections on several threads and expects equal results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/ge/CircArc2d.h"
#include "platform/ge/CompositeCurve2d.h"
#include "platform/ge/LinearEnt2d.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The margin here only judges the results; it is separate from the tolerance passed to the curves.
void ExpectNear(const AcGePoint2d& actual, const AcGePoint2d& expected, double tol = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

TEST(CircArc2d, FromABulgeRunsFromStartToEndOnItsSide) {
    struct Case {
        double bulge;
        AcGePoint2d center;
        double radius;
        double sweep;
        bool clockwise;
        AcGePoint2d middle;
    };
    // The half circles over (0,0)-(2,0) and a quarter circle.
    const double quarter = std::tan(kPi / 8);
    // The bulge is the tangent of a quarter of the sweep, positive for counter-clockwise: 1 gives
    // 4 atan(1) = pi, and tan(pi/8) gives pi/2. For the quarter circle the radius is 2 / (2
    // sin(pi/4)), the root of 2. Going counter-clockwise from (0, 0) to (2, 0) leads below the
    // chord, hence the middle at (1, -1).
    for (const Case& c :
         {Case{1.0, {1, 0}, 1.0, kPi, false, {1, -1}}, Case{-1.0, {1, 0}, 1.0, kPi, true, {1, 1}},
          Case{quarter, {1, 1}, std::sqrt(2.0), kPi / 2, false, {1, 1 - std::sqrt(2.0)}}}) {
        // The last argument, false, has the bulge read as that tangent and not as a height.
        const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(2, 0), c.bulge, false);
        ExpectNear(arc.center(), c.center);
        EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
        // The sweep is positive for clockwise arcs as well; the direction is told by isClockWise
        // alone.
        EXPECT_NEAR(arc.endAng() - arc.startAng(), c.sweep, 1e-12);
        EXPECT_EQ(arc.isClockWise(), c.clockwise);
        ExpectNear(arc.startPoint(), {0, 0});
        ExpectNear(arc.endPoint(), {2, 0});
        ExpectNear(arc.evalPoint((arc.startAng() + arc.endAng()) / 2), c.middle);
        EXPECT_NEAR(arc.length(arc.startAng(), arc.endAng()), c.radius * c.sweep, 1e-12);
    }
}

TEST(CircArc2d, ABulgeFlagTakesTheHeightOverTheChord) {
    // Without the flag the 1.0 is the height over the chord. A height of 1 over a chord of 2 is a
    // half circle centred on the chord.
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(2, 0), 1.0);
    ExpectNear(arc.center(), {1, 0});
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, 1e-12);
}

TEST(CircArc2d, PointsOnTheArcGiveTheirParameter) {
    // The upper half of the unit circle about (1, 0), run clockwise from (0, 0) to (2, 0).
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(2, 0), -1.0, false);
    double param = 0.0;
    ASSERT_TRUE(arc.isOn(AcGePoint2d(1, 1), param));
    // The top is halfway along, so the length up to its parameter is half of pi at radius 1.
    EXPECT_NEAR(arc.length(arc.startAng(), param), kPi / 2, 1e-12);
    EXPECT_TRUE(arc.isOn(AcGePoint2d(0, 0), param));
    EXPECT_NEAR(param, arc.startAng(), 1e-12);
    // This point is on the full circle but on the half that the arc leaves out.
    EXPECT_FALSE(arc.isOn(AcGePoint2d(1, -1)));
    EXPECT_FALSE(arc.isOn(AcGePoint2d(1, 1.001)));
    ExpectNear(arc.closestPointTo(AcGePoint2d(1, 5)), {1, 1});
    // The nearest point of the full circle would be (1, -1), off the arc, so an end is returned.
    // Both ends are equally far from (1, -5), and the start is the one expected; (2.5, -5) is
    // nearer to the other end.
    ExpectNear(arc.closestPointTo(AcGePoint2d(1, -5)), {0, 0});
    ExpectNear(arc.closestPointTo(AcGePoint2d(2.5, -5)), {2, 0});
}

// Asked without the parameter, a curve answers as when asked with it, beside, at the
// tolerance's edge, far out and for points that are not numbers.
TEST(Curve2d, IsOnAnswersAlikeWithAndWithoutTheParameter) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    const AcGeLineSeg2d segment(AcGePoint2d(1, 1), AcGePoint2d(4, 5));
    // A segment of zero length, which has no direction to project onto.
    const AcGeLineSeg2d point(AcGePoint2d(2, 2), AcGePoint2d(2, 2));
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(2, 0), -1.0, false);
    const AcGeLineSeg2d far(AcGePoint2d(5e6, 5e6), AcGePoint2d(5e6 + 30, 5e6 + 40));
    AcGeTol wide;
    wide.setEqualPoint(0.1);
    for (const AcGeCurve2d* curve :
         std::initializer_list<const AcGeCurve2d*>{&segment, &point, &arc, &far}) {
        // Several points sit close to the wide tolerance of 0.1. (2.5, 3.0999) is about 0.06 from
        // the first segment and (2.5, 3.2) is 0.12 from it, while (4.05, 5) is just past its end
        // and (2, 2.05) is beside the zero-length one.
        for (const AcGePoint2d& at :
             {AcGePoint2d(2.5, 3), AcGePoint2d(2.5, 3.0999), AcGePoint2d(2.5, 3.2),
              AcGePoint2d(1, 1), AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2.05),
              AcGePoint2d(4.05, 5), AcGePoint2d(5e6 + 15, 5e6 + 20), AcGePoint2d(nan, 1),
              AcGePoint2d(inf, 1), AcGePoint2d(-inf, inf)}) {
            for (const AcGeTol& tol : {AcGeContext::gTol, wide}) {
                double param = 0.0;
                // Compares the two overloads with each other, not with a fixed answer, so a change
                // to one of them has to be made in both.
                EXPECT_EQ(curve->isOn(at, tol), curve->isOn(at, param, tol))
                    << at.x << "," << at.y << " tol " << tol.equalPoint();
            }
        }
    }
}

TEST(CircArc2d, ArcsFarFromTheOriginStillHoldTheirPoints) {
    // At 5 million neighbouring doubles are about 1e-9 apart, so a point computed on the arc is
    // off by rounding alone and isOn has to allow for that.
    const AcGePoint2d start(5.0e6 + 0.123, 5.0e6 - 7.77);
    const AcGeCircArc2d arc(start, start + AcGeVector2d(30.5, 12.25), 0.37, false);
    for (double fraction : {0.1, 0.5, 0.93}) {
        const double angle = arc.startAng() + fraction * (arc.endAng() - arc.startAng());
        double param = 0.0;
        ASSERT_TRUE(arc.isOn(arc.evalPoint(angle), param)) << fraction;
        EXPECT_NEAR(param, angle, 1e-9);
    }
}

TEST(CircArc2d, DegenerateArcsHaveNoLength) {
    // Equal start and end leave no chord, whatever the bulge. The radius and length must be
    // exactly 0, and the arc still holds its one point.
    const AcGeCircArc2d point(AcGePoint2d(3, 4), AcGePoint2d(3, 4), 0.5, false);
    EXPECT_EQ(point.radius(), 0.0);
    EXPECT_EQ(point.length(point.startAng(), point.endAng()), 0.0);
    ExpectNear(point.evalPoint(point.endAng()), {3, 4});
    EXPECT_TRUE(point.isOn(AcGePoint2d(3, 4)));
    // A zero bulge is a straight line, which has no finite radius to compute; the results must
    // still not turn into NaN.
    const AcGeCircArc2d flat(AcGePoint2d(0, 0), AcGePoint2d(1, 0), 0.0, false);
    EXPECT_EQ(flat.length(flat.startAng(), flat.endAng()), 0.0);
    EXPECT_FALSE(std::isnan(flat.radius()));
}

TEST(CircArc2d, MeetsSegmentsWithinItsSpan) {
    const AcGeCircArc2d upper(AcGePoint2d(-1, 0), AcGePoint2d(1, 0), -1.0, false);
    struct Case {
        AcGePoint2d from, to;
        std::vector<AcGePoint2d> points;
    };
    // Where y = 0.5 meets the unit circle: the root of 1 - 0.25.
    const double half = std::sqrt(0.75);
    for (const Case& c : {Case{{-2, 0.5}, {2, 0.5}, {{-half, 0.5}, {half, 0.5}}},
                          Case{{0, 0.5}, {2, 0.5}, {{half, 0.5}}}, Case{{-2, 1}, {2, 1}, {{0, 1}}},
                          Case{{-2, -0.5}, {2, -0.5}, {}}, Case{{-2, 2}, {2, 2}, {}}}) {
        // Starts at -1, so a call that leaves the count untouched fails the check below.
        int count = -1;
        AcGePoint2d first, second;
        const bool met = upper.intersectWith(AcGeLineSeg2d(c.from, c.to), count, first, second);
        ASSERT_EQ(count, static_cast<int>(c.points.size()));
        EXPECT_EQ(met, count > 0);
        // The points are expected in order along the segment, which runs from left to right.
        if (count > 0) ExpectNear(first, c.points[0]);
        if (count > 1) ExpectNear(second, c.points[1]);
    }
}

TEST(CircArc2d, MeetsOtherArcs) {
    const AcGeCircArc2d a(AcGePoint2d(0, 0), 1.0);
    int count = 0;
    AcGePoint2d first, second;
    ASSERT_TRUE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(1, 0), 1.0), count, first, second));
    ASSERT_EQ(count, 2);
    // The centres are 1 apart, so the crossings lie halfway at x = 0.5, the lower one first.
    ExpectNear(first, {0.5, -std::sqrt(0.75)});
    ExpectNear(second, {0.5, std::sqrt(0.75)});
    ASSERT_TRUE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(2, 0), 1.0), count, first, second));
    EXPECT_EQ(count, 1);
    ExpectNear(first, {1, 0});
    // Touches from inside: centre at 0.5 plus radius 0.5 reaches x = 1.
    ASSERT_TRUE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(0.5, 0), 0.5), count, first, second));
    EXPECT_EQ(count, 1);
    ExpectNear(first, {1, 0});
    // Identical circles share every point, so no single crossing can be named and the count is 0.
    EXPECT_FALSE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(0, 0), 1.0), count, first, second));
    EXPECT_EQ(count, 0);
    // Only the upper half of the circle about (1, 0). The lower crossing falls away and the upper
    // one moves up to the first place.
    const AcGeCircArc2d upperHalf(AcGePoint2d(1, 0), 1.0, 0.0, kPi);
    ASSERT_TRUE(a.intersectWith(upperHalf, count, first, second));
    EXPECT_EQ(count, 1);
    ExpectNear(first, {0.5, std::sqrt(0.75)});
}

TEST(LinearEnt2d, SegmentsMeetWithinTheirBounds) {
    const AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(2, 2));
    AcGePoint2d point;
    ASSERT_TRUE(a.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, 2), AcGePoint2d(2, 0)), point));
    ExpectNear(point, {1, 1});
    // The two lines would meet at (3, 3), past the end of a at (2, 2).
    EXPECT_FALSE(a.intersectWith(AcGeLineSeg2d(AcGePoint2d(3, 0), AcGePoint2d(3, 5)), point));
    // Making the other side unbounded does not help, as a is still bounded; only two lines reach
    // (3, 3).
    EXPECT_FALSE(a.intersectWith(AcGeLine2d(AcGePoint2d(3, 0), AcGePoint2d(3, 5)), point));
    EXPECT_TRUE(AcGeLine2d(AcGePoint2d(0, 0), AcGePoint2d(1, 1))
                    .intersectWith(AcGeLine2d(AcGePoint2d(3, 0), AcGePoint2d(3, 5)), point));
    ExpectNear(point, {3, 3});
    AcGeTol loose;
    loose.setEqualPoint(0.5);
    // The lines meet at (2.3, 2.3), about 0.42 past the end of a and so within the tolerance of
    // 0.5.
    EXPECT_TRUE(
        a.intersectWith(AcGeLineSeg2d(AcGePoint2d(2.3, 0), AcGePoint2d(2.3, 5)), point, loose));
    // Collinear segments share a stretch and not a point, so there is no intersection; overlap
    // handles that case.
    EXPECT_FALSE(a.intersectWith(AcGeLineSeg2d(AcGePoint2d(1, 1), AcGePoint2d(3, 3)), point));
}

TEST(LinearEnt2d, CollinearSegmentsOverlapOnTheirCommonStretch) {
    AcGeTol tol;
    tol.setEqualPoint(1.0);
    const AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
    AcGeLinearEnt2d* shared = nullptr;
    // The other segment runs backwards from 2 to 0.5. The common stretch still follows the
    // direction of a, from 0.5 to 1.
    ASSERT_TRUE(a.overlap(AcGeLineSeg2d(AcGePoint2d(2, 0), AcGePoint2d(0.5, 0)), shared, tol));
    // The overlap is a new object that the caller must delete. Holding it here also matters
    // because the later calls set shared to null.
    std::unique_ptr<AcGeLinearEnt2d> owned(shared);
    AcGePoint2d start, end;
    ASSERT_TRUE(shared->hasStartPoint(start));
    ASSERT_TRUE(shared->hasEndPoint(end));
    ExpectNear(start, {0.5, 0});
    ExpectNear(end, {1, 0});
    EXPECT_FALSE(a.overlap(AcGeLineSeg2d(AcGePoint2d(3, 0), AcGePoint2d(4, 0)), shared));
    EXPECT_FALSE(a.overlap(AcGeLineSeg2d(AcGePoint2d(0, 1), AcGePoint2d(1, 1)), shared));
    EXPECT_EQ(shared, nullptr);
}

TEST(Line2d, IsOnTakesTheUnboundedLine) {
    const AcGeLine2d line(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
    // Lies before both points that define the line, where a segment would refuse it.
    EXPECT_TRUE(line.isOn(AcGePoint2d(-5, 0)));
    AcGeTol tol;
    tol.setEqualPoint(0.1);
    EXPECT_TRUE(line.isOn(AcGePoint2d(7, 0.05), tol));
    EXPECT_FALSE(line.isOn(AcGePoint2d(7, 0.2), tol));
}

TEST(CompositeCurve2d, KeepsCopiesOfItsPiecesInOrder) {
    auto* segment = new AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(2, 0));
    auto* arc = new AcGeCircArc2d(AcGePoint2d(2, 0), AcGePoint2d(2, 2), 1.0, false);
    AcGeVoidPointerArray pieces;
    pieces.append(segment);
    // The null entry is to be skipped, so two pieces remain and not three.
    pieces.append(nullptr);
    pieces.append(arc);
    const AcGeCompositeCurve2d composite(pieces);
    // Deleting the originals before the composite is used proves that it does not point to them.
    delete segment;
    delete arc;
    AcGeVoidPointerArray list;
    composite.getCurveList(list);
    ASSERT_EQ(list.length(), 2);
    // The list holds untyped pointers, so each entry is cast back to the curve base before its
    // type is asked.
    const auto* first = static_cast<const AcGeCurve2d*>(list[0]);
    const auto* second = static_cast<const AcGeCurve2d*>(list[1]);
    EXPECT_TRUE(first->isKindOf(AcGe::kLineSeg2d));
    EXPECT_TRUE(first->isKindOf(AcGe::kLinearEnt2d));
    EXPECT_EQ(second->type(), AcGe::kCircArc2d);
    // Each piece takes one unit of the parameter. From 0 to 2 that is the segment of length 2 and
    // a half circle of radius 1, of length pi.
    EXPECT_NEAR(composite.length(0.0, 2.0), 2.0 + kPi, 1e-12);
    // Parameter 1.5 is halfway through the second piece, whose counter-clockwise arc swings out to
    // x = 3.
    ExpectNear(composite.evalPoint(1.5), {3, 1});
    const AcGeCompositeCurve2d copy = composite;
    // The nearest point is (1, 0), halfway along the first piece. The copy must answer with its
    // own pieces as well.
    EXPECT_NEAR(copy.paramOf(AcGePoint2d(1, -3)), 0.5, 1e-12);
}

TEST(Curve2d, KernelsShareNoStateAcrossThreads) {
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.6, false);
    // Sized before the threads start and never resized, so each worker can write its own slot
    // without a lock.
    std::vector<int> counts(8, 0);
    std::vector<std::thread> workers;
    for (size_t t = 0; t < counts.size(); ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                int count = 0;
                AcGePoint2d a, b;
                // Runs from 0.5 to 9.4, inside the chord from 0 to 10. The arc is less than a half
                // circle, so each vertical segment crosses it once, which makes 2000 per thread.
                const double x = 0.5 + (i % 90) * 0.1;
                arc.intersectWith(AcGeLineSeg2d(AcGePoint2d(x, -10), AcGePoint2d(x, 10)), count, a,
                                  b);
                counts[t] += count;
            }
        });
    // The counts may be read only after every worker has finished.
    for (std::thread& worker : workers) worker.join();
    for (int count : counts) EXPECT_EQ(count, counts[0]);
    EXPECT_EQ(counts[0], 2000);
}

TEST(CircArc2d, ThroughThreePointsAndSampledAtEqualSteps) {
    const AcGeCircArc2d upper(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
    ExpectNear(upper.center(), {0, 0});
    EXPECT_NEAR(upper.radius(), 1.0, 1e-12);
    EXPECT_FALSE(upper.isClockWise());
    EXPECT_NEAR(upper.endAng() - upper.startAng(), kPi, 1e-12);
    // The middle point at the bottom makes the same two ends run clockwise.
    const AcGeCircArc2d lower(AcGePoint2d(1, 0), AcGePoint2d(0, -1), AcGePoint2d(-1, 0));
    EXPECT_TRUE(lower.isClockWise());
    AcGePoint2dArray points;
    // Five samples over a half circle include both ends and lie pi/4 apart, so index 2 is the
    // bottom point.
    lower.getSamplePoints(5, points);
    ASSERT_EQ(points.length(), 5);
    ExpectNear(points[0], {1, 0});
    ExpectNear(points[2], {0, -1});
    ExpectNear(points[4], {-1, 0});
    // Points on one line span no circle; the arc reports this with a radius of 0.
    const AcGeCircArc2d flat(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(2, 0));
    EXPECT_EQ(flat.radius(), 0.0);
    // An unbounded line has no ends to divide between. The array still holds five points from the
    // arc, so it must be emptied and not just left alone.
    AcGeLine2d().getSamplePoints(5, points);
    EXPECT_TRUE(points.isEmpty());
}

}  // namespace
