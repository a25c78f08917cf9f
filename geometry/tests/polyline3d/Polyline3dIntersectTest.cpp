// The 3D polyline: crossings of profiles and with planes, and points made marks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/curves/Plane.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/tests/RecordingCadHook.h"

namespace kest::geometry {
namespace {

// Checks where profiles meet each other or a plane, and the operations that turn such points into
// marks. Profiles are compared as height over plan distance, and each crossing is then mapped
// through a plan line to a 3D point. Overloads differ in what they need: equal plan lines, a given
// common line, or a stretch that both plan lines share. The later tests insert points as marks and
// check the mark lists of the polylines involved, including after failed updates.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});
const CTol kTol;
using Marks = std::vector<DistMark>;
using Points = std::vector<CPoint3d>;

// The plan argument is often a temporary, so the result must not depend on it after the call.
CPolyline3d Profile(const ILineServices& plan, const Marks& marks) {
    CPolyline3d line(plan);
    line.Append(marks);
    return line;
}

void ExpectPoints(const Points& actual, const Points& expected) {
    // The sizes must match before the loop indexes both lists. A failure here ends only the
    // helper, and the test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-9) << i;
    }
}

void ExpectMarks(const Marks& actual, const Marks& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].dist, expected[i].dist, 1e-9) << i;
        EXPECT_NEAR(actual[i].value, expected[i].value, 1e-9) << i;
    }
}

TEST(Polyline3dIntersect, CrossingOverOnePlanLine) {
    const CPolyline3d rising = Profile(kPlan, {{0, 0}, {100, 10}});
    const CPolyline3d falling = Profile(kPlan, {{0, 10}, {100, 0}});
    // The entry already in the list shows that results are added to what the caller passes in.
    Points points{{-1, -1, -1}};
    EXPECT_TRUE(rising.IntersectWith(falling, points));
    // Appended, then the whole list sorted.
    ExpectPoints(points, {{-1, -1, -1}, {50, 0, 5}});
}

TEST(Polyline3dIntersect, OverOnePlanLineNeedsEqualPlanLines) {
    const CPolyline3d rising = Profile(kPlan, {{0, 0}, {100, 10}});
    // Same start and length as the other plan line but at a right angle to it, so equal plan
    // distances are different places.
    const CPolyline3d other = Profile(CSegmentLine2d({{0, 0}, {0, 100}}), {{0, 10}, {100, 0}});
    Points points;
    EXPECT_FALSE(rising.IntersectWith(other, points));
    EXPECT_FALSE(CPolyline3d().IntersectWith(rising, points));
    EXPECT_TRUE(points.empty());
}

TEST(Polyline3dIntersect, ProfilesTouchingAtAnEndGiveThePointOnce) {
    const CPolyline3d first = Profile(kPlan, {{0, 0}, {50, 5}});
    const CPolyline3d second = Profile(kPlan, {{50, 5}, {100, 0}});
    Points points;
    EXPECT_TRUE(first.IntersectWith(second, points));
    // The shared end belongs to both profiles, and each overload must report it once, not once per
    // profile.
    ExpectPoints(points, {{50, 0, 5}});
    points.clear();
    EXPECT_TRUE(first.IntersectWith(second, &kPlan, points));
    ExpectPoints(points, {{50, 0, 5}});
}

TEST(Polyline3dIntersect, CommonLineShiftsAPieceByItsStart) {
    const CPolyline3d whole = Profile(kPlan, {{0, 0}, {100, 10}});
    // The piece starts at 50 on the common line, so its height there is 10 - (d - 50) / 5. Setting
    // this equal to d / 10 gives d = 200 / 3 and height 20 / 3.
    const CPolyline3d piece = Profile(CSegmentLine2d({{50, 0}, {100, 0}}), {{0, 10}, {50, 0}});
    Points points;
    EXPECT_TRUE(whole.IntersectWith(piece, &kPlan, points));
    ExpectPoints(points, {{200.0 / 3, 0, 20.0 / 3}});
}

TEST(Polyline3dIntersect, CommonLineFormFailsWithoutALine) {
    const CPolyline3d whole = Profile(kPlan, {{0, 0}, {100, 10}});
    Points points;
    EXPECT_FALSE(whole.IntersectWith(whole, nullptr, points));
    // Runs parallel to the common line at y = 5, so its marks have no position on it.
    const CPolyline3d elsewhere = Profile(CSegmentLine2d({{0, 5}, {100, 5}}), {{0, 10}, {100, 0}});
    EXPECT_FALSE(whole.IntersectWith(elsewhere, &kPlan, points));
    EXPECT_TRUE(points.empty());
}

// Profiles that share a stretch meet at both of its ends, and at the vertices of either inside
// it.
TEST(Polyline3dIntersect, OverlappingProfilesMeetAtBothEndsOfTheOverlap) {
    const CPolyline3d first = Profile(kPlan, {{0, 0}, {60, 6}});
    // The overlap runs from 30, where this profile starts, to 60, where the first ends. The vertex
    // at 45 is reported although both profiles go straight through it.
    const CPolyline3d second = Profile(kPlan, {{30, 3}, {45, 4.5}, {100, 10}});
    Points points;
    EXPECT_TRUE(first.IntersectWith(second, &kPlan, points));
    ExpectPoints(points, {{30, 0, 3}, {45, 0, 4.5}, {60, 0, 6}});
    points.clear();
    EXPECT_TRUE(first.IntersectWith(second, points));
    ExpectPoints(points, {{30, 0, 3}, {45, 0, 4.5}, {60, 0, 6}});
}

TEST(Polyline3dIntersect, CrossingAtAVertexOfBoth) {
    const CPolyline3d first = Profile(kPlan, {{0, 0}, {50, 5}, {100, 0}});
    // The two profiles touch only at their tips, where two segments of each meet. All of these
    // pairs give the same point, which must appear once.
    const CPolyline3d second = Profile(kPlan, {{0, 10}, {50, 5}, {100, 10}});
    Points points;
    EXPECT_TRUE(first.IntersectWith(second, &kPlan, points));
    ExpectPoints(points, {{50, 0, 5}});
}

TEST(Polyline3dIntersect, MarksAlongTheSharedStretch) {
    const CPolyline3d mine = Profile(kPlan, {{0, 0}, {100, 10}});
    const CPolyline3d theirs = Profile(CSegmentLine2d({{50, 0}, {150, 0}}), {{0, 10}, {100, 0}});
    Marks marks{{-1, -1}};
    EXPECT_TRUE(mine.IntersectWith(theirs, marks));
    // At x = 75 both heights are 7.5. The distance in the mark is 25 because it counts from the
    // start of the shared stretch at x = 50, not from the start of the first plan line.
    ExpectMarks(marks, {{-1, -1}, {25, 7.5}});
}

TEST(Polyline3dIntersect, MarksNeedASharedStretch) {
    const CPolyline3d mine = Profile(kPlan, {{0, 0}, {100, 10}});
    const CPolyline3d apart = Profile(CSegmentLine2d({{0, 5}, {100, 5}}), {{0, 10}, {100, 0}});
    Marks marks;
    EXPECT_FALSE(mine.IntersectWith(apart, marks));
    EXPECT_TRUE(marks.empty());
}

TEST(Polyline3dIntersect, AddIntersectionPointUsesThePlanLine) {
    const CPolyline3d line = Profile(CSegmentLine2d({{0, 0}, {0, 100}}), {{0, 0}, {100, 10}});
    Points points;
    // The 2D point is a plan distance and a height, not x and y: distance 30 along the line x = 0
    // gives (0, 30, 7). Distance 300 is past the end of the line, so the second call adds nothing.
    line.AddIntersectionPoint(CPoint2d(30, 7), points, line);
    line.AddIntersectionPoint(CPoint2d(300, 7), points, line);
    ExpectPoints(points, {{0, 30, 7}});
}

TEST(Polyline3dIntersect, PlaneAcrossAStraightStretch) {
    const CPolyline3d line = Profile(kPlan, {{0, 0}, {100, 10}});
    Points points;
    EXPECT_TRUE(line.IntersectWith(CPlane(CPoint3d(25, 0, 0), CVector3d(1, 0, 0)), points));
    ExpectPoints(points, {{25, 0, 2.5}});
}

TEST(Polyline3dIntersect, PlaneHoldingAStraightStretchGivesItsEnds) {
    const CPolyline3d line = Profile(CPolyline({{0, 0}, {100, 0}}), {{0, 0}, {100, 0}});
    Points points;
    // The plane y = 0 contains the whole line, so there is no single crossing and the two ends
    // stand for the stretch.
    EXPECT_TRUE(line.IntersectWith(CPlane(CPoint3d(0, 0, 0), CVector3d(0, 1, 0)), points));
    ExpectPoints(points, {{0, 0, 0}, {100, 0, 0}});
}

TEST(Polyline3dIntersect, PlaneMissingTheLineGivesNothing) {
    const CPolyline3d line = Profile(kPlan, {{0, 0}, {100, 10}});
    Points points;
    EXPECT_FALSE(line.IntersectWith(CPlane(CPoint3d(200, 0, 0), CVector3d(1, 0, 0)), points));
    EXPECT_TRUE(points.empty());
    EXPECT_FALSE(CPolyline3d().IntersectWith(CPlane(), points));
}

// A half circle from (0, 0) to (100, 0) rising from 0 to 10: the crossing of its middle.
CPolyline3d HalfCircle() {
    CPolyline plan;
    // The chord is 100 and the bulge 1, so the radius is 50 and the plan length 50 * pi, the
    // distance of the last mark.
    plan.AddVertex(CPoint2d(0, 0), 1.0, false);
    plan.AddVertex(CPoint2d(100, 0), 0.0, false);
    plan.Recalc();
    return Profile(plan, {{0, 0}, {50 * std::numbers::pi, 10}});
}

TEST(Polyline3dIntersect, PlaneAcrossAnArcWithoutACadHook) {
    const CPolyline3d arc = HalfCircle();
    std::vector<CPoint3d> middle;
    // This is a plan distance, half of 50 * pi, so the expected point has height 5.
    ASSERT_TRUE(arc.GetPointsAtDist(25 * std::numbers::pi, middle, kTol));
    Points points;
    // The plane cuts the full circle twice, but only one of the two points is on the half that the
    // plan line follows.
    EXPECT_TRUE(arc.IntersectWith(CPlane(CPoint3d(50, 0, 0), CVector3d(1, 0, 0)), points));
    ExpectPoints(points, {middle.front()});
    points.clear();
    EXPECT_FALSE(arc.IntersectWith(CPlane(CPoint3d(200, 0, 0), CVector3d(1, 0, 0)), points));
}

TEST(Polyline3dIntersect, PlaneAcrossAnArcAsksTheCadHook) {
    test::RecordingCadHook hook;
    // Declared after the hook it refers to, so it is destroyed first.
    const test::InstalledCadHook installed(hook);
    Points points;
    // The same plane crosses the arc when no hook is installed. The false result here shows that
    // the answer of the hook is used, and the call list shows that it was asked once.
    EXPECT_FALSE(
        HalfCircle().IntersectWith(CPlane(CPoint3d(50, 0, 0), CVector3d(1, 0, 0)), points));
    EXPECT_EQ(hook.calls, std::vector<std::string>{"IntersectPlaneWithArc3P"});
}

// One row of the insertion table: the marks to start from, the point to insert, and the return
// value and marks expected afterwards.
struct InsertCase {
    const char* name;
    Marks marks;
    CPoint3d point;
    bool result;
    Marks expected;
};

// A point on the profile goes into the segment that holds it, and one on an existing mark succeeds
// without adding a second. Off the profile the height of the point is kept and its place follows
// from the plan distance, in the direction in which the marks run: with marks at 80 and 10,
// distance 90 goes in front. Only a point off the plan line is refused.
TEST(Polyline3dIntersect, InsertVertexOnLine) {
    const std::vector<InsertCase> cases = {
        {"existing mark",
         {{0, 0}, {50, 5}, {100, 0}},
         {50, 0, 5},
         true,
         {{0, 0}, {50, 5}, {100, 0}}},
        {"on the profile", {{0, 0}, {100, 10}}, {30, 0, 3}, true, {{0, 0}, {30, 3}, {100, 10}}},
        // The interpolated height, not the point's, within the tolerance.
        {"nearly on", {{0, 0}, {100, 10}}, {30, 0, 3 + 5e-10}, true, {{0, 0}, {30, 3}, {100, 10}}},
        {"one mark", {{10, 1}}, {30, 0, 3}, true, {{10, 1}, {30, 3}}},
        {"on a vertical step",
         {{0, 0}, {50, 0}, {50, 10}, {100, 10}},
         {50, 0, 4},
         true,
         {{0, 0}, {50, 0}, {50, 4}, {50, 10}, {100, 10}}},
        // Off the profile the mark goes where its distance belongs, not behind the last.
        {"off the profile",
         {{0, 0}, {50, 5}, {100, 0}},
         {70, 0, 40},
         true,
         {{0, 0}, {50, 5}, {70, 40}, {100, 0}}},
        {"before the first", {{20, 0}, {100, 10}}, {10, 0, 4}, true, {{10, 4}, {20, 0}, {100, 10}}},
        {"after the last", {{0, 0}, {80, 10}}, {90, 0, 4}, true, {{0, 0}, {80, 10}, {90, 4}}},
        {"beyond the first of descending marks",
         {{80, 0}, {10, 7}},
         {90, 0, 4},
         true,
         {{90, 4}, {80, 0}, {10, 7}}},
        {"off the plan line", {{0, 0}, {100, 10}}, {30, 1, 3}, false, {{0, 0}, {100, 10}}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPolyline3d line = Profile(kPlan, c.marks);
        EXPECT_EQ(line.InsertVertexOnLine(c.point, kTol), c.result);
        // The marks are compared for refused points too, which shows that a failure changes
        // nothing.
        ExpectMarks(line.GetDistMarkVec(), c.expected);
    }
    // No plan line at all, so there is nothing to project the point onto.
    CPolyline3d bare;
    EXPECT_FALSE(bare.InsertVertexOnLine(CPoint3d(0, 0, 0), kTol));
}

TEST(Polyline3dIntersect, InsertVertexOnLineTakesTheClosestPointWithinTheTolerance) {
    CTol loose;
    loose.setEqualPoint(0.01);
    CPolyline3d line = Profile(CSegmentLine2d({{0, 0}, {50, 50}, {100, 0}}), {{0, 0}, {100, 10}});
    // Too far off the line for the default tolerance, within 0.01 of it.
    EXPECT_FALSE(line.InsertVertexOnLine(CPoint3d(25, 25.005, 5), CTol()));
    // The closest point on the slope y = x is (25.0025, 25.0025), about 0.0035 away. The mark gets
    // the distance of that point, about 35.36, rather than one taken from the given coordinates.
    EXPECT_TRUE(line.InsertVertexOnLine(CPoint3d(25, 25.005, 5), loose));
    ASSERT_EQ(line.GetPointsCount(), 3u);
    EXPECT_NEAR(line.GetDistMarkVec()[1].dist, std::hypot(25.0025, 25.0025), 1e-6);
}

TEST(Polyline3dIntersect, UpdateByIntersectionMarksBoth) {
    CPolyline3d rising = Profile(kPlan, {{0, 0}, {100, 10}});
    CPolyline3d falling = Profile(kPlan, {{0, 10}, {100, 0}});
    // Unlike IntersectWith, the update discards what the list held before.
    Points points{{1, 2, 3}};
    EXPECT_TRUE(rising.UpdateByIntersection(falling, points, &kPlan, kTol));
    ExpectPoints(points, {{50, 0, 5}});
    ExpectMarks(rising.GetDistMarkVec(), {{0, 0}, {50, 5}, {100, 10}});
    ExpectMarks(falling.GetDistMarkVec(), {{0, 10}, {50, 5}, {100, 0}});
}

TEST(Polyline3dIntersect, UpdateByIntersectionThisOnlyLeavesTheOther) {
    CPolyline3d rising = Profile(kPlan, {{0, 0}, {100, 10}});
    const CPolyline3d falling = Profile(kPlan, {{0, 10}, {100, 0}});
    Points points;
    EXPECT_TRUE(rising.UpdateByIntersectionThisOnly(falling, points, &kPlan, kTol));
    ExpectMarks(rising.GetDistMarkVec(), {{0, 0}, {50, 5}, {100, 10}});
    // The crossing is stored in the first polyline only; the second is const here and keeps its
    // two marks.
    ExpectMarks(falling.GetDistMarkVec(), {{0, 10}, {100, 0}});
}

TEST(Polyline3dIntersect, UpdateByIntersectionWithoutCrossings) {
    CPolyline3d low = Profile(kPlan, {{0, 0}, {100, 1}});
    CPolyline3d high = Profile(kPlan, {{0, 10}, {100, 11}});
    Points points{{1, 2, 3}};
    // The profiles stay 10 apart. Finding no crossing still counts as success, so callers must
    // look at the list to learn whether anything was found.
    EXPECT_TRUE(low.UpdateByIntersection(high, points, &kPlan, kTol));
    EXPECT_TRUE(points.empty());
    ExpectMarks(low.GetDistMarkVec(), {{0, 0}, {100, 1}});
    ExpectMarks(high.GetDistMarkVec(), {{0, 10}, {100, 11}});
}

TEST(Polyline3dIntersect, UpdateByIntersectionRefusesWhatItCannotSearch) {
    CPolyline3d low = Profile(kPlan, {{0, 0}, {100, 1}});
    CPolyline3d empty(kPlan);
    CPolyline3d elsewhere = Profile(CSegmentLine2d({{0, 5}, {100, 5}}), {{0, 10}, {100, 0}});
    Points points;
    // A polyline without marks, a null common line and a plan line off the common line each make
    // the update fail, rather than succeed with no crossings.
    EXPECT_FALSE(low.UpdateByIntersection(empty, points, &kPlan, kTol));
    EXPECT_FALSE(low.UpdateByIntersection(low, points, nullptr, kTol));
    EXPECT_FALSE(low.UpdateByIntersection(elsewhere, points, &kPlan, kTol));
    EXPECT_FALSE(low.UpdateByIntersectionThisOnly(elsewhere, points, &kPlan, kTol));
}

// The second polyline starts on the common line but turns off it, so the crossing found
// along the common line is not on its own plan line: neither polyline keeps a change.
TEST(Polyline3dIntersect, FailedUpdateLeavesBothAsTheyWere) {
    CPolyline3d straight = Profile(kPlan, {{0, 0}, {100, 10}});
    Points points;
    // Distance 50 on this plan line is (40, 10), past the bend, while the crossing computed along
    // the common line is at (50, 0).
    CPolyline3d far = Profile(CSegmentLine2d({{0, 0}, {40, 0}, {40, 60}}), {{0, 10}, {100, 0}});
    EXPECT_FALSE(straight.UpdateByIntersection(far, points, &kPlan, kTol));
    // The crossing stays in the list although the update failed, so a filled list does not mean
    // that marks were added.
    ExpectPoints(points, {{50, 0, 5}});
    ExpectMarks(straight.GetDistMarkVec(), {{0, 0}, {100, 10}});
    ExpectMarks(far.GetDistMarkVec(), {{0, 10}, {100, 0}});
}

TEST(Polyline3dIntersect, AppAdditionalVertexesKeepsTheProfile) {
    CPolyline3d line = Profile(kPlan, {{0, 0}, {50, 5}, {100, 0}});
    // Only the plan positions are used; heights such as 99 are replaced by those of the profile.
    // The points need no order, the one at an existing mark adds nothing, and (30, 7), off the
    // plan line, is passed over without making the call fail.
    EXPECT_TRUE(line.AppAdditionalVertexes({{50, 0, 99}, {25, 0, 99}, {75, 0, -3}, {30, 7, 0}}));
    ExpectMarks(line.GetDistMarkVec(), {{0, 0}, {25, 2.5}, {50, 5}, {75, 2.5}, {100, 0}});
    EXPECT_FALSE(CPolyline3d(kPlan).AppAdditionalVertexes({{50, 0, 0}}));
}

TEST(Polyline3dIntersect, AppAdditionalVertexesSkipsVerticalSegments) {
    // The segment at distance 50 has no run in plan, so no height can be interpolated along it.
    // The new mark at 75 takes its height from the level segment behind it.
    CPolyline3d line = Profile(kPlan, {{0, 0}, {50, 0}, {50, 10}, {100, 10}});
    EXPECT_TRUE(line.AppAdditionalVertexes({{75, 0, 0}}));
    ExpectMarks(line.GetDistMarkVec(), {{0, 0}, {50, 0}, {50, 10}, {75, 10}, {100, 10}});
}

TEST(Polyline3dIntersect, IsLyingOn) {
    const CPolyline3d line = Profile(kPlan, {{0, 0}, {50, 5}, {100, 0}});
    EXPECT_TRUE(line.IsLyingOn(CPolyline3d(line)));
    // The same profile with one more vertex on it.
    EXPECT_TRUE(line.IsLyingOn(Profile(kPlan, {{0, 0}, {25, 2.5}, {50, 5}, {100, 0}})));
    // The same shape lifted by 1 has the same plan line and distances, so only the heights differ.
    EXPECT_FALSE(line.IsLyingOn(Profile(kPlan, {{0, 1}, {50, 6}, {100, 1}})));
    // This plan line joins the same two points and the marks are equal, but it is a CPolyline and
    // not a CSegmentLine2d, and the result is false.
    EXPECT_FALSE(
        line.IsLyingOn(Profile(CPolyline({{0, 0}, {100, 0}}), {{0, 0}, {50, 5}, {100, 0}})));
    EXPECT_FALSE(line.IsLyingOn(CPolyline3d()));
}

}  // namespace
}  // namespace kest::geometry
