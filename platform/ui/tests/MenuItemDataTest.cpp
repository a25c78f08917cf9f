// A value kept with a menu item, found by command or position and kept when the item
// changes.

#include <gtest/gtest.h>

#include "platform/ui/menus/Menu.h"

namespace {

// A missing item gives a value with all bits set, so it can be told apart from an item whose data
// is 0.
ULONG_PTR DataOf(const CMenu& menu, UINT item, BOOL byPosition) {
    MENUITEMINFOW info;
    info.fMask = MIIM_DATA;
    return menu.GetMenuItemInfo(item, &info, byPosition) ? info.dwItemData : ~ULONG_PTR{0};
}

TEST(MenuItemData, TheValueIsFoundByPositionAndByCommandAndSurvivesAModify) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 21, L"First");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 22, L"Second");
    MENUITEMINFOW info;
    info.fMask = MIIM_DATA;
    info.dwItemData = 0xABCD;
    // Position 2 is the third entry, as the separator counts too; it is the item with command 22.
    ASSERT_TRUE(menu.SetMenuItemInfo(2, &info, TRUE));
    EXPECT_EQ(DataOf(menu, 22, FALSE), 0xABCDu);
    EXPECT_EQ(DataOf(menu, 2, TRUE), 0xABCDu);
    EXPECT_EQ(DataOf(menu, 21, FALSE), 0u);
    // The call gives a new id and text but no data, and the old value must stay with the item
    // under its new command, 23.
    ASSERT_TRUE(menu.ModifyMenu(22, MF_STRING, 23, L"Renamed"));
    EXPECT_EQ(DataOf(menu, 23, FALSE), 0xABCDu);
    // No such item.
    EXPECT_EQ(DataOf(menu, 22, FALSE), ~ULONG_PTR{0});
    EXPECT_EQ(DataOf(menu, 7, TRUE), ~ULONG_PTR{0});
    info.fMask = MIIM_ID;
    ASSERT_TRUE(menu.GetMenuItemInfo(0, &info, TRUE));
    EXPECT_EQ(info.wID, 21u);
}

}  // namespace
