// The 3D circular arc, its own computations and those it hands to the CAD hook.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/core/Matrix3d.h"
#include "geometry/curves/ArcIntersections3d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"
#include "geometry/tests/RecordingCadHook.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::InstalledCadHook;
using test::RecordingCadHook;
using test::thrownLogicError;

constexpr double kPi = std::numbers::pi;
// Coordinate of the point at 45 degrees on a circle of radius 2: 2 * cos(pi / 4) = root two.
const double kRoot2 = std::sqrt(2.0);

// Radius 2 about the origin in the XY plane, from (2, 0, 0) to (0, 2, 0).
CCircArc3d quarterArc() {
    // The arguments are centre, normal, reference direction, radius, start angle and end angle;
    // angles count from the reference direction about the normal.
    return CCircArc3d(CPoint3d(), CVector3d::kZAxis, CVector3d::kXAxis, 2.0, 0.0, kPi / 2);
}

TEST(CircArc3d, DefaultIsTheUnitCircle) {
    const CCircArc3d arc;
    EXPECT_EQ(arc.start(), CPoint3d(1, 0, 0));
    EXPECT_EQ(arc.finish(), CPoint3d(1, 0, 0));
    // Start and finish coincide on the full circle, so the middle, at angle pi, is the point that
    // shows the arc is a whole turn and not empty.
    EXPECT_EQ(arc.middle(), CPoint3d(-1, 0, 0));
    EXPECT_DOUBLE_EQ(arc.length(), 2 * kPi);
    EXPECT_DOUBLE_EQ(arc.totalAngle(), 2 * kPi);
}

TEST(CircArc3d, AxesAreNormalised) {
    const CCircArc3d arc(CPoint3d(), CVector3d(0, 0, 5), CVector3d(3, 0, 0), 1, 0, 1);
    EXPECT_EQ(arc.normal(), CVector3d(0, 0, 1));
    EXPECT_EQ(arc.refVec(), CVector3d(1, 0, 0));
}

TEST(CircArc3d, PointTestDistanceAndEvaluation) {
    const CCircArc3d arc = quarterArc();
    EXPECT_TRUE(arc.isOn(CPoint3d(0, 2, 0)));
    EXPECT_TRUE(arc.isOn(CPoint3d(2, 0, 0)));
    // This point is on the full circle but outside the quarter; the next one lies above the arc's
    // middle, one unit out of its plane.
    EXPECT_FALSE(arc.isOn(CPoint3d(-2, 0, 0)));
    EXPECT_FALSE(arc.isOn(CPoint3d(kRoot2, kRoot2, 1)));
    // distanceTo measures along the arc from its start: radius 2 times pi / 2. A straight distance
    // would be zero, as the point is on the arc.
    EXPECT_DOUBLE_EQ(arc.distanceTo(CPoint3d(0, 2, 0)), kPi);
    EXPECT_EQ(CCircArc3d(arc).evalPoint(kPi / 4), CPoint3d(kRoot2, kRoot2, 0));
    std::vector<CPoint3d> points;
    arc.getSamplePoints(3, points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], CPoint3d(2, 0, 0));
    EXPECT_EQ(points[1], CPoint3d(kRoot2, kRoot2, 0));
    EXPECT_EQ(points[2], CPoint3d(0, 2, 0));
    // A single sample is the start point, and it replaces the three points from the call before.
    arc.getSamplePoints(1, points);
    EXPECT_EQ(points, std::vector<CPoint3d>{CPoint3d(2, 0, 0)});
}

TEST(CircArc3d, ClosestPointsFallBackToTheNearerEnd) {
    CCircArc3d arc = quarterArc();
    EXPECT_EQ(arc.closestPointTo(CPoint3d(3, 3, 0)), CPoint3d(kRoot2, kRoot2, 0));
    // The query's direction leaves the quarter, so the nearer end is taken: (2, 0, 0) is about 3.2
    // away, (0, 2, 0) about 5.1.
    EXPECT_EQ(arc.closestPointTo(CPoint3d(1, -3, 0)), CPoint3d(2, 0, 0));
    // Off the arc's plane the answer is also an end, not the point at 45 degrees below the query.
    // Both ends are equally far here, root 27, and the tie goes to the finish, as in 2D.
    EXPECT_EQ(arc.closestPointTo(CPoint3d(1, 1, 5)), CPoint3d(0, 2, 0));
}

TEST(CircArc3d, PlanEvaluationLiftsOntoTheArc) {
    CCircArc3d arc = quarterArc();
    EXPECT_EQ(arc.evalPoint(CPoint2d(0, 2)), CPoint3d(0, 2, 0));
    // A plan point away from the arc still gives a result: its direction from the centre picks the
    // point, here 45 degrees.
    EXPECT_EQ(arc.evalPoint(CPoint2d(5, 5)), CPoint3d(kRoot2, kRoot2, 0));
    // Normal Y crossed with reference X gives -Z, so the arc hangs below its centre. At x = 3 the
    // depth is root(25 - 9) = 4, and the height 10 - 4 = 6.
    const CCircArc3d upright(CPoint3d(0, 0, 10), CVector3d::kYAxis, CVector3d::kXAxis, 5.0, 0.0,
                             kPi);
    const CPoint3d lifted = CCircArc3d(upright).evalPoint(CPoint2d(3, 0));
    EXPECT_NEAR(lifted.z, 6.0, 1e-12);
}

TEST(CircArc3d, SphereTestAndPointsByDistance) {
    const CCircArc3d unit;
    // Height counts: the plan distance of this point is 1, but its distance in space is root 50.
    // Points exactly at the radius are inside, as (0, 1, 0) shows.
    EXPECT_FALSE(unit.isInside(CPoint3d(1, 0, 7)));
    EXPECT_TRUE(unit.isInside(CPoint3d(0.5, 0, 0)));
    EXPECT_TRUE(unit.isInside(CPoint3d(0, 1, 0)));
    const CCircArc3d arc = quarterArc();
    CPoint3d point(9, 9, 9);
    ASSERT_TRUE(arc.GetPointByDist(kPi, point));
    EXPECT_EQ(point, CPoint3d(0, 2, 0));
    point.set(9, 9, 9);
    // The quarter is pi long, so this distance runs past its end. The result is false and the
    // output point keeps its values.
    EXPECT_FALSE(arc.GetPointByDist(kPi + 1e-3, point));
    EXPECT_EQ(point, CPoint3d(9, 9, 9));
}

TEST(CircArc3d, TranslationMovesTheCentreAndOtherTransformsNeedTheHook) {
    CCircArc3d arc = quarterArc();
    arc.translateBy(CVector3d(1, 1, 1));
    EXPECT_EQ(arc.center(), CPoint3d(1, 1, 1));
    // A scaling without a hook is ignored without an error, while the translation above needs no
    // hook.
    arc.transformBy(CMatrix3d::scaling(3.0));
    EXPECT_EQ(arc.center(), CPoint3d(1, 1, 1));
    RecordingCadHook hook;
    InstalledCadHook installed(hook);
    // The hook has to report success as well as supply the values that the arc then takes over.
    hook.arcResult = true;
    hook.arcCentre = CPoint3d(7, 7, 7);
    hook.arcNormal = CVector3d::kXAxis;
    hook.arcRadius = 6;
    arc.transformBy(CMatrix3d::scaling(3.0));
    EXPECT_EQ(hook.calls, std::vector<std::string>{"TransformArc3d"});
    EXPECT_EQ(arc.center(), CPoint3d(7, 7, 7));
    EXPECT_DOUBLE_EQ(arc.radius(), 6.0);
    // Rotation, mirroring and scaling throw even while a hook is installed; only transformBy goes
    // to it.
    EXPECT_EQ(thrownLogicError([&] { arc.rotateBy(1.0, CVector3d::kZAxis); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { arc.mirror(CPlane::kXYPlane); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { arc.scaleBy(2.0); }), "Not implement");
}

TEST(CircArc3d, ThreePointsNeedTheHook) {
    // Without a hook the constructor still completes and leaves radius 0 and a zero normal. The 2D
    // arc marks its failure with radius -1 instead, so the two need different tests.
    const CCircArc3d withoutHook(CPoint3d(1, 0, 0), CPoint3d(0, 1, 0), CPoint3d(-1, 0, 0));
    EXPECT_DOUBLE_EQ(withoutHook.radius(), 0.0);
    EXPECT_EQ(withoutHook.normal(), CVector3d());
    RecordingCadHook hook;
    InstalledCadHook installed(hook);
    hook.arcResult = true;
    hook.arcCentre = CPoint3d(0, 0, 0);
    hook.arcNormal = CVector3d::kZAxis;
    hook.arcRefVec = CVector3d::kXAxis;
    hook.arcRadius = 1;
    hook.arcEndAngle = kPi;
    const CCircArc3d arc(CPoint3d(1, 0, 0), CPoint3d(0, 1, 0), CPoint3d(-1, 0, 0));
    // The finish is computed from the hook's values: radius 1 at angle pi from the X axis.
    EXPECT_EQ(arc.finish(), CPoint3d(-1, 0, 0));
    EXPECT_EQ(hook.calls, std::vector<std::string>{"ArcBy3Points"});
}

TEST(CircArc3d, PlanProjectionQueries) {
    const CCircArc3d arc = quarterArc();
    CPoint2d onProjection(9, 9);
    // For an arc that is not edge-on the projection belongs to the hook. Without one the queries
    // return false and the length is 0, even for the arc's own start point.
    EXPECT_FALSE(arc.IsPointOnProjectionXY(CPoint2d(2, 0)));
    EXPECT_FALSE(arc.GetPointOnProjectionXY(CPoint2d(2, 0), onProjection));
    EXPECT_DOUBLE_EQ(arc.GetProjectionLength(), 0.0);
    // Seen edge-on from above, the projection is the chord.
    const CCircArc3d upright(CPoint3d(), CVector3d::kYAxis, CVector3d::kXAxis, 1.0, 0.0, kPi);
    EXPECT_TRUE(upright.IsPointOnProjectionXY(CPoint2d(0.5, 0)));
    EXPECT_FALSE(upright.IsPointOnProjectionXY(CPoint2d(0.5, 0.1)));

    RecordingCadHook hook;
    InstalledCadHook installed(hook);
    hook.projectionResult = true;
    hook.projectionPoint = CPoint2d(1, 2);
    hook.projectionLength = 4.0;
    EXPECT_TRUE(arc.IsPointOnProjectionXY(CPoint2d(2, 0)));
    ASSERT_TRUE(arc.GetPointOnProjectionXY(CPoint2d(2, 0), onProjection));
    // The answer is the hook's point, not the query point, so no result of the arc's own is mixed
    // in.
    EXPECT_EQ(onProjection, CPoint2d(1, 2));
    double distance = 0.0;
    ASSERT_TRUE(arc.GetDistOnProjectionXY(CPoint3d(0, 2, 0), distance));
    // The hook's 4.0 is passed on; the arc's own length up to this point would be pi.
    EXPECT_DOUBLE_EQ(distance, 4.0);
}

TEST(CircArc3d, LineIntersectionIsTheHooks) {
    const CCircArc3d arc = quarterArc();
    const CLine3d line(CPoint3d(0, 0, 0), CVector3d(1, 1, 0));
    // Recognisable starting values, so that an output written by mistake shows up.
    int count = 7;
    CPoint3d first(9, 9, 9);
    CPoint3d second(8, 8, 8);
    EXPECT_FALSE(arc.intersectWith(line, count, first, second));
    EXPECT_EQ(count, 7);
    RecordingCadHook hook;
    InstalledCadHook installed(hook);
    hook.intersectionCount = 1;
    hook.intersectionPoints = {CPoint3d(kRoot2, kRoot2, 0)};
    ASSERT_TRUE(arc.intersectWith(line, count, first, second));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(first, CPoint3d(kRoot2, kRoot2, 0));
    // With one intersection the second point is left untouched, so a caller must look at the count
    // before reading it.
    EXPECT_EQ(second, CPoint3d(8, 8, 8));
    // A line meets a circle at most twice. The hook is asked, but a count of 3 makes the call
    // fail.
    hook.intersectionCount = 3;
    EXPECT_FALSE(arc.intersectWith(line, count, first, second));
    EXPECT_EQ(hook.calls, std::vector<std::string>(2, "IntersectArc3PWithLine"));
}

TEST(CircArc3d, CopiesAssignmentAndUnsupportedComparisons) {
    const CCircArc3d arc = quarterArc();
    CCircArc3d other;
    other = arc;
    EXPECT_DOUBLE_EQ(other.radius(), 2.0);
    CCircArc3d viaBase;
    // Assigning through a base reference does not carry the geometry over: the target keeps its
    // default radius of 1, even though both are arcs. Assign through the arc type to copy
    // everything.
    static_cast<CEntity3d&>(viaBase) = arc;
    EXPECT_DOUBLE_EQ(viaBase.radius(), 1.0);
    const std::unique_ptr<CEntity3d> copy(arc.copy());
    const auto* copied = dynamic_cast<CCircArc3d*>(copy.get());
    ASSERT_NE(copied, nullptr);
    // Unlike its 2D counterpart, copy() takes the geometry along.
    EXPECT_EQ(copied->finish(), arc.finish());
    // Even the question about the arc's own kind throws, so callers cannot use isKindOf to
    // recognise this class.
    EXPECT_EQ(thrownLogicError([&] { (void)arc.isKindOf(KeGe::kCircArc3d); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { (void)(arc == other); }), "Not implement");
}

TEST(ArcIntersections3d, AskTheHookAndCopyAtMostTwoPoints) {
    const CCircArc3d arc = quarterArc();
    const CLineSegment3d segment(CPoint3d(0, 0, 0), CPoint3d(3, 3, 0));
    int count = 5;
    CPoint3d first(9, 9, 9);
    CPoint3d second(8, 8, 8);
    EXPECT_FALSE(IntersectArcWithArcImpl(arc, arc, first, second, count, 1e-9));
    EXPECT_FALSE(IntersectArcWithSegmentImpl(arc, segment, first, second, count, 1e-9));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(first, CPoint3d(9, 9, 9));

    RecordingCadHook hook;
    InstalledCadHook installed(hook);
    hook.intersectionCount = 2;
    hook.intersectionPoints = {CPoint3d(1, 0, 0), CPoint3d(0, 1, 0)};
    ASSERT_TRUE(IntersectArcWithArcImpl(arc, arc, first, second, count, 1e-9));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, CPoint3d(1, 0, 0));
    EXPECT_EQ(second, CPoint3d(0, 1, 0));

    hook.intersectionCount = 1;
    hook.intersectionPoints = {CPoint3d(2, 2, 2)};
    ASSERT_TRUE(IntersectArcWithSegmentImpl(arc, segment, first, second, count, 1e-9));
    EXPECT_EQ(first, CPoint3d(2, 2, 2));
    // One point was found, so the second still holds the value from the previous call.
    EXPECT_EQ(second, CPoint3d(0, 1, 0));

    hook.intersectionCount = 3;
    hook.intersectionPoints = {CPoint3d(5, 5, 5), CPoint3d(6, 6, 6), CPoint3d(7, 7, 7)};
    // Three points do not fit the two outputs. The call still returns true but copies none, so the
    // first point keeps (2, 2, 2); success alone does not mean the points are new.
    ASSERT_TRUE(IntersectArcWithSegmentImpl(arc, segment, first, second, count, 1e-9));
    EXPECT_EQ(first, CPoint3d(2, 2, 2));

    hook.intersectionResult = false;
    hook.intersectionCount = 4;
    EXPECT_FALSE(IntersectArcWithArcImpl(arc, arc, first, second, count, 1e-9));
    // When the hook reports failure its count is passed on all the same, while the points stay as
    // they were.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(first, CPoint3d(2, 2, 2));
    // The two calls made before the hook was installed leave no trace here.
    EXPECT_EQ(hook.calls,
              (std::vector<std::string>{"IntersectArcWithArc", "IntersectArcWithSegment",
                                        "IntersectArcWithSegment", "IntersectArcWithArc"}));
}

}  // namespace
}  // namespace kest::geometry
