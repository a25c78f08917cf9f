/*
 * Checks that the module's tree icons load with the expected size and colour, that an image list
 * takes them, scaling where its own size differs, and that an absent icon or size yields null.
 */
#include <gtest/gtest.h>

#include "converters/startui/module/ModuleState.h"
#include "converters/startui/resource.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/ui/windows/IconResource.h"

namespace {

TEST(TreeIcons, TheModulesIconsLoadInTheirColoursAndSize) {
    const HICON icon = LoadIconImage(start::StartUiModule(), MAKEINTRESOURCEW(IDI_PROJECT), 16, 16);
    ASSERT_NE(icon, nullptr);
    const auto* pixels = static_cast<const KestIcon*>(icon);
    EXPECT_EQ(pixels->width, 16);
    EXPECT_EQ(pixels->height, 16);
    // 16 by 16 gives 256 pixels; the first and last are compared, so both ends of the pixel data
    // are covered.
    ASSERT_EQ(pixels->pixels.size(), 256u);
    // The colour scripts/make-resource-images gives the project's icon.
    EXPECT_EQ(pixels->pixels.front(), RGB(136, 224, 92));
    EXPECT_EQ(pixels->pixels.back(), RGB(136, 224, 92));

    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32, 0, 4));
    // Adding the same icon twice gives two images, numbered 0 and 1.
    EXPECT_EQ(list.Add(icon), 0);
    EXPECT_EQ(list.Add(icon), 1);
    // A list of another size takes the icon drawn to its size, as the system draws it.
    CImageList large;
    ASSERT_TRUE(large.Create(32, 32, ILC_COLOR32, 0, 4));
    EXPECT_EQ(large.Add(icon), 0);
    const auto* scaled = static_cast<const KestIcon*>(large.ExtractIcon(0));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->width, 32);
    ASSERT_EQ(scaled->pixels.size(), 32u * 32u);
    // The last pixel of the 1024 shows that the drawing reaches the far corner.
    EXPECT_EQ(scaled->pixels.back(), RGB(136, 224, 92));
    // ExtractIcon hands out an icon of its own, which the caller destroys just like the loaded
    // one.
    DestroyIcon(scaled);
    DestroyIcon(icon);
}

TEST(TreeIcons, AMissingIconOrSizeGivesNone) {
    // The project icon loads at 16 by 16 above but not at 32 by 32: the loader does not scale,
    // while an image list does.
    EXPECT_EQ(LoadIconImage(start::StartUiModule(), MAKEINTRESOURCEW(IDI_PROJECT), 32, 32),
              nullptr);
    EXPECT_EQ(LoadIconImage(start::StartUiModule(), MAKEINTRESOURCEW(1999), 16, 16), nullptr);
}

}  // namespace
