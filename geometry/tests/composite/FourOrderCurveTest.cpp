// The fourth-order curve: its vertices, the queries they answer, transforms and cutting.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/Plane.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::thrownLogicError;

// A value from the vertex computation: allow for the accumulated steps.
void expectNear(const CPoint3d& actual, const CPoint3d& expected) {
    // Each coordinate is checked by itself, so a failure names the axis that is off.
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// The shared example: a level chord of 10 along X with the curve dipping below it in Z. It is
// const, so tests that transform it work on a copy.
const CFourOrderCurve kConcave(CPoint3d(0, 0, 0), CPoint3d(10, 0, 0), 100, 0.1, true);

TEST(FourOrderCurve, ProfileDipsOrRisesOverTheChord) {
    struct Case {
        bool concave;
        double middleHeight;
    };
    // Of the 21 vertices, number 10 is the middle one, at x = 5. The two profiles are not mirror
    // images: one dips by 0.234375 and the other rises by 0.5625, so the flag selects a shape and
    // not merely a sign.
    for (const Case& c : {Case{true, -0.234375}, Case{false, 0.5625}}) {
        const CFourOrderCurve curve(CPoint3d(0, 0, 0), CPoint3d(10, 0, 0), 100, 0.1, c.concave);
        const std::vector<CPoint3d>& v = curve.vertices().GetPoints();
        ASSERT_EQ(v.size(), 21u);
        expectNear(v.front(), CPoint3d(0, 0, 0));
        expectNear(v.back(), CPoint3d(10, 0, 0));
        expectNear(v[10], CPoint3d(5, 0, c.middleHeight));
    }
}

TEST(FourOrderCurve, AngleZeroIsTheChordAndASlopedChordStaysInPlan) {
    const CFourOrderCurve straight(CPoint3d(1, 1, 1), CPoint3d(4, 5, 1), 100, 0.0, true);
    ASSERT_EQ(straight.vertices().GetVertexCount(), 21u);
    // With no angle the vertices lie on the chord, whose plan sides of 3 and 4 give a length of 5.
    // The vertex count does not drop to two.
    EXPECT_NEAR(straight.length(), 5.0, 1e-9);
    const CFourOrderCurve sloped(CPoint3d(0, 0, 0), CPoint3d(10, 0, 2), 100, 0.1, true);
    const std::vector<CPoint3d>& v = sloped.vertices().GetPoints();
    expectNear(v.front(), CPoint3d(0, 0, 0));
    expectNear(v.back(), CPoint3d(10, 0, 2));
    // The profile is added in height only, so a chord in the plane y = 0 keeps every vertex there,
    // even when it slopes.
    for (const CPoint3d& p : v) EXPECT_NEAR(p.y, 0.0, 1e-12);
}

TEST(FourOrderCurve, QueriesAnswerFromTheVertices) {
    CFourOrderCurve curve = kConcave;
    // distanceTo measures along the curve from its start, not straight across to the point.
    EXPECT_NEAR(curve.distanceTo(curve.middle()), curve.length() / 2, 1e-9);
    EXPECT_TRUE(curve.isOn(curve.vertices().GetPoints()[3]));
    // This point is on the chord but 0.234375 above the curve, so it does not count as on it.
    EXPECT_FALSE(curve.isOn(CPoint3d(5, 0, 0)));
    // For a point off the curve the answer is -1, which must be tested for before it is used as a
    // length.
    EXPECT_DOUBLE_EQ(curve.distanceTo(CPoint3d(5, 0, 1)), -1.0);
    expectNear(curve.evalPoint(0.0), CPoint3d(0, 0, 0));
    expectNear(curve.evalPoint(1.0), CPoint3d(10, 0, 0));
    EXPECT_DOUBLE_EQ(curve.GetProjectionLength(), 10.0);
    EXPECT_TRUE(curve.IsPointOnProjectionXY(CPoint2d(3, 0)));
    double planDistance = 0.0;
    ASSERT_TRUE(curve.GetDistOnProjectionXY(curve.vertices().GetPoints()[10], planDistance));
    EXPECT_NEAR(planDistance, 5.0, 1e-9);
    // The vector starts with one point to show that the call replaces its content. The requested
    // count of 3 is not followed either: all the vertices come back.
    std::vector<CPoint3d> samples{CPoint3d()};
    curve.getSamplePoints(3, samples);
    EXPECT_EQ(samples, curve.vertices().GetPoints());
    CPoint3d start;
    EXPECT_TRUE(curve.hasStartPoint(start));
    EXPECT_EQ(start, CPoint3d(0, 0, 0));
}

TEST(FourOrderCurve, PlanEvaluationFollowsTheVerticesOrTheChord) {
    CFourOrderCurve curve = kConcave;
    expectNear(curve.evalPoint(CPoint2d(5, 0)), CPoint3d(5, 0, -0.234375));
    // A plan point beside the curve falls back to its foot on the chord, so the height is the
    // chord's 0 and not the curve's -0.234375.
    expectNear(curve.evalPoint(CPoint2d(5, 1)), CPoint3d(5, 0, 0));
}

TEST(FourOrderCurve, TransformsRecomputeTheVertices) {
    CFourOrderCurve curve = kConcave;
    curve.translateBy(CVector3d(1, 2, 3));
    EXPECT_EQ(curve.start(), CPoint3d(1, 2, 3));
    expectNear(curve.vertices().GetPoints()[10], CPoint3d(6, 2, 3 - 0.234375));
    // Turned upside down, the ends swap heights but the curve still dips below its chord.
    curve.mirror(CPlane(CPoint3d(0, 0, 3), CVector3d::kZAxis));
    // Mirroring the vertices themselves would lift the middle to 3.234375. Recomputing them from
    // the mirrored ends keeps it at 2.765625.
    expectNear(curve.vertices().GetPoints()[10], CPoint3d(6, 2, 3 - 0.234375));
    curve.rotateBy(std::numbers::pi / 2, CVector3d::kZAxis, CPoint3d(1, 2, 3));
    // The chord from (1, 2, 3) to (11, 2, 3) turns a quarter about its start, so it now runs along
    // Y, with the middle at (1, 7).
    expectNear(curve.finish(), CPoint3d(1, 12, 3));
    expectNear(curve.vertices().GetPoints()[10], CPoint3d(1, 7, 3 - 0.234375));
}

TEST(FourOrderCurve, ACutPieceKeepsItsShapeThroughTransforms) {
    const std::vector<CPoint3d>& v = kConcave.vertices().GetPoints();
    CFourOrderCurve piece;
    ASSERT_TRUE(kConcave.cutByPoints(v[4], v[14], piece));
    EXPECT_DOUBLE_EQ(piece.angle(), 0.1);
    EXPECT_DOUBLE_EQ(piece.radius(), 100.0);
    EXPECT_TRUE(piece.isConcave());
    // The piece carries the vertices it was cut with. Radius and angle are copied from the whole
    // curve, and computing from them between the new ends would give a full profile instead of
    // this part of one.
    EXPECT_TRUE(piece.hasGivenVertices());
    EXPECT_EQ(piece.start(), v[4]);
    EXPECT_EQ(piece.finish(), v[14]);
    // Both cut vertices are included: 4 to 14 makes 11.
    ASSERT_EQ(piece.vertices().GetVertexCount(), 11u);
    piece.translateBy(CVector3d(0, 0, 10));
    for (std::size_t i = 0; i < 11; ++i) {
        expectNear(piece.vertices().GetPoints()[i], v[4 + i] + CVector3d(0, 0, 10));
    }
    CFourOrderCurve untouched;
    // The first point is not on the curve, so the cut fails and the output keeps its default
    // state: no vertices and a radius of -1.
    EXPECT_FALSE(kConcave.cutByPoints(CPoint3d(5, 5, 5), v[14], untouched));
    EXPECT_EQ(untouched.vertices().GetVertexCount(), 0u);
    EXPECT_DOUBLE_EQ(untouched.radius(), -1.0);
}

TEST(FourOrderCurve, DefaultCopiesAndAssignment) {
    const CFourOrderCurve empty;
    EXPECT_DOUBLE_EQ(empty.radius(), -1.0);
    EXPECT_DOUBLE_EQ(empty.length(), 0.0);
    EXPECT_TRUE(empty.isConcave());
    CFourOrderCurve assigned;
    assigned = kConcave;
    EXPECT_EQ(assigned.vertices().GetPoints(), kConcave.vertices().GetPoints());
    EXPECT_DOUBLE_EQ(assigned.angle(), 0.1);
    // The copy comes back as a base pointer that the caller owns.
    const std::unique_ptr<CEntity3d> copy(kConcave.copy());
    const auto* curve = dynamic_cast<CFourOrderCurve*>(copy.get());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->vertices().GetPoints(), kConcave.vertices().GetPoints());
    // Both queries throw for this kind instead of answering, so code handling mixed curves cannot
    // call them here without expecting an exception.
    EXPECT_EQ(thrownLogicError([&] { (void)kConcave.isKindOf(KeGe::kCurve3d); }), "Not implement");
    EXPECT_EQ(thrownLogicError([&] { (void)kConcave.isEqualTo(*curve); }), "Not implement");
}

}  // namespace
}  // namespace kest::geometry
