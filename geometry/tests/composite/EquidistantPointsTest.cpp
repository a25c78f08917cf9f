// Offset point pairs at the vertices of a polyline, and the splitting of curve pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry/composite/FourOrderCurve.h"
#include "geometry/composite/imp/SplitCurveAtPoint.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/polyline2d/imp/EquidistantPoints.h"

namespace kest::geometry {
namespace {

// The rise along Y that puts a point at distance 1 from an edge sloping at 45 degrees: 1 / cos
// 45°.
const double kRoot2 = std::sqrt(2.0);

// One end vertex with the edge to its neighbour. With vertical set, the offset is measured along Y
// until it meets the parallel line; otherwise it is square to the edge. Both expected points keep
// the height of the vertex.
struct EndCase {
    bool atStart;
    CPoint3d vertex;
    CPoint3d neighbour;
    double distance;
    bool vertical;
    CPoint3d first;
    CPoint3d second;
};

TEST(EquidistantPoints, AtTheEnds) {
    // The sign of the distance has no effect at an end: 1 and -1 give the same pair in the first
    // two cases. In the third, the edge slopes at 45 degrees, so an offset of 1 along Y grows to
    // the square root of 2.
    const std::vector<EndCase> cases = {
        {true, {0, 0, 0}, {10, 0, 0}, 1, false, {0, 1, 0}, {0, -1, 0}},
        {true, {0, 0, 0}, {10, 0, 0}, -1, false, {0, 1, 0}, {0, -1, 0}},
        {true, {0, 0, 5}, {10, 10, 0}, 1, true, {0, kRoot2, 5}, {0, -kRoot2, 5}},
        // A vertical edge is offset square to it, the first point on the left whichever way
        // the edge runs.
        {false, {0, 10, 0}, {0, 0, 0}, 1, true, {-1, 10, 0}, {1, 10, 0}},
        {true, {0, 0, 0}, {0, 10, 0}, 1, true, {-1, 0, 0}, {1, 0, 0}},
        {true, {0, 10, 0}, {0, 0, 0}, 1, true, {1, 10, 0}, {-1, 10, 0}},
        {false, {10, 0, 2}, {0, 0, 0}, 3, false, {10, 3, 2}, {10, -3, 2}},
    };
    for (const EndCase& c : cases) {
        CPoint3d first;
        CPoint3d second;
        if (c.atStart) {
            EquidistantPointsAtStart(c.vertex, c.neighbour, c.distance, first, second, c.vertical);
        } else {
            EquidistantPointsAtEnd(c.vertex, c.neighbour, c.distance, first, second, c.vertical);
        }
        EXPECT_EQ(first, c.first) << first.x << " " << first.y;
        EXPECT_EQ(second, c.second) << second.x << " " << second.y;
    }
}

TEST(EquidistantPoints, AtInnerVertices) {
    struct Case {
        CPoint3d previous, vertex, next;
        double distance;
        CPoint3d first, second;
    };
    // Each result is where the two offset edges meet. In the first case the left offsets are y = 1
    // and x = 9, meeting at (9, 1), and the right ones meet at (11, -1). The third case is
    // straight in plan, so its peak of 7 only sets the height. Unlike at the ends, a negative
    // distance swaps the two points.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, 1, {9, 1, 0}, {11, -1, 0}},
        {{0, 0, 0}, {10, 0, 0}, {10, -10, 0}, 1, {11, 1, 0}, {9, -1, 0}},
        {{0, 0, 0}, {5, 0, 7}, {10, 0, 0}, 2, {5, 2, 7}, {5, -2, 7}},
        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, -1, {11, -1, 0}, {9, 1, 0}},
    };
    for (const Case& c : cases) {
        CPoint3d first;
        CPoint3d second;
        EquidistantPointsAtVertex(c.previous, c.vertex, c.next, c.distance, first, second);
        EXPECT_EQ(first, c.first) << first.x << " " << first.y;
        EXPECT_EQ(second, c.second) << second.x << " " << second.y;
    }
}

TEST(SplitCurveAtPoint, SegmentsSplitWhereThePointLiesInside) {
    const CLineSegment3d segment(CPoint3d(0, 0, 0), CPoint3d(10, 0, 5));
    CCurve3d* before = nullptr;
    CCurve3d* after = nullptr;
    // The point has no height of its own; it is taken from the segment. At x = 4 of 10 the segment
    // has risen 4/10 of 5, so the cut is at z = 2.
    ASSERT_TRUE(SplitCurveAtPoint(segment, CPoint2d(4, 0), before, after));
    // The pieces come back through raw pointers and belong to the caller, so they are wrapped
    // before any assertion can leave the test.
    const std::unique_ptr<CCurve3d> first(before);
    const std::unique_ptr<CCurve3d> second(after);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isEqualTo(CLineSegment3d(CPoint3d(0, 0, 0), CPoint3d(4, 0, 2))));
    EXPECT_TRUE(second->isEqualTo(CLineSegment3d(CPoint3d(4, 0, 2), CPoint3d(10, 0, 5))));

    CCurve3d* none = nullptr;
    CCurve3d* rest = nullptr;
    // A point on the start leaves nothing before it. The call still succeeds, with a null first
    // piece and the whole segment as the second.
    ASSERT_TRUE(SplitCurveAtPoint(segment, CPoint2d(0, 0), none, rest));
    const std::unique_ptr<CCurve3d> whole(rest);
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(whole->isEqualTo(segment));
}

TEST(SplitCurveAtPoint, ArcsSplitAtTheAngleOfThePoint) {
    const CCircArc3d arc(CPoint3d(), CVector3d::kZAxis, CVector3d::kXAxis, 2.0, 0.0,
                         std::numbers::pi);
    CCurve3d* before = nullptr;
    CCurve3d* after = nullptr;
    // The point (0, 2) is a quarter turn from the X axis. Both pieces keep the circle and share
    // that angle: 0 to pi/2, then pi/2 to pi.
    ASSERT_TRUE(SplitCurveAtPoint(arc, CPoint2d(0, 2), before, after));
    const std::unique_ptr<CCurve3d> first(before);
    const std::unique_ptr<CCurve3d> second(after);
    const auto* firstArc = dynamic_cast<const CCircArc3d*>(first.get());
    const auto* secondArc = dynamic_cast<const CCircArc3d*>(second.get());
    ASSERT_NE(firstArc, nullptr);
    ASSERT_NE(secondArc, nullptr);
    EXPECT_DOUBLE_EQ(firstArc->endAngle(), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(secondArc->startAngle(), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(secondArc->endAngle(), std::numbers::pi);
    EXPECT_DOUBLE_EQ(secondArc->radius(), 2.0);
}

TEST(SplitCurveAtPoint, OtherKindsMakeNoPiece) {
    CCurve3d* before = nullptr;
    CCurve3d* after = nullptr;
    const CFourOrderCurve curve(CPoint3d(0, 0, 0), CPoint3d(10, 0, 0), 100, 0.1, true);
    // True does not promise pieces: a fourth-order curve is accepted yet both pointers stay null,
    // while an unbounded line is refused. Callers must test the pointers as well as the result.
    EXPECT_TRUE(SplitCurveAtPoint(curve, CPoint2d(5, 0), before, after));
    EXPECT_FALSE(SplitCurveAtPoint(CLine3d(), CPoint2d(5, 0), before, after));
    EXPECT_EQ(before, nullptr);
    EXPECT_EQ(after, nullptr);
}

}  // namespace
}  // namespace kest::geometry
