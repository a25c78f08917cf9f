/*
 * Checks the directions in which the screen's X and Y axes run in the drawing, as the current view
 * gives them. The view is session state shared by the whole process, so the fixture sets it up
 * before each test and puts the default back afterwards. Tests alter one property, the twist, the
 * UCS or the window size, and query both directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ed/CurrentUcs.h"
#include "platform/ed/SessionVariables.h"
#include "plinth/common/ScreenDirections.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using cmnTransformFuncs::GetScreenXDir;
using cmnTransformFuncs::GetScreenYDir;
using platform::ed::sessionVariables;

class ScreenDirections : public DocumentSession {
protected:
    ScreenDirections() {
        platform::ed::View& view = sessionVariables().view;
        view.center = AcGePoint3d(250, -40, 0);
        view.height = 120;
        view.widthPixels = 1280;
        view.heightPixels = 720;
    }
    ~ScreenDirections() override { sessionVariables().view = platform::ed::View(); }

    // Starts from (7, 7), which is no unit vector, so a query that returns true without writing
    // its result fails here.
    static void expectDirection(bool (*query)(AcGeVector2d&), double angle) {
        AcGeVector2d direction(7, 7);
        ASSERT_TRUE(query(direction));
        EXPECT_NEAR(direction.x, std::cos(angle), 1e-9);
        EXPECT_NEAR(direction.y, std::sin(angle), 1e-9);
    }
};

TEST_F(ScreenDirections, APlanViewRunsAlongTheWorldAxes) {
    expectDirection(GetScreenXDir, 0.0);
    expectDirection(GetScreenYDir, std::numbers::pi / 2);
}

// The directions turn against the twist: with 30 degrees the screen's X runs at -30 degrees, about
// (0.866, -0.5), and its Y at 60.
TEST_F(ScreenDirections, ATwistedViewTurnsBothDirectionsBack) {
    const double twist = std::numbers::pi / 6;
    sessionVariables().view.twist = twist;
    expectDirection(GetScreenXDir, -twist);
    expectDirection(GetScreenYDir, std::numbers::pi / 2 - twist);
}

// The UCS is turned by 90 degrees, yet the expected angles are those of the plain view.
TEST_F(ScreenDirections, TheUcsDoesNotTurnTheScreen) {
    AcGeMatrix3d ucs;
    ucs.setCoordSystem(AcGePoint3d(30, 5, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                       AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    expectDirection(GetScreenXDir, 0.0);
    expectDirection(GetScreenYDir, std::numbers::pi / 2);
}

TEST_F(ScreenDirections, WithoutAWindowThereIsNoDirection) {
    // A height of zero pixels stands for a missing window. Both queries then return false and
    // leave the caller's vector as it was.
    sessionVariables().view.heightPixels = 0;
    AcGeVector2d direction(7, 7);
    EXPECT_FALSE(GetScreenXDir(direction));
    EXPECT_FALSE(GetScreenYDir(direction));
    EXPECT_EQ(direction, AcGeVector2d(7, 7));
}

}  // namespace
