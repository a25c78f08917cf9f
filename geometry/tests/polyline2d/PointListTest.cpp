/*
 * Checks how plain point lists are simplified, freed of duplicates, measured and smoothed.
 * Simplification and duplicate removal edit the list in place and return a success flag, so the
 * tests look at both the flag and the list left behind. Smoothing also depends on shared state: it
 * copies the points when no CAD hook is installed and leaves the work to the hook otherwise, so
 * the copying test needs to run with none installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/polyline2d/PointList.h"
#include "geometry/tests/RecordingCadHook.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint2d>;
using test::InstalledCadHook;
using test::RecordingCadHook;

const CTol kTol;

TEST(PointList, SimplifyRejectsFactorsOutsideTheUnitRange) {
    const Points original = {{0, 0}, {5, 1}, {10, 0}};
    // The upper bound has some slack: 1 + 1e-8 is refused here, while 1 + 1e-12 passes below.
    for (double factor : {1.5, -0.2, 1.0 + 1e-8}) {
        Points points = original;
        EXPECT_FALSE(SimplifyPnts(points, factor, kTol)) << factor;
        EXPECT_EQ(points, original);
    }
    Points points = original;
    // Zero is a valid factor that removes nothing.
    EXPECT_TRUE(SimplifyPnts(points, 0.0, kTol));
    EXPECT_EQ(points, original);
    EXPECT_TRUE(SimplifyPnts(points, 1.0 + 1e-12, kTol));
    EXPECT_EQ(points, (Points{{0, 0}, {10, 0}}));
}

TEST(PointList, SimplifyKeepsPointsThatDeviateFromTheirChord) {
    const Points original = {{0, 0}, {2, 0.1}, {5, 2}, {8, 0.1}, {10, 0}};
    Points points = original;
    EXPECT_TRUE(SimplifyPnts(points, 0.5, kTol));
    // The point (5, 2) lies 2 from the chord between the ends. (2, 0.1) lies about 0.65 from the
    // chord (0, 0) to (5, 2), less than half of that 2, and goes.
    EXPECT_EQ(points, (Points{{0, 0}, {5, 2}, {10, 0}}));
    points = original;
    // Points in the extra list survive whatever their deviation; (8, 0.1), equally close to its
    // chord, still goes.
    EXPECT_TRUE(SimplifyPnts(points, {{2, 0.1}}, 0.5, kTol));
    EXPECT_EQ(points, (Points{{0, 0}, {2, 0.1}, {5, 2}, {10, 0}}));
}

TEST(PointList, SimplifyNeedsTwoPointsUnlessTheFactorIsZero) {
    Points two = {{0, 0}, {1, 1}};
    EXPECT_TRUE(SimplifyPnts(two, 0.7, kTol));
    EXPECT_EQ(two.size(), 2u);
    Points one = {{0, 0}};
    // A single point fails with a real factor, yet passes with zero.
    EXPECT_FALSE(SimplifyPnts(one, 0.7, kTol));
    EXPECT_TRUE(SimplifyPnts(one, 0.0, kTol));
}

// A ring's chord has no direction: distances are measured from its common end point, so the
// ring does not collapse to that point.
TEST(PointList, SimplifyMeasuresARingFromItsEndPoint) {
    const Points ring = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    Points points = ring;
    EXPECT_TRUE(SimplifyPnts(points, 0.3, kTol));
    EXPECT_EQ(points, ring);
    // The corner (4, 4) is 5.66 from the end point, and the other two corners are 2.83 from the
    // chord to it. That is exactly half, so they stay at 0.3 and go at 0.5.
    EXPECT_TRUE(SimplifyPnts(points, 0.5, kTol));
    EXPECT_EQ(points, (Points{{0, 0}, {4, 4}, {0, 0}}));
}

TEST(PointList, RemoveDuplicateKeepsTheFirstOfEachRun) {
    Points points = {{0, 0}, {0, 0}, {1, 0}, {1, 0}};
    EXPECT_TRUE(RemoveDuplicatePnts(points, kTol));
    EXPECT_EQ(points, (Points{{0, 0}, {1, 0}}));
    // Equality is between neighbours, so a slowly drifting run goes as a whole.
    CTol coarse;
    coarse.setEqualPoint(0.1);
    // Each step of 0.06 is within the tolerance of 0.1, although (0.18, 0) is farther than that
    // from the point kept.
    Points drift = {{0, 0}, {0.06, 0}, {0.12, 0}, {0.18, 0}, {1, 0}};
    EXPECT_TRUE(RemoveDuplicatePnts(drift, coarse));
    EXPECT_EQ(drift, (Points{{0, 0}, {1, 0}}));
    Points distinct = {{0, 0}, {1, 0}};
    EXPECT_TRUE(RemoveDuplicatePnts(distinct, kTol));
    EXPECT_EQ(distinct.size(), 2u);
}

TEST(PointList, RemoveDuplicateRefusesToCollapseTheList) {
    Points same = {{2, 2}, {2, 2}, {2, 2}};
    // Only one point would remain, so the call fails and leaves all three in place.
    EXPECT_FALSE(RemoveDuplicatePnts(same, kTol));
    EXPECT_EQ(same.size(), 3u);
    Points one = {{2, 2}};
    EXPECT_FALSE(RemoveDuplicatePnts(one, kTol));
}

TEST(PointList, CentroidUsesOnlyTheGivenEdges) {
    const Points square = {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}};
    EXPECT_EQ(centroid(square), CPoint2d(2, 2));
    // Reversal changes the sign of both the area and the moments, so their quotient stays the
    // same.
    const Points reversed(square.rbegin(), square.rend());
    EXPECT_EQ(centroid(reversed), CPoint2d(2, 2));
    const Points open(square.begin(), square.end() - 1);
    // Without the closing edge the cross products sum to -2 + 6 + 6 = 10 and the x moments to 52,
    // giving 52 / 30 = 26 / 15.
    const CPoint2d c = centroid(open);
    EXPECT_NEAR(c.x, 26.0 / 15.0, 1e-12);
    EXPECT_NEAR(c.y, 28.0 / 15.0, 1e-12);
    EXPECT_EQ(centroid({}), CPoint2d::kOrigin);
    // The ring encloses no area, so the origin is returned instead of a division by zero.
    EXPECT_EQ(centroid({{0, 0}, {1, 1}, {2, 2}, {0, 0}}), CPoint2d::kOrigin);
}

TEST(PointList, IsOnArrayHoldsSegmentsAndTheirEnds) {
    const Points line = {{0, 0}, {2, 0}, {2, 2}};
    EXPECT_TRUE(IsOnArray(line, {1, 0}, kTol));
    EXPECT_TRUE(IsOnArray(line, {2, 2}, kTol));
    EXPECT_FALSE(IsOnArray(line, {2, 3}, kTol));
    // A single point forms no segment, so even the point itself is not on the list.
    EXPECT_FALSE(IsOnArray({{1, 1}}, {1, 1}, kTol));
}

TEST(PointList, SmoothLineWithoutHookCopies) {
    const Points points = {{0, 0}, {1, 1}, {2, 0}};
    for (int mode : {0, 1, 7}) {
        Points out = {{9, 9}};
        SmoothLine(points, mode, 1, 2, 3, out);
        EXPECT_EQ(out, points);
    }
}

TEST(PointList, SmoothLineForwardsByMode) {
    RecordingCadHook hook;
    const InstalledCadHook installed(hook);
    const Points points = {{0, 0}, {1, 1}};
    Points out = {{9, 9}};
    SmoothLine(points, 0, 1, 2, 3, out);
    SmoothLine(points, 1, 1, 2, 3, out);
    SmoothLine(points, 2, 1, 2, 3, out);
    EXPECT_EQ(hook.calls, (std::vector<std::string>{"SmoothLineMethod0", "SmoothLineMethod1"}));
    // With a hook installed SmoothLine does not copy by itself: the recorder writes nothing, and
    // mode 2 calls nothing, so the old content stays.
    EXPECT_EQ(out, (Points{{9, 9}}));
}

}  // namespace
}  // namespace kest::geometry
