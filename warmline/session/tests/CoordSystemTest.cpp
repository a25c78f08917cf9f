/*
 * Checks the plan's coordinate system: its defaults from the options, the note and coordinate
 * texts, and the conversion between drawing points and site coordinates. DrawingToCoord takes a
 * point in the current UCS, while CoordToDrawing gives a world point and takes the rotation as an
 * argument, so the two undo each other directly only where UCS and world agree. Simple cases are
 * compared with values worked out by hand. Seeded random points go to a Python script as JSON, and
 * its answers are compared with both conversions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/testing/DbTestSupport.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/common/PointTransforms.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

constexpr const wchar_t* kPlan = L"plan-opt";

// An option of the plan with a value of the test's.
template <class T>
struct PlanOption : wltest::ScopedOption<T> {
    PlanOption(const wchar_t* key, T value) : wltest::ScopedOption<T>(kPlan, key, value) {}
};

using CoordSystem = dbtest::DrawingTest;

TEST_F(CoordSystem, TakesItsDefaultsFromThePlanOptionsAsTheyStand) {
    // The options are read on construction, so this object must be made before the changed options
    // below and the next one after them.
    const wl::CCoordSystem defaults;
    EXPECT_EQ(defaults.GetOrigin(), AcGePoint2d(0, 0));
    EXPECT_EQ(defaults.GetNumberStartX(), 0);
    EXPECT_EQ(defaults.GetNumberStartY(), 0);
    EXPECT_EQ(defaults.GetPrefixX(), CString(L"Б"));
    EXPECT_EQ(defaults.GetPrefixY(), CString(L"А"));
    EXPECT_EQ(defaults.GetWidth(), 200.0);
    EXPECT_EQ(defaults.GetHeight(), 200.0);
    EXPECT_EQ(defaults.GetStep(), 50);
    EXPECT_EQ(defaults.GetScale(), 1000);
    EXPECT_EQ(defaults.GetAngle(), 0.0);
    EXPECT_EQ(defaults.GetAxisX(), AcGeVector3d(1, 0, 0));
    EXPECT_EQ(defaults.GetAxisY(), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(defaults.IsDefined(), 0);

    const PlanOption<int> scale(L"Scale", 500);
    const PlanOption<double> originX(L"Origin-X", 12.5);
    const PlanOption<int> startY(L"Number-Start-Y", 7000);
    const PlanOption<CString> prefix(L"Prefix-X", L"X");
    const PlanOption<int> width(L"Width", 420);
    const PlanOption<double> angle(L"Angle", 0.25);
    const wl::CCoordSystem changed;
    EXPECT_EQ(changed.GetScale(), 500);
    EXPECT_EQ(changed.GetOrigin(), AcGePoint2d(12.5, 0));
    EXPECT_EQ(changed.GetNumberStartY(), 7000);
    EXPECT_EQ(changed.GetPrefixX(), CString(L"X"));
    EXPECT_EQ(changed.GetWidth(), 420.0);
    EXPECT_EQ(changed.GetAngle(), 0.25);
    // The axis length is 1000 / scale, here 1000 / 500 = 2. The Angle option is stored but does
    // not turn the axes, which stay along x and y.
    EXPECT_EQ(changed.GetAxisX(), AcGeVector3d(2, 0, 0));
    EXPECT_EQ(changed.GetAxisY(), AcGeVector3d(0, 2, 0));
}

// A coordinate and its note text along x. The hundreds are cut towards zero and the rest is
// rounded to 0.1 but written with two decimals: 12345.678 gives 123 and 45.678, so "45,70". The
// rounding does not carry into the hundreds, so 99.99 gives 0 and "100,00". The sign is taken
// before rounding, so -0.02 keeps its minus in "-0,00".
struct NoteCase {
    double x;
    const wchar_t* text;
};

// Whole metres and centimetres of seven-digit coordinates are kept, not rounded to a float.
const NoteCase kNoteCases[] = {
    {12345.678, L"123Б+45,70"},
    {0.0, L"0Б+0,00"},
    {-150.5, L"-1Б-50,50"},
    {99.99, L"0Б+100,00"},
    {-0.02, L"0Б-0,00"},
    {2500000.3, L"25000Б+0,30"},
    {7412345.678, L"74123Б+45,70"},
    {-2500000.3, L"-25000Б-0,30"},
};

TEST_F(CoordSystem, NoteTextsGiveHundredsPrefixSignAndTheRoundedRest) {
    const wl::CCoordSystem coords;
    for (const NoteCase& row : kNoteCases) {
        SCOPED_TRACE(row.x);
        CString x;
        CString y;
        // The other coordinate is zero, which shows that the two texts are formed independently.
        coords.FormatNoteTexts(AcGePoint2d(row.x, 0.0), x, y);
        EXPECT_EQ(x, CString(row.text));
        EXPECT_EQ(y, CString(L"0А+0,00"));
        coords.FormatNoteTexts(AcGePoint2d(0.0, row.x), x, y);
        // The y text differs from the x text only in its prefix letter, so one table serves both
        // axes.
        CString expectedY = row.text;
        expectedY.Replace(L"Б", L"А");
        EXPECT_EQ(y, expectedY);
    }
}

TEST_F(CoordSystem, NoteTextsFollowThePrecisionAndRoundingOptions) {
    const PlanOption<int> precision(L"NotePrecision", 1);
    const PlanOption<double> step(L"NoteRound", 0.5);
    const wl::CCoordSystem coords;
    CString x;
    CString y;
    // With a step of 0.5, 45.678 becomes 45.5 and 45.2 becomes 45.0; the precision of 1 leaves one
    // decimal.
    coords.FormatNoteTexts(AcGePoint2d(12345.678, -12345.2), x, y);
    EXPECT_EQ(x, CString(L"123Б+45,5"));
    EXPECT_EQ(y, CString(L"-123А-45,0"));
}

TEST_F(CoordSystem, CoordinatePairsUseTheOptionPrefixesAndKeepTheSignOfTheRest) {
    const PlanOption<CString> prefix(L"Prefix-Y", L"Y");
    wl::CCoordSystem record;
    // This prefix must not turn up below: FormatCoordinates gets no record and takes its prefixes
    // from the options.
    record.SetPrefixX(L"не эти");
    const auto [x, y] = wl::plan::FormatCoordinates(AcGePoint2d(12345.678, -150.5));
    EXPECT_EQ(x, CString(L"123Б+45.68"));
    // The plus is fixed and the rest brings its own sign, hence "+-". Unlike the note texts, this
    // form uses a decimal point and keeps the hundredths, 45.68 instead of 45,70.
    EXPECT_EQ(y, CString(L"-1Y+-50.50"));
    EXPECT_EQ(wl::plan::FormatCoordinates(AcGePoint2d(7412345.678, 0)).first,
              CString(L"74123Б+45.68"));
}

TEST_F(CoordSystem, TheOriginCarriesTheStartNumbersWhateverTheRotation) {
    // A UCS turned by a quarter and moved, so that mixing up UCS and world points cannot go
    // unnoticed.
    ASSERT_EQ(db->setUcs(AcGePoint3d(30, -10, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)),
              Acad::eOk);
    wl::CCoordSystem coords;
    coords.SetOrigin(AcGePoint2d(1500, 2500));
    coords.SetNumberStartX(7000);
    coords.SetNumberStartY(-300);
    coords.SetScale(500);
    coords.SetAngle(0.4);
    // Axes that agree with neither the scale nor the angle: at the origin the offset is zero, so
    // none of them may matter.
    coords.SetAxisX(AcGeVector3d(3, 1, 0));
    coords.SetAxisY(AcGeVector3d(-1, 3, 0));
    // The origin is stored in world coordinates, but DrawingToCoord expects UCS ones. Here (1500,
    // 2500) becomes (2510, -1470).
    const AcGePoint2d origin = cmnTransformFuncs::wcsToUcs(AcGePoint2d(1500, 2500));
    const AcGePoint2d start = coords.DrawingToCoord(origin);
    EXPECT_NEAR(start.x, 7000, 1e-9);
    EXPECT_NEAR(start.y, -300, 1e-9);
    // The start numbers give a zero offset, and turning that by any rotation still lands on the
    // origin.
    for (const double rotation : {0.0, 0.4, 1.3, -2.0}) {
        const AcGePoint2d drawn = coords.CoordToDrawing(AcGePoint2d(7000, -300), rotation);
        EXPECT_NEAR(drawn.x, 1500, 1e-9);
        EXPECT_NEAR(drawn.y, 2500, 1e-9);
    }
}

TEST_F(CoordSystem, InTheWorldWithNoAngleAPointComesBackAsItself) {
    wl::CCoordSystem coords;
    coords.SetOrigin(AcGePoint2d(100, 200));
    coords.SetNumberStartX(5000);
    coords.SetScale(2000);
    coords.SetAxisX(AcGeVector3d(0.5, 0, 0));
    coords.SetAxisY(AcGeVector3d(0, 0.5, 0));
    // At scale 2000 one drawing unit is 2 units of the site: x is 5000 + (110 - 100) * 2 = 5020,
    // and y is 0 + (230 - 200) * 2 = 60.
    const AcGePoint2d site = coords.DrawingToCoord(AcGePoint2d(110, 230));
    EXPECT_NEAR(site.x, 5020, 1e-9);
    EXPECT_NEAR(site.y, 60, 1e-9);
    const AcGePoint2d back = coords.CoordToDrawing(site, 0.0);
    EXPECT_NEAR(back.x, 110, 1e-9);
    EXPECT_NEAR(back.y, 230, 1e-9);
}

std::string Json(const AcGePoint3d& p) {
    std::ostringstream out;
    // 17 significant digits let a double be read back exactly, so the script works on the same
    // numbers as the code under test.
    out << std::setprecision(17) << "[" << p.x << "," << p.y << "," << p.z << "]";
    return out.str();
}

std::string Json(const AcGeVector3d& v) { return Json(AcGePoint3d(v.x, v.y, v.z)); }

struct GridCase {
    const char* name;
    // The grid laid out in the UCS of the test, or with axes of its own.
    bool laidOutHere;
    // The axes and the angle count only when laidOutHere is false; otherwise the test derives them
    // from its UCS.
    AcGeVector3d axisX;
    AcGeVector3d axisY;
    double angle;
};

// Named in the test list by its name, not by its bytes.
void PrintTo(const GridCase& grid, std::ostream* out) { *out << grid.name; }

class SeededPoints : public CoordSystem, public ::testing::WithParamInterface<GridCase> {};

TEST_P(SeededPoints, AgreeWithNumpyAndComeBackInTheUcsTheGridWasLaidOutIn) {
    const GridCase& grid = GetParam();
    const double turn = 35.0 * M_PI / 180.0;
    const AcGePoint3d ucsOrigin(120, -40, 0);
    const AcGeVector3d ucsX(std::cos(turn), std::sin(turn), 0);
    const AcGeVector3d ucsY(-std::sin(turn), std::cos(turn), 0);
    ASSERT_EQ(db->setUcs(ucsOrigin, ucsX, ucsY), Acad::eOk);
    // Read after setUcs, since it depends on the UCS then current.
    const double rotation = cmnCommonFuncs::getHorizRotation();

    wl::CCoordSystem coords;
    coords.SetOrigin(AcGePoint2d(350.25, -75.5));
    coords.SetNumberStartX(6200);
    coords.SetNumberStartY(41300);
    coords.SetScale(500);
    coords.SetAngle(grid.laidOutHere ? rotation : grid.angle);
    // The factor 2 is 1000 / 500, the axis length that belongs to the scale set above.
    coords.SetAxisX(grid.laidOutHere ? ucsX * 2.0 : grid.axisX);
    coords.SetAxisY(grid.laidOutHere ? ucsY * 2.0 : grid.axisY);

    // A fixed seed, so that a failure can be repeated with the same points.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> spread(-5000.0, 5000.0);
    std::vector<AcGePoint2d> points;
    for (int i = 0; i < 40; ++i) points.emplace_back(spread(random), spread(random));

    std::ostringstream input;
    input << std::setprecision(17) << "{\"ucs_origin\":" << Json(ucsOrigin)
          << ",\"ucs_x\":" << Json(ucsX) << ",\"ucs_y\":" << Json(ucsY) << ",\"origin\":["
          << coords.GetOrigin().x << "," << coords.GetOrigin().y << "],\"start\":["
          << coords.GetNumberStartX() << "," << coords.GetNumberStartY()
          << "],\"scale\":" << coords.GetScale() << ",\"angle\":" << coords.GetAngle()
          << ",\"axis_x\":" << Json(coords.GetAxisX()) << ",\"axis_y\":" << Json(coords.GetAxisY())
          << ",\"rotation\":" << rotation << ",\"points\":[";
    // The order of the points matters: the script's answers are matched to them by position alone.
    for (std::size_t i = 0; i < points.size(); ++i)
        input << (i ? "," : "") << "[" << points[i].x << "," << points[i].y << "]";
    input << "]}";
    const dbtest::ProgramResult oracle = kest::testing::RunProgram(
        {"/usr/bin/python3",
         (std::filesystem::path(KEST_TEST_DATA).parent_path() / "coords_oracle.py").string()},
        std::chrono::seconds(120), input.str());
    ASSERT_EQ(oracle.exitCode, 0) << oracle.output << oracle.errors;

    std::istringstream lines(oracle.output);
    for (const AcGePoint2d& point : points) {
        double a = 0, b = 0, wx = 0, wy = 0;
        // Four numbers for each point: the site coordinates, then the world point they are drawn
        // at. Output that is too short or not numeric ends the test here.
        ASSERT_TRUE(lines >> a >> b >> wx >> wy) << oracle.output;
        const AcGePoint2d site = coords.DrawingToCoord(point);
        EXPECT_NEAR(site.x, a, 1e-6);
        EXPECT_NEAR(site.y, b, 1e-6);
        // The second conversion starts from the result of the first, so this checks the whole way
        // round.
        const AcGePoint2d drawn = coords.CoordToDrawing(site, rotation);
        EXPECT_NEAR(drawn.x, wx, 1e-6);
        EXPECT_NEAR(drawn.y, wy, 1e-6);
        // Only a grid laid out in this UCS brings the point back to its own world place. With the
        // skew axes, which are not perpendicular, the script's answer is the only measure.
        if (grid.laidOutHere) {
            const AcGePoint2d world = cmnTransformFuncs::ucsToWcs(point);
            EXPECT_NEAR(drawn.x, world.x, 1e-6);
            EXPECT_NEAR(drawn.y, world.y, 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SeededPoints,
    ::testing::Values(GridCase{"LaidOutInTheUcs", true, {}, {}, 0.0},
                      GridCase{"SkewAxesOfAnotherUcs", false, AcGeVector3d(3, 1, 0),
                               AcGeVector3d(-0.5, 4, 0), 1.1}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

}  // namespace
