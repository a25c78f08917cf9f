/*
 * Checks curves laid through fit points, and stored splines built from them, at three levels. The
 * interpolation is first run on bare SplineFields and its result evaluated against the points and
 * tangents it was given. AcDbSpline is then tested for refusing bad fit data without losing what
 * it holds, and for its intersections with a line, with and without extension. Last, a drawing
 * with two splines is saved to DXF, and a Python script judges the file by its exit code. The
 * suites share the Points helper, and the intersection suites share one arch-shaped curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/entities/Spline.h"
#include "platform/db/entities/imp/SplineFit.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

// Lets a fit point list be written inline as a braced list, since the spline calls take an
// AcGePoint3dArray.
AcGePoint3dArray Points(std::initializer_list<AcGePoint3d> points) {
    AcGePoint3dArray array;
    for (const AcGePoint3d& point : points) array.append(point);
    return array;
}

struct FitCase {
    std::vector<AcGePoint3d> fit;
    // A zero vector here or in endTangent means that no tangent is given, and the test then
    // expects the direction of the end chord.
    AcGeVector3d startTangent;
    AcGeVector3d endTangent;
    int degree;
};

class SplineThroughFitPoints : public testing::TestWithParam<FitCase> {};

// The curve passes through each fit point at its chord-length parameter and leaves and
// arrives along the tangents (along the end chords where they are zero).
TEST_P(SplineThroughFitPoints, PassesThroughThemAlongTheTangents) {
    const FitCase& c = GetParam();
    // Only the inputs are filled in; InterpolateFitPoints has to add the control points and knots
    // to the same fields.
    platform::db::SplineFields fields;
    fields.fitPoints = c.fit;
    fields.startTangent = c.startTangent;
    fields.endTangent = c.endTangent;
    fields.degree = static_cast<Adesk::Int16>(c.degree);
    // An assertion, because evaluating fields without control points and knots below would mean
    // nothing.
    ASSERT_TRUE(platform::db::InterpolateFitPoints(fields));
    // The two end tangents are two conditions on top of one per fit point, hence two more control
    // points. Five points of degree 5 give 7 control points and 7 + 5 + 1 = 13 knots.
    EXPECT_EQ(fields.controlPoints.size(), c.fit.size() + 2);
    EXPECT_EQ(fields.knots.size(), fields.controlPoints.size() + c.degree + 1);
    // The parameter of a fit point is the chord length up to it over the whole chord length, so it
    // runs from 0 to 1. For (0,0), (5,2), (10,0) both chords are equal and the middle point sits
    // at 0.5.
    double total = 0.0;
    for (size_t i = 1; i < c.fit.size(); ++i) total += c.fit[i].distanceTo(c.fit[i - 1]);
    double along = 0.0;
    for (size_t i = 0; i < c.fit.size(); ++i) {
        if (i > 0) along += c.fit[i].distanceTo(c.fit[i - 1]);
        EXPECT_LT(platform::db::EvaluateSpline(fields, along / total).distanceTo(c.fit[i]), 1e-9)
            << "fit point " << i;
    }
    const size_t last = c.fit.size() - 1;
    const AcGeVector3d start = c.startTangent.isZeroLength() ? c.fit[1] - c.fit[0] : c.startTangent;
    const AcGeVector3d end =
        c.endTangent.isZeroLength() ? c.fit[last] - c.fit[last - 1] : c.endTangent;
    // The tangent is taken from a tiny step in from the end of the parameter range. Both vectors
    // are made unit length, so a dot product near 1 shows the same direction and sense; the length
    // of the given tangent is not compared.
    const AcGeVector3d leaving = platform::db::EvaluateSpline(fields, 1e-7) - c.fit[0];
    const AcGeVector3d arriving = c.fit[last] - platform::db::EvaluateSpline(fields, 1 - 1e-7);
    EXPECT_NEAR(leaving.normal().dotProduct(start.normal()), 1.0, 1e-6);
    EXPECT_NEAR(arriving.normal().dotProduct(end.normal()), 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplineThroughFitPoints,
    testing::Values(
        FitCase{{{0, 0, 0}, {10, 0, 0}}, {0, 1, 0}, {0, -1, 0}, 3},
        FitCase{{{0, 0, 0}, {5, 2, 0}, {10, 0, 0}}, {1, 0, 0}, {1, 0, 0}, 3},
        FitCase{{{0, 0, 0}, {3, 4, 1}, {6, 0, 2}, {9, -4, 1}, {12, 0, 0}}, {1, 1, 0}, {0, 0, 0}, 3},
        FitCase{{{0, 0, 0}, {1, 3, 0}, {4, 3, 0}, {5, 0, 0}}, {}, {}, 2},
        FitCase{
            {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {6, 1, 0}, {8, 0, 0}}, {0, 1, 0}, {0, -1, 0}, 5}));

// Each refused call must leave the three original fit points in place, so a single spline serves
// for the whole list and is checked again after every call.
TEST(SplineFitData, RefusesWhatNoCurveCanBeLaidThroughAndKeepsTheOldOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    AcDbSpline spline(Points({{0, 0, 0}, {5, 2, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis,
                      AcGeVector3d::kXAxis);
    ASSERT_EQ(spline.numFitPoints(), 3);
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    struct Refusal {
        AcGePoint3dArray fit;
        int degree;
        double tolerance;
        AcGeVector3d start;
    };
    // In order: a single point, two points at one place, degree 0, degree 26, a negative
    // tolerance, and a NaN in a point and in a tangent. A NaN compares false with any number, so a
    // plain range comparison would not catch it.
    const Refusal refusals[] = {
        {Points({{1, 1, 1}}), 3, 0.0, x},
        {Points({{1, 1, 1}, {1, 1, 1}}), 3, 0.0, x},
        {Points({{0, 0, 0}, {1, 0, 0}}), 0, 0.0, x},
        {Points({{0, 0, 0}, {1, 0, 0}}), 26, 0.0, x},
        {Points({{0, 0, 0}, {1, 0, 0}}), 3, -1.0, x},
        {Points({{0, 0, 0}, {1, nan, 0}}), 3, 0.0, x},
        {Points({{0, 0, 0}, {1, 0, 0}}), 3, 0.0, AcGeVector3d(nan, 0, 0)},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(
            spline.setFitData(refusal.fit, refusal.degree, refusal.tolerance, refusal.start, x),
            Acad::eInvalidInput);
        EXPECT_EQ(spline.numFitPoints(), 3);
    }
    AcGePoint3d point;
    // Valid indices are 0 to 2, so 3 is one past the last.
    EXPECT_EQ(spline.setFitPointAt(3, {1, 1, 1}), Acad::eInvalidIndex);
    EXPECT_EQ(spline.setFitPointAt(-1, {1, 1, 1}), Acad::eInvalidIndex);
    EXPECT_EQ(spline.setFitPointAt(1, {nan, 1, 1}), Acad::eInvalidInput);
    // Two points in a row at one place give no parameter between them.
    EXPECT_EQ(spline.setFitPointAt(1, {0, 0, 0}), Acad::eInvalidInput);
    // After four refused changes the middle point must still have its first value, which a count
    // of points alone would not show.
    ASSERT_EQ(spline.getFitPointAt(1, point), Acad::eOk);
    EXPECT_EQ(point, AcGePoint3d(5, 2, 0));
}

// (0,0) up to (5,2) and down to (10,0), leaving and arriving along x.
class SplineMeets : public testing::Test {
protected:
    AcDbSpline spline{Points({{0, 0, 0}, {5, 2, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis,
                      AcGeVector3d::kXAxis};
};

// The line lies at y = 1 and the curve climbs from 0 to 2 and back, so it is crossed once on the
// way up and once on the way down. The line starts and ends beyond the curve, at x = -1 and 11,
// yet both hits must lie strictly between 0 and 10.
TEST_F(SplineMeets, ALineAtThePointsOfTheCurveOnly) {
    const AcDbLine across(AcGePoint3d(-1, 1, 0), AcGePoint3d(11, 1, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(spline.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    // The count is asserted first because both points are indexed below.
    ASSERT_EQ(points.length(), 2);
    for (const AcGePoint3d& point : points) {
        EXPECT_NEAR(point.y, 1.0, 1e-9);
        EXPECT_GT(point.x, 0.0);
        EXPECT_LT(point.x, 10.0);
    }
    // The curve is symmetric about x = 5.
    EXPECT_NEAR(points[0].x + points[1].x, 10.0, 1e-4);
}

struct ExtensionCase {
    AcDb::Intersect mode;
    int count;
};

// The parameter comes in through WithParamInterface because SplineMeets is already a
// testing::Test; TestWithParam would add a second Test base.
class SplineExtension : public SplineMeets, public testing::WithParamInterface<ExtensionCase> {};

// A short vertical line beyond the spline's end and below its apex: the spline runs on past
// its end along the end tangent only, the line on along itself.
TEST_P(SplineExtension, RunsOnTheExtendedSidesOnly) {
    // Past (10,0) the spline runs along y = 0 and reaches x = 12 below the line's lower end at y =
    // 1. Extending the line alone brings it down to y = 0, but the spline stops at x = 10. With
    // both extended they meet at (12,0).
    const AcDbLine beyond(AcGePoint3d(12, 1, 0), AcGePoint3d(12, 3, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(spline.intersectWith(&beyond, GetParam().mode, points), Acad::eOk);
    ASSERT_EQ(points.length(), GetParam().count);
    if (GetParam().count == 1) {
        EXPECT_EQ(points[0], AcGePoint3d(12, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SplineExtension,
                         testing::Values(ExtensionCase{AcDb::kOnBothOperands, 0},
                                         ExtensionCase{AcDb::kExtendThis, 0},
                                         ExtensionCase{AcDb::kExtendArg, 0},
                                         ExtensionCase{AcDb::kExtendBoth, 1}));

class SplineDrawing : public dbtest::DrawingTest {};

TEST_F(SplineDrawing, TheOtherProgramFindsTheCurveThroughTheFitPoints) {
    auto* laid = new AcDbSpline(Points({{0, 0, 0}, {3, 4, 1}, {6, 0, 2}, {9, -4, 1}}),
                                AcGeVector3d(1, 1, 0), AcGeVector3d(0, -1, 0));
    const AcDbObjectId id = add(laid);
    {
        // The inner scope closes the spline again before the drawing is saved.
        AcDbObjectPointer<AcDbSpline> moved(id, AcDb::kForWrite);
        // Moving a point after the spline is built means the saved curve has to follow the changed
        // fit points, not those given to the constructor.
        ASSERT_EQ(moved->setFitPointAt(2, AcGePoint3d(6, 1, 3)), Acad::eOk);
    }
    // The smallest case: two points and zero tangents, so the end directions come from the chord.
    add(new AcDbSpline(Points({{20, 0, 0}, {25, 5, 0}}), AcGeVector3d(), AcGeVector3d(), 3));
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "splines.dxf").c_str()), Acad::eOk);
    const dbtest::ProgramResult result =
        dbtest::RunScript("spline_oracle.py", {(folder / "splines.dxf").string()});
    // The script's exit code is the verdict; its output is printed only when the check fails.
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
}

}  // namespace
