/*
 * Checks that opening the session window gives the shared view its pixel size, without which a
 * world point can't be mapped to a pixel.
 */
#include <gtest/gtest.h>

#include "platform/ed/ScreenPixels.h"
#include "platform/ed/SessionVariables.h"
#include "platform/host/SessionWindow.h"

namespace {

TEST(SessionWindow, GivesTheViewItsFixedSizeSoPixelsMapToTheDrawing) {
    platform::ed::View& view = platform::ed::sessionVariables().view;
    // The view is shared by the whole process, so it is copied here and put back at the end.
    const platform::ed::View before = view;
    view.widthPixels = 0;
    view.heightPixels = 0;
    const ads_point center = {view.center.x, view.center.y, 0};
    CPoint pixel;
    EXPECT_FALSE(acedCoordFromWorldToPixel(0, center, pixel));

    platform::host::OpenSessionWindow();
    EXPECT_EQ(view.widthPixels, platform::host::kSessionWindowWidthPixels);
    EXPECT_EQ(view.heightPixels, platform::host::kSessionWindowHeightPixels);
    ASSERT_TRUE(acedCoordFromWorldToPixel(0, center, pixel));
    // The view's centre must land mid-window, give or take one pixel of rounding.
    EXPECT_NEAR(pixel.x, platform::host::kSessionWindowWidthPixels / 2, 1);
    EXPECT_NEAR(pixel.y, platform::host::kSessionWindowHeightPixels / 2, 1);
    view = before;
}

}  // namespace
