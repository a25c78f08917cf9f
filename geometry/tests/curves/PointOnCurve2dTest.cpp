// Points as 2D entities and points given by a curve and a parameter.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/PointEnt2d.h"
#include "geometry/curves/Ray2d.h"
#include "geometry/tests/ThrownText.h"

namespace kest::geometry {
namespace {

using test::thrownText;

// A point entity of a class outside the library that does not say where its point is.
class Bare : public CPointEnt2d {};

TEST(PointOnCurve2d, DefaultLiesOnTheXAxis) {
    CPointOnCurve2d point;
    // The point holds the address of its curve rather than a copy, so a curve has to outlive the
    // points set on it.
    EXPECT_EQ(point.curve(), &CLine2d::kXAxis);
    EXPECT_EQ(point.point(), CPoint2d(0, 0));
    point.setParameter(3);
    EXPECT_EQ(point.point(), CPoint2d(3, 0));
    EXPECT_EQ(static_cast<CPoint2d>(point), CPoint2d(3, 0));
    EXPECT_EQ(point.type(), KeGe::kPointOnCurve2d);
    EXPECT_TRUE(point.isKindOf(KeGe::kPointEnt2d));
    EXPECT_TRUE(point.isKindOf(KeGe::kEntity2d));
    EXPECT_FALSE(point.isKindOf(KeGe::kCurve2d));
}

TEST(PointOnCurve2d, ParameterFormsStoreBeforeEvaluating) {
    const CLine2d line(CPoint2d(1, 1), CVector2d(2, 0));
    const CLineSegment2d segment(CPoint2d(0, 0), CPoint2d(0, 10));
    CPointOnCurve2d point(line);
    // Evaluating at a parameter also stores it: (1, 1) + 2 * (2, 0) = (5, 1), and parameter() then
    // returns 2.
    EXPECT_EQ(point.point(2), CPoint2d(5, 1));
    EXPECT_EQ(point.parameter(), 2.0);
    // This form replaces both the curve and the parameter.
    EXPECT_EQ(point.point(segment, 0.5), CPoint2d(0, 5));
    EXPECT_EQ(point.curve(), &segment);
    EXPECT_EQ(CPointOnCurve2d(segment, 0.25).point(), CPoint2d(0, 2.5));
}

TEST(PointOnCurve2d, MovingThePointRederivesItsParameter) {
    const CLine2d line(CPoint2d(0, 0), CVector2d(2, 0));
    CPointOnCurve2d point(line, 1);
    EXPECT_EQ(point.point(), CPoint2d(2, 0));
    // The curve does not move. The position goes to (2, 5), off the line, and its parameter is
    // taken afresh: distance sqrt(4 + 25) from the line's point over the vector length 2, here
    // negative. The point then lies at that parameter, not at (2, 5).
    point.translateBy(CVector2d(0, 5));
    EXPECT_DOUBLE_EQ(point.parameter(), -std::sqrt(29.0) / 2);
    EXPECT_NEAR(point.point().x, -std::sqrt(29.0), 1e-12);
    const CLineSegment2d segment(CPoint2d(0, 0), CPoint2d(10, 0));
    CPointOnCurve2d onSegment(segment, 0.5);
    // The midpoint (5, 0) scales to (10, 0), the segment's end, so the parameter is 1. Mirroring
    // in x = 5 then takes it to the start.
    onSegment.scaleBy(2);
    EXPECT_DOUBLE_EQ(onSegment.parameter(), 1.0);
    onSegment.mirror(CLine2d(CPoint2d(5, 0), CVector2d(0, 1)));
    EXPECT_DOUBLE_EQ(onSegment.parameter(), 0.0);
}

TEST(PointOnCurve2d, EqualityAndPointTest) {
    const CLine2d first(CPoint2d(0, 0), CVector2d(1, 0));
    const CLine2d second(CPoint2d(4, -4), CVector2d(0, 1));
    const CPointOnCurve2d a(first, 4);
    const CPointOnCurve2d b(second, 4);
    // Equality compares positions: both points are at (4, 0), on different curves.
    EXPECT_TRUE(a.isEqualTo(b));
    EXPECT_FALSE(a.isEqualTo(CPointOnCurve2d(second, 5)));
    CTol tol;
    tol.setEqualPoint(0.5);
    // The limit itself counts as on the point: exactly 0.5 passes, slightly more fails.
    EXPECT_TRUE(a.isOn(CPoint2d(4, 0.5), tol));
    EXPECT_FALSE(a.isOn(CPoint2d(4, 0.5000001), tol));
}

TEST(PointOnCurve2d, CopySharesTheCurveAssignmentKeepsItsOwn) {
    CLine2d line(CPoint2d(0, 0), CVector2d(1, 0));
    const CPointOnCurve2d point(line, 2);
    const CPointOnCurve2d copy(point);
    // Changing the line moves both points, since the copy constructor shares the curve's address.
    line.set(CPoint2d(0, 1), CVector2d(1, 0));
    EXPECT_EQ(point.point(), CPoint2d(2, 1));
    EXPECT_EQ(copy.point(), CPoint2d(2, 1));
    const CLine2d other(CPoint2d(5, 5), CVector2d(0, 1));
    CPointOnCurve2d assigned(other, 1);
    // Assignment changes neither the curve nor the parameter of the target.
    assigned = point;
    EXPECT_EQ(assigned.curve(), &other);
    EXPECT_EQ(assigned.parameter(), 1.0);
    const std::unique_ptr<CEntity2d> made(point.copy());
    const auto* fresh = dynamic_cast<CPointOnCurve2d*>(made.get());
    ASSERT_NE(fresh, nullptr);
    // copy() differs from the copy constructor: it returns a default point on the X axis.
    EXPECT_EQ(fresh->curve(), &CLine2d::kXAxis);
}

TEST(PointOnCurve2d, LibraryCurvesReportNoDerivatives) {
    const CLine2d line(CPoint2d(0, 0), CVector2d(2, 0));
    CPointOnCurve2d point(line, 1);
    EXPECT_EQ(point.deriv(1), CVector2d(0, 0));
    EXPECT_TRUE(point.isSingular());
    double curvature = 7;
    // With a zero first derivative there is no curvature, and the output keeps its old value.
    EXPECT_FALSE(point.curvature(curvature));
    EXPECT_EQ(curvature, 7.0);
    // The second argument is a parameter, and it is stored as in point().
    EXPECT_EQ(point.deriv(1, 3.0), CVector2d(0, 0));
    EXPECT_EQ(point.parameter(), 3.0);
}

TEST(PointOnCurve2d, RefusalsPassThrough) {
    const CRay2d ray;
    const CPointOnCurve2d onRay(ray, 1);
    // Setting a point on a ray is allowed; the exception comes from the ray when the position is
    // asked for.
    EXPECT_EQ(thrownText([&] { onRay.point(); }), "NOt implement");
    const Bare bare;
    EXPECT_EQ(thrownText([&] { bare.point2d(); }), "abstract method");
    EXPECT_EQ(bare.type(), KeGe::kPointEnt2d);
}

}  // namespace
}  // namespace kest::geometry
