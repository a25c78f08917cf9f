/*
 * Converts points between world coordinates and window pixels and checks the view's system
 * variables. The fixture writes a fixed view into the shared session variables, and the
 * conversions read centre, height, twist and window size from there. A test changes one of these
 * values to see its effect, so the view is put back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ed/CurrentUcs.h"
#include "platform/ed/ScreenPixels.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/SystemVariables.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

using platform::ed::sessionVariables;
using platform::ed::View;

// A window of 800 x 600 pixels showing 60 units from bottom to top around (100, 50):
// 10 pixels a unit.
class ScreenPixels : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        View& view = sessionVariables().view;
        view.center = AcGePoint3d(100, 50, 0);
        view.height = 60;
        view.widthPixels = 800;
        view.heightPixels = 600;
    }
    void TearDown() override {
        // The session variables are shared, so a default view is restored; otherwise this window
        // would change the results of later tests.
        sessionVariables().view = View();
        EdSessionTest::TearDown();
    }
};

struct PixelCase {
    double x, y;
    LONG px, py;
};

void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.x << ',' << c.y; }

class WorldToPixel : public ScreenPixels, public testing::WithParamInterface<PixelCase> {};

// Converts there and back. The cases fall on whole pixels, so rounding loses nothing and the way
// back must give the starting point.
TEST_P(WorldToPixel, PutsTheCentreMidWindowAndYGrowsDownwards) {
    const PixelCase& c = GetParam();
    const ads_point world = {c.x, c.y, 0};
    CPoint pixel;
    ASSERT_TRUE(acedCoordFromWorldToPixel(0, world, pixel));
    EXPECT_EQ(pixel, CPoint(c.px, c.py));
    ads_point back;
    ASSERT_TRUE(acedCoordFromPixelToWorld(0, pixel, back));
    EXPECT_NEAR(back[0], c.x, 1e-9);
    EXPECT_NEAR(back[1], c.y, 1e-9);
}

// With 10 pixels a unit, (60, 80) lies 40 units left of and 30 above the centre: 400 - 400 = 0 and
// 300 - 300 = 0. The opposite corner gives (800, 600), so a point on the window's far edge still
// converts.
INSTANTIATE_TEST_SUITE_P(Cases, WorldToPixel,
                         testing::Values(PixelCase{100, 50, 400, 300}, PixelCase{101, 50, 410, 300},
                                         PixelCase{100, 51, 400, 290}, PixelCase{60, 80, 0, 0},
                                         PixelCase{140, 20, 800, 600}));

TEST_F(ScreenPixels, APixelOffTheGridIsRoundedToTheNearest) {
    const ads_point world = {100.26, 49.94, 0};
    CPoint pixel;
    ASSERT_TRUE(acedCoordFromWorldToPixel(2, world, pixel));
    // The exact position is (402.6, 300.6); cutting off the fraction would give (402, 300).
    EXPECT_EQ(pixel, CPoint(403, 301));
}

TEST_F(ScreenPixels, ATwistedViewTurnsTheDrawingCounterClockwiseOnTheScreen) {
    sessionVariables().view.twist = std::numbers::pi / 2;
    // The world's X axis runs up the screen.
    const ads_point world = {101, 50, 0};
    CPoint pixel;
    ASSERT_TRUE(acedCoordFromWorldToPixel(0, world, pixel));
    EXPECT_EQ(pixel, CPoint(400, 290));
    ads_point right;
    // Ten pixels to the right of the centre is one unit along the world's negative Y axis, hence
    // (100, 49).
    ASSERT_TRUE(acedCoordFromPixelToWorld(0, CPoint(410, 300), right));
    EXPECT_NEAR(right[0], 100, 1e-9);
    EXPECT_NEAR(right[1], 49, 1e-9);
}

TEST_F(ScreenPixels, NothingConvertsWithoutAWindowOrForAnotherViewport) {
    const ads_point world = {100, 50, 0};
    CPoint pixel;
    ads_point back;
    // Viewport numbers 0 and 2 are accepted in the tests above, but 3 is refused in both
    // directions.
    EXPECT_FALSE(acedCoordFromWorldToPixel(3, world, pixel));
    EXPECT_FALSE(acedCoordFromPixelToWorld(3, pixel, back));
    // Without a width in pixels there is no scale to convert with, so both functions fail even for
    // viewport 0.
    sessionVariables().view.widthPixels = 0;
    EXPECT_FALSE(acedCoordFromWorldToPixel(0, world, pixel));
    EXPECT_FALSE(acedCoordFromPixelToWorld(0, pixel, back));
}

TEST_F(ScreenPixels, APointFarBeyondAnyPixelIsRefused) {
    // About 1e13 pixels from the centre, far beyond a 32-bit coordinate. NaN needs refusing as
    // well, since it compares false with every bound.
    const ads_point far = {1e12, 50, 0};
    CPoint pixel;
    EXPECT_FALSE(acedCoordFromWorldToPixel(0, far, pixel));
    const ads_point nan = {std::nan(""), 50, 0};
    EXPECT_FALSE(acedCoordFromWorldToPixel(0, nan, pixel));
}

TEST_F(ScreenPixels, TheViewIsReadThroughItsVariablesWithTheCentreInTheUcs) {
    AcGeMatrix3d ucs;
    ucs.setToTranslation(AcGeVector3d(10, 0, 0));
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"VIEWCTR", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RT3DPOINT);
    // The centre is stored as world x = 100 and reported relative to the UCS origin at 10, hence
    // 90. The height and the window size do not depend on the origin.
    EXPECT_EQ(rb.resval.rpoint[0], 90.0);
    EXPECT_EQ(rb.resval.rpoint[1], 50.0);
    ASSERT_EQ(acedGetVar(L"VIEWSIZE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTREAL);
    EXPECT_EQ(rb.resval.rreal, 60.0);
    ASSERT_EQ(acedGetVar(L"SCREENSIZE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTPOINT);
    EXPECT_EQ(rb.resval.rpoint[0], 800.0);
    EXPECT_EQ(rb.resval.rpoint[1], 600.0);
    resbuf value{};
    value.restype = RTREAL;
    value.resval.rreal = 10;
    // VIEWSIZE can be read but not set, even with a value of the right type.
    EXPECT_EQ(acedSetVar(L"VIEWSIZE", &value), RTERROR);
}

}  // namespace
