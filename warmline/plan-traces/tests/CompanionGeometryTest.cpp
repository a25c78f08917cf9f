/*
 * Checks the plane geometry of channels and drainage on bare points, with no drawing open. Outline
 * chains the channel functions: the neighbours' directions at each end give that end's corners,
 * and the corners of both ends are then ordered into one ring. A failing outline may thus come
 * from any step of the chain, and the tables for LeavingDirection and CanalWallCorner help to tell
 * which. Points are compared in order, so the expected rings also fix the starting corner and the
 * direction round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "warmline/plan-traces/CompanionGeometry.h"

namespace {

using wl::plan::AllPointsAmong;
using wl::plan::AppendDrainageLine;
using wl::plan::AppendEndCorners;
using wl::plan::AppendOrderedAboutMiddle;
using wl::plan::CanalWallCorner;
using wl::plan::LeavingDirection;

// The distance from a segment's axis to each wall: a segment along y = 0 has its walls at y = 2
// and y = -2.
constexpr double kOffset = 2.0;
// Much finer than the distance at which the tested functions take two points for one, which the
// cases below place between 5e-7 and 2e-6.
constexpr double kTolerance = 1e-9;

AcGePoint2dArray Points(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& point : points) array.append(point);
    return array;
}

void ExpectPoints(const AcGePoint2dArray& found, const AcGePoint2dArray& expected) {
    // Must stop the comparison when the lengths differ, since the loop indexes both arrays by the
    // length of the first.
    ASSERT_EQ(found.length(), expected.length());
    for (int i = 0; i < found.length(); ++i) {
        EXPECT_NEAR(found[i].x, expected[i].x, kTolerance) << "point " << i;
        EXPECT_NEAR(found[i].y, expected[i].y, kTolerance) << "point " << i;
    }
}

// A segment given by its ends in either order. Tests store some neighbours with the shared vertex
// second to show that the order does not matter.
struct Neighbour {
    AcGePoint2d a;
    AcGePoint2d b;
};

// The outline of the segment among channel segments, built as the channel builder does.
AcGePoint2dArray Outline(const AcGePoint2d& start, const AcGePoint2d& end,
                         const std::vector<Neighbour>& others) {
    AcGePoint2dArray corners;
    // The segment's end is handled before its start, and the expected rings begin at a point of
    // that end.
    for (const bool atStart : {false, true}) {
        const AcGePoint2d& at = atStart ? start : end;
        const AcGePoint2d& other = atStart ? end : start;
        // Collected anew for each end, so a neighbour met at one end does not bend the walls at
        // the other.
        std::vector<AcGeVector2d> leaving;
        for (const Neighbour& neighbour : others) {
            AcGeVector2d direction;
            if (LeavingDirection(at, neighbour.a, neighbour.b, direction))
                leaving.push_back(direction);
        }
        // The direction handed over runs from this end into the segment, so like the neighbours'
        // directions it points away from the vertex.
        AppendEndCorners(at, other - at, leaving, kOffset, corners);
    }
    AcGePoint2dArray outline;
    AppendOrderedAboutMiddle(corners, start, end, outline);
    return outline;
}

int IndexOf(const AcGePoint2dArray& points, const AcGePoint2d& point) {
    for (int i = 0; i < points.length(); ++i)
        if (points[i].distanceTo(point) < kTolerance) return i;
    return -1;
}

TEST(ChannelOutline, ALoneSegmentGetsItsRectangleFromTheEndsWallCorner) {
    ExpectPoints(Outline(AcGePoint2d(0, 0), AcGePoint2d(10, 0), {}),
                 Points({{10, 2}, {0, 2}, {0, -2}, {10, -2}}));
}

TEST(ChannelOutline, ARightAngleBendIsMitredInsideAndOutside) {
    const AcGePoint2d vertex(10, 0);
    const AcGePoint2dArray outline =
        Outline(AcGePoint2d(0, 0), vertex, {{vertex, AcGePoint2d(10, 10)}});
    // The walls y = 2 and x = 8 meet at 8,2 inside the bend, and y = -2 and x = 12 meet at 12,-2
    // outside it. Each corner is off by 2 along both axes, hence 2 times the root of 2 from the
    // vertex.
    ExpectPoints(outline, Points({{8, 2}, {0, 2}, {0, -2}, {12, -2}}));
    EXPECT_NEAR(outline[0].distanceTo(vertex), 2 * std::sqrt(2.0), kTolerance);
    EXPECT_NEAR(outline[3].distanceTo(vertex), 2 * std::sqrt(2.0), kTolerance);
}

TEST(ChannelOutline, AJunctionStandsBetweenTheCornersOfItsWalls) {
    const AcGePoint2d junction(10, 0);
    const AcGePoint2dArray outline =
        Outline(AcGePoint2d(0, 0), junction,
                {{junction, AcGePoint2d(10, 10)}, {AcGePoint2d(10, -10), junction}});
    // With two neighbours leaving in different directions the vertex itself joins the ring, which
    // gives five points instead of four.
    ExpectPoints(outline, Points({{10, 0}, {8, 2}, {0, 2}, {0, -2}, {8, -2}}));
    // Along the ring, the junction's neighbours are the corners of the two walls it joins.
    const int at = IndexOf(outline, junction);
    const int count = outline.length();
    // The ring is closed, so the indexes wrap round: the junction is at 0 of 5, its predecessor is
    // (0 + 5 - 1) % 5 = 4, which is 8,-2, and its successor is 1, which is 8,2.
    const AcGePoint2dArray around =
        Points({outline[(at + count - 1) % count], outline[(at + 1) % count]});
    ExpectPoints(around, Points({{8, -2}, {8, 2}}));
}

TEST(ChannelOutline, AStraightContinuationKeepsTheWallsStraight) {
    const AcGePoint2d vertex(10, 0);
    // With the neighbour straight ahead the corners fall on the normal at the vertex, so the
    // outline equals that of a lone segment.
    ExpectPoints(Outline(AcGePoint2d(0, 0), vertex, {{vertex, AcGePoint2d(20, 0)}}),
                 Points({{10, 2}, {0, 2}, {0, -2}, {10, -2}}));
}

TEST(ChannelOutline, OfTwoNeighboursLeavingAlongOneLineTheLaterCounts) {
    // Both leave straight on, so they are one neighbour: a straight wall, no junction point.
    const AcGePoint2d vertex(10, 0);
    const AcGePoint2dArray outline = Outline(
        AcGePoint2d(0, 0), vertex, {{vertex, AcGePoint2d(20, 0)}, {AcGePoint2d(30, 0), vertex}});
    EXPECT_EQ(IndexOf(outline, vertex), -1);
    EXPECT_EQ(outline.length(), 4);
}

TEST(ChannelWallCorner, LiesOnTheBisectorOrTheNormal) {
    struct Case {
        const char* name;
        AcGeVector2d first;
        AcGeVector2d second;
        bool swap;
        AcGePoint2d corner;
    };
    // Between 1,0 and 0,1 the corner lies on the bisector, 2 from both lines, at 2,2, whichever
    // comes first. Opposite directions have no bisector, so the left normal of one of them is
    // used: that of -1,0 is 0,-1, which gives 0,-2, and with the swap that of 1,0 gives 0,2.
    const Case cases[] = {
        {"right angle", {1, 0}, {0, 1}, false, {2, 2}},
        {"right angle, swapped", {1, 0}, {0, 1}, true, {2, 2}},
        {"lengths do not count", {5, 0}, {0, 0.1}, false, {2, 2}},
        {"opposite: the normal of the second", {1, 0}, {-1, 0}, false, {0, -2}},
        {"opposite, swapped: the normal of the first", {1, 0}, {-1, 0}, true, {0, 2}},
    };
    for (const Case& c : cases) {
        const AcGePoint2d corner = CanalWallCorner(AcGePoint2d(0, 0), c.first, c.second, 2, c.swap);
        EXPECT_NEAR(corner.x, c.corner.x, kTolerance) << c.name;
        EXPECT_NEAR(corner.y, c.corner.y, kTolerance) << c.name;
    }
}

TEST(ChannelWallCorner, ARightAngleCornerIsTwoRootTwoFromTheVertex) {
    // Kept off the origin, so that a corner not measured from the vertex would show.
    const AcGePoint2d vertex(3, 4);
    const AcGePoint2d corner = CanalWallCorner(vertex, {0, -1}, {-1, 0}, 2, false);
    EXPECT_NEAR(corner.distanceTo(vertex), 2 * std::sqrt(2.0), kTolerance);
}

TEST(LeavingDirection, PointsAwayFromTheSharedEnd) {
    struct Case {
        const char* name;
        AcGePoint2d a;
        AcGePoint2d b;
        bool found;
        AcGeVector2d direction;
    };
    const AcGePoint2d end(1, 1);
    // The direction keeps the segment's full length and is measured from the segment's own end:
    // from 1 + 5e-7 to 4 it is 3 - 5e-7, not 3. A segment of zero length on the end is still
    // found, with a zero direction.
    const Case cases[] = {
        {"from its start", {1, 1}, {4, 5}, true, {3, 4}},
        {"from its end", {4, 5}, {1, 1}, true, {3, 4}},
        {"within the tolerance", {1 + 5e-7, 1}, {4, 1}, true, {3 - 5e-7, 0}},
        {"not touching", {1 + 2e-6, 1}, {4, 1}, false, {}},
        {"zero length on the end: the second test wins", {1, 1}, {1, 1}, true, {0, 0}},
    };
    for (const Case& c : cases) {
        AcGeVector2d direction;
        EXPECT_EQ(LeavingDirection(end, c.a, c.b, direction), c.found) << c.name;
        // When nothing is found, the direction is not part of what is checked.
        if (!c.found) continue;
        EXPECT_NEAR(direction.x, c.direction.x, kTolerance) << c.name;
        EXPECT_NEAR(direction.y, c.direction.y, kTolerance) << c.name;
    }
}

TEST(DrainageLine, LiesOnTheSideItIsGiven) {
    struct Case {
        int side;
        AcGePoint2dArray line;
    };
    // Side 0 is the left of the segment's direction. Both 1 and 7 give the right, so a value
    // outside the usual pair does not fail.
    const Case cases[] = {
        {0, Points({{0, 4}, {10, 4}})},
        {1, Points({{0, -4}, {10, -4}})},
        {7, Points({{0, -4}, {10, -4}})},
    };
    for (const Case& c : cases) {
        // The function appends, so each case needs an array of its own.
        AcGePoint2dArray line;
        AppendDrainageLine(AcGePoint2d(0, 0), AcGePoint2d(10, 0), c.side, 4, line);
        SCOPED_TRACE(c.side);
        ExpectPoints(line, c.line);
    }
}

TEST(DrainageLine, FollowsTheSegmentsDirection) {
    AcGePoint2dArray line;
    AppendDrainageLine(AcGePoint2d(0, 0), AcGePoint2d(0, 10), 0, 4, line);
    // For a segment running up, the left side is towards negative x. The side follows the
    // direction of the segment and not the axes of the drawing.
    ExpectPoints(line, Points({{-4, 0}, {-4, 10}}));
}

TEST(AllPointsAmong, EachPointNeedsAnEqualOne) {
    const AcGePoint2dArray among = Points({{0, 0}, {10, 0}, {10, 2}});
    // The order does not matter, and the second array may hold points that the first lacks, such
    // as 10,0 here.
    EXPECT_TRUE(AllPointsAmong(Points({{10, 2}, {0, 0}}), among));
    EXPECT_TRUE(AllPointsAmong(Points({{10 + 5e-7, 2}}), among));
    EXPECT_FALSE(AllPointsAmong(Points({{0, 0}, {5, 0}}), among));
    EXPECT_FALSE(AllPointsAmong(Points({{10 + 2e-6, 2}}), among));
    // No points at all count as contained, so a caller that needs at least one has to check for
    // that itself.
    EXPECT_TRUE(AllPointsAmong(AcGePoint2dArray(), among));
}

}  // namespace
