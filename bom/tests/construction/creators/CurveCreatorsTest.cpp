/*
 * Runs the curve creators one at a time on small pieces of markup and checks the entity in memory,
 * or the code, status and text left in context when none is made. Most shapes and failures are
 * tables of rows fed to parameterized fixtures built on CreatorRun, which supplies the values w =
 * 40 and h = 7,5. The remaining tests cover graphic settings, circles through three points,
 * ellipses and polylines, and one calls the arc step SetArc directly. Lengths and coordinates are
 * compared in drawing units, angles in radians although the markup gives degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "bom/construction/creators/CreatorBase.h"
#include "bom/tests/construction/creators/CreatorRun.h"
#include "options/records/DeviceOpt.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"

namespace {

constexpr double kPi = std::numbers::pi;

using CurveCreators = CreatorRun;

// Test names may hold only letters, digits and underscores, which markup does not fit, so a row is
// named by its index. Inserting a row in the middle renames the ones after it.
template <class Case>
std::string RowName(const testing::TestParamInfo<Case>& info) {
    return "Row" + std::to_string(info.index);
}

// Lookup is by the exact string: the short ellipseAE is not another name for ellipseAEArc, and
// Line with a capital does not find line.
TEST(CurveCreatorNames, EveryCurveIsRegisteredUnderItsExactName) {
    for (const wchar_t* name :
         {L"pline", L"line", L"arc3p", L"arcSCE", L"arcSCA", L"arcSCL", L"arcSEA", L"arcSED",
          L"arcSER", L"arcCSA", L"arcCSE", L"arcCSL", L"circleCR", L"circleCD", L"circle2p",
          L"circle3p", L"ellipseC", L"ellipseAEArc"}) {
        EXPECT_EQ(ConstructCreators().count(name), 1u) << name;
    }
    EXPECT_EQ(ConstructCreators().count(L"ellipseAE"), 0u);
    EXPECT_EQ(ConstructCreators().count(L"Line"), 0u);
}

// The start's x is 40 / 2 = 20 and its y is the bare name h, whose value 7,5 has a decimal comma
// and is read as 7.5. Coordinates left out count as 0. A run without failure leaves the code at 1.
TEST_F(CurveCreators, APointReadsExpressionsAndBareNames) {
    const auto entity = create(L"line", L"<start x=\"[w]/2\" y=\"h\"/><end x=\"1\" z=\"2.5\"/>");
    // The cast pointer only looks into the entity, which stays owned by the unique_ptr and must
    // outlive it.
    const auto* line = AcDbLine::cast(entity.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(20, 7.5, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(1, 0, 2.5));
    EXPECT_EQ(context.GetCode(), 1);
}

struct MissingTag {
    const wchar_t* type;
    const wchar_t* children;
    const wchar_t* text;
};

// CreatorRun is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CurveMissingTags : public CreatorRun, public testing::WithParamInterface<MissingTag> {};

// Children are found forward only, so one standing before an earlier one is missing.
TEST_P(CurveMissingTags, FailWithTheMissingChildNamed) {
    EXPECT_EQ(create(GetParam().type, GetParam().children), nullptr);
    EXPECT_EQ(context.GetCode(), 2);
    EXPECT_EQ(context.text, CString(GetParam().text));
}

// In the first row the search for center passes over end, so end is no longer ahead and is the one
// named, although the markup has it. An empty vertexes list is reported as point alone, without
// vertexes before it.
INSTANTIATE_TEST_SUITE_P(
    Rows, CurveMissingTags,
    testing::Values(
        MissingTag{L"arcSCE", L"<start x=\"1\"/><end/><center/>", L"end/Тэг не найден"},
        MissingTag{L"arcCSE", L"<center/><start x=\"1\"/>", L"end/Тэг не найден"},
        MissingTag{L"arcSCA", L"<start x=\"1\"/><center/>", L"angle/Тэг не найден"},
        MissingTag{L"line", L"<end/>", L"start/Тэг не найден"},
        MissingTag{L"circleCD", L"<center/><radius r=\"1\"/>", L"diameter/Тэг не найден"},
        MissingTag{L"ellipseC", L"<center/><length l=\"1\"/>", L"end-axis/Тэг не найден"},
        MissingTag{L"pline", L"<point x=\"1\"/>", L"vertexes/Тэг не найден"},
        MissingTag{L"pline", L"<vertexes/>", L"point/Тэг не найден"}),
    RowName<CurveMissingTags::ParamType>);

// The angles are in radians and the arc runs counter-clockwise from startAngle to endAngle. An end
// below the start means it passes through zero: kPi to 0 is the lower half of the circle, 0 to kPi
// the upper one.
struct ArcCase {
    const wchar_t* type;
    const wchar_t* children;
    AcGePoint3d center;
    double radius;
    double startAngle;
    double endAngle;
};

class ArcShapes : public CreatorRun, public testing::WithParamInterface<ArcCase> {};

// Angles are compared as plain numbers, so one that comes out as a full turn does not match an
// expected 0.
TEST_P(ArcShapes, GiveTheirCentreRadiusAndAngles) {
    const auto entity = create(GetParam().type, GetParam().children);
    const auto* arc = AcDbArc::cast(entity.get());
    ASSERT_NE(arc, nullptr) << context.text.GetString();
    EXPECT_TRUE(arc->center().isEqualTo(GetParam().center));
    EXPECT_NEAR(arc->radius(), GetParam().radius, 1e-9);
    EXPECT_NEAR(arc->startAngle(), GetParam().startAngle, 1e-9);
    EXPECT_NEAR(arc->endAngle(), GetParam().endAngle, 1e-9);
}

// The length of arcSCL and arcCSL is the chord, not the length along the arc: [w]/4 = 10 on radius
// 10 gives 2·asin(10 / 20) = kPi / 3, and 10·√2 gives kPi / 2. In arcSER a chord of 10 with radius
// 5 is a diameter, so the centre is its middle, (5, 0). With the tangent upwards arcSED goes over
// the top, so the counter-clockwise arc begins at the markup's end point and finishes at its
// start.
INSTANTIATE_TEST_SUITE_P(
    Rows, ArcShapes,
    testing::Values(
        ArcCase{
            L"arcSCA", L"<start x=\"10\"/><center/><angle a=\"90\"/>", {0, 0, 0}, 10, 0, kPi / 2},
        ArcCase{
            L"arcCSA", L"<center/><start y=\"10\"/><angle a=\"90\"/>", {0, 0, 0}, 10, kPi / 2, kPi},
        ArcCase{L"arcSER", L"<start/><end x=\"10\"/><radius r=\"5\"/>", {5, 0, 0}, 5, kPi, 0},
        ArcCase{L"arcSEA", L"<start/><end x=\"10\"/><angle a=\"180\"/>", {5, 0, 0}, 5, kPi, 0},
        ArcCase{L"arcSEA",
                L"<start x=\"10\"/><end y=\"10\"/><angle a=\"90\"/>",
                {0, 0, 0},
                10,
                0,
                kPi / 2},
        ArcCase{L"arcSCE", L"<start x=\"10\"/><center/><end x=\"-10\"/>", {0, 0, 0}, 10, 0, kPi},
        ArcCase{L"arcCSE",
                L"<center x=\"1\" y=\"1\"/><start x=\"1\" y=\"3\"/><end x=\"3\" y=\"1\"/>",
                {1, 1, 0},
                2,
                kPi / 2,
                0},
        ArcCase{L"arcSCL",
                L"<start x=\"10\"/><center/><length l=\"[w]/4\"/>",
                {0, 0, 0},
                10,
                0,
                kPi / 3},
        ArcCase{L"arcCSL",
                L"<center/><start x=\"10\"/><length l=\"14.142135623730951\"/>",
                {0, 0, 0},
                10,
                0,
                kPi / 2},
        // Tangent upwards at the start: the arc turns counter-clockwise about (5, 0).
        ArcCase{L"arcSED", L"<start/><end x=\"10\"/><tangent-dir y=\"1\"/>", {5, 0, 0}, 5, 0, kPi},
        ArcCase{L"arcSED", L"<start/><end x=\"10\"/><tangent-dir y=\"-1\"/>", {5, 0, 0}, 5, kPi, 0},
        // Through the top, counter-clockwise from the first point, and through the bottom.
        ArcCase{L"arc3p",
                L"<first-point x=\"10\"/><second-point y=\"10\"/><third-point x=\"-10\"/>",
                {0, 0, 0},
                10,
                0,
                kPi},
        ArcCase{L"arc3p",
                L"<first-point x=\"10\"/><second-point y=\"-10\"/><third-point x=\"-10\"/>",
                {0, 0, 0},
                10,
                kPi,
                0},
        // Both ends counter-clockwise of the middle point: the arc still passes through it.
        ArcCase{L"arc3p",
                L"<first-point x=\"0\" y=\"10\"/><second-point x=\"10\"/>"
                L"<third-point x=\"-10\"/>",
                {0, 0, 0},
                10,
                kPi,
                kPi / 2}),
    RowName<ArcShapes::ParamType>);

struct DegenerateArc {
    const wchar_t* type;
    const wchar_t* children;
};

class DegenerateArcs : public CreatorRun, public testing::WithParamInterface<DegenerateArc> {};

// The values such input gives are not numbers; they are refused, not handed to the arc.
TEST_P(DegenerateArcs, AreRefusedAsInvalidInput) {
    EXPECT_EQ(create(GetParam().type, GetParam().children), nullptr);
    EXPECT_EQ(context.GetCode(), 128);
    EXPECT_EQ(context.status, Acad::eInvalidInput);
    EXPECT_EQ(context.text, CString(L"Ошибка сгенерированная методом AutoCad"));
}

// A chord of 30 or 20.5 does not fit in a circle of diameter 20, since the sine of the half angle
// would be 1.5 or 1.025. A radius of 2 cannot span points 10 apart, as half the distance is 5. An
// angle of 0 or of a full turn leads back to the start and never joins two different points.
INSTANTIATE_TEST_SUITE_P(
    Rows, DegenerateArcs,
    testing::Values(DegenerateArc{L"arcSCL", L"<start x=\"10\"/><center/><length l=\"30\"/>"},
                    DegenerateArc{L"arcCSL", L"<center/><start x=\"10\"/><length l=\"20.5\"/>"},
                    DegenerateArc{L"arcSER", L"<start/><end x=\"10\"/><radius r=\"2\"/>"},
                    DegenerateArc{L"arcSEA", L"<start/><end x=\"10\"/><angle a=\"0\"/>"},
                    DegenerateArc{L"arcSEA", L"<start/><end x=\"10\"/><angle a=\"360\"/>"}),
    RowName<DegenerateArcs::ParamType>);

TEST_F(CurveCreators, PointsOnOneLineGiveACodeOfTheirOwn) {
    for (const wchar_t* type : {L"arc3p", L"circle3p"}) {
        // A fresh context for the second type, so that its code and text cannot be left over from
        // the first.
        context = CInstructionContext();
        EXPECT_EQ(create(type,
                         L"<first-point/><second-point x=\"1\" y=\"1\"/>"
                         L"<third-point x=\"3\" y=\"3\"/>"),
                  nullptr);
        EXPECT_EQ(context.GetCode(), construct_error::kCollinearPoints) << type;
        EXPECT_EQ(context.text, CString(L"Точки лежат на одной прямой"));
    }
}

// A creator that makes nothing itself; it gives the test an object on which to call the inherited
// SetArc with chosen numbers and no markup.
class ArcCreatorStep : public CCreateXXX {
public:
    bool Create(CMarkup&, std::unique_ptr<AcDbEntity>&, const CEntOptItem*,
                CInstructionContext&) override {
        return false;
    }
};

// A radius of 0 means that none was given: the arc keeps its 7, while the centre and both angles
// are replaced.
TEST_F(CurveCreators, AZeroRadiusKeepsTheArcsOwnAndStillSetsTheAngles) {
    ArcCreatorStep step;
    AcDbArc arc(AcGePoint3d(0, 0, 0), 7, 0, 1);
    double radius = 0.0;
    double start = 0.5;
    double end = 2.0;
    ASSERT_TRUE(
        step.SetArc(context, &arc, AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, radius, start, end));
    EXPECT_EQ(arc.center(), AcGePoint3d(1, 2, 0));
    EXPECT_DOUBLE_EQ(arc.radius(), 7);
    EXPECT_DOUBLE_EQ(arc.startAngle(), 0.5);
    EXPECT_DOUBLE_EQ(arc.endAngle(), 2.0);
}

// The circle's own children are complete, yet a fault in the opt costs the whole entity, and the
// code differs from the one for a missing tag.
TEST_F(CurveCreators, AnOptWithAnEmptyLayerIsAReadFault) {
    EXPECT_EQ(create(L"circleCR", L"<center/><radius r=\"1\"/><opt><layer name=\"\"/></opt>"),
              nullptr);
    EXPECT_EQ(context.GetCode(), 0x1000);
    EXPECT_EQ(context.text, CString(L"Ошибка чтения графических настроек"));
}

// An empty opt changes nothing, so the layer of the settings applies. A layer named in the opt
// wins over the settings passed with the same call, and the colour is taken along with it.
TEST_F(CurveCreators, TheSettingsLayerStandsUnlessTheOptNamesOne) {
    CDeviceOpt settings;
    settings.layer = L"0";
    const auto plain = create(L"circleCR", L"<center/><radius r=\"1\"/><opt/>", &settings);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(CString(plain->layer().kwszPtr()), CString(L"0"));
    const auto named =
        create(L"circleCR",
               L"<center/><radius r=\"1\"/><opt><layer name=\"ОСИ\"/><line-color c=\"3\"/></opt>",
               &settings);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(CString(named->layer().kwszPtr()), CString(L"ОСИ"));
    EXPECT_EQ(named->colorIndex(), 3);
}

// The angle at the third point is a right one, so the line between the first two is a diameter:
// its middle is (5, 5) and the radius is √50. The points run clockwise seen from above, which
// turns the plane's normal to -Z.
TEST_F(CurveCreators, ACircleThroughThreePointsTakesThePlaneNormalUnlessGivenOne) {
    const CString points = L"<first-point y=\"10\"/><second-point x=\"10\"/><third-point/>";
    const auto plane = create(L"circle3p", points);
    const auto* circle = AcDbCircle::cast(plane.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->center().isEqualTo(AcGePoint3d(5, 5, 0)));
    EXPECT_NEAR(circle->radius(), std::sqrt(50.0), 1e-9);
    EXPECT_EQ(circle->normal(), AcGeVector3d(0, 0, -1));
    // The normal stands before the points because children are found forward only.
    const auto given = create(L"circle3p", L"<normal z=\"1\"/>" + points);
    ASSERT_NE(AcDbCircle::cast(given.get()), nullptr);
    EXPECT_EQ(AcDbCircle::cast(given.get())->normal(), AcGeVector3d::kZAxis);
}

// The points form an equilateral triangle with sides of √2. The centre is their mean, (1/3, 1/3,
// 1/3), and the radius is √2 / √3 = √6 / 3.
TEST_F(CurveCreators, ACircleThroughThreePointsInATiltedPlane) {
    const auto entity =
        create(L"circle3p", L"<first-point x=\"1\"/><second-point y=\"1\"/><third-point z=\"1\"/>");
    const auto* circle = AcDbCircle::cast(entity.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->center().isEqualTo(AcGePoint3d(1, 1, 1) / 3));
    EXPECT_NEAR(circle->radius(), std::sqrt(6.0) / 3, 1e-9);
    EXPECT_TRUE(circle->normal().isEqualTo(AcGeVector3d(1, 1, 1).normal()));
}

// The two points are the ends of the major axis, so the centre is halfway and the axis vector runs
// from it to the first point. The length is the minor radius, not the full minor axis: 4 / 10 =
// 0.4.
TEST_F(CurveCreators, AnEllipseWithoutAnglesIsClosed) {
    const auto entity = create(
        L"ellipseAEArc", L"<first-point x=\"10\"/><second-point x=\"-10\"/><length l=\"4\"/>");
    const auto* ellipse = AcDbEllipse::cast(entity.get());
    ASSERT_NE(ellipse, nullptr);
    EXPECT_TRUE(ellipse->isClosed());
    EXPECT_EQ(ellipse->center(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(ellipse->majorAxis(), AcGeVector3d(10, 0, 0));
    EXPECT_DOUBLE_EQ(ellipse->radiusRatio(), 0.4);
}

// Ellipse parameters equal the angles from the major axis only at quarter turns; between them the
// two differ unless the ratio is 1. At 90 and 180 degrees the expected values hold for the ratio
// of 0.4 here.
TEST_F(CurveCreators, AnEllipseArcRunsBetweenItsAngles) {
    const auto entity = create(L"ellipseAEArc",
                               L"<first-point x=\"10\"/><second-point x=\"-10\"/><length l=\"4\"/>"
                               L"<start-angle a=\"90\"/><end-angle a=\"180\"/>");
    const auto* ellipse = AcDbEllipse::cast(entity.get());
    ASSERT_NE(ellipse, nullptr);
    EXPECT_FALSE(ellipse->isClosed());
    double start = 0;
    double end = 0;
    ellipse->getStartParam(start);
    ellipse->getEndParam(end);
    EXPECT_DOUBLE_EQ(start, kPi / 2);
    EXPECT_DOUBLE_EQ(end, kPi);
}

// A minor radius beyond the major one is no ellipse.
TEST_F(CurveCreators, AnEllipseWiderThanLongIsRefused) {
    // The major radius is 2 and the minor 3, a ratio of 1.5.
    EXPECT_EQ(create(L"ellipseC", L"<center/><end-axis x=\"2\"/><length l=\"3\"/>"), nullptr);
    EXPECT_EQ(context.GetCode(), 128);
    EXPECT_EQ(context.status, Acad::eInvalidInput);
}

// The last vertex takes its y from h = 7.5. The level becomes the elevation and the height the
// thickness.
TEST_F(CurveCreators, APolylineTakesItsVerticesAndOptions) {
    const auto entity =
        create(L"pline",
               L"<vertexes><point x=\"0\" y=\"0\" bulge=\"1\" swidth=\"0.5\" ewidth=\"[w]/80\"/>"
               L"<point x=\"10\" y=\"0\"/><point x=\"10\" y=\"h\"/></vertexes>"
               L"<is-closed/><level l=\"3\"/><height h=\"2\"/>");
    const auto* polyline = AcDbPolyline::cast(entity.get());
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->numVerts(), 3u);
    AcGePoint2d last;
    polyline->getPointAt(2, last);
    EXPECT_EQ(last, AcGePoint2d(10, 7.5));
    // Starts at a value other than the expected one, so a read that fills nothing in fails the
    // check below.
    double bulge = 0;
    polyline->getBulgeAt(0, bulge);
    EXPECT_DOUBLE_EQ(bulge, 1);
    EXPECT_TRUE(polyline->isClosed());
    EXPECT_DOUBLE_EQ(polyline->elevation(), 3);
    EXPECT_DOUBLE_EQ(polyline->thickness(), 2);
}

}  // namespace
