/*
 * Loads menus from the test program's resources and checks their structure, item states and
 * lifetime. The tests choose the module to search with AfxSetResourceHandle before LoadMenu, and
 * the fixture puts the former handle back afterwards. Popups are reached through GetSubMenu, whose
 * wrappers belong with the loaded menu, so the lifetime tests keep the raw handle to look at after
 * destruction.
 */
#include <gtest/gtest.h>

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/ModuleResources.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/menus/MenuResource.h"
#include "platform/ui/tests/resource.h"

namespace {

class MenuResources : public ::testing::Test {
protected:
    // The resource handle is shared state that outlives a test; without restoring it, later tests
    // would search the module set here.
    void SetUp() override { previous = AfxGetResourceHandle(); }
    void TearDown() override { AfxSetResourceHandle(previous); }

    // The test program's own resources hold the menus (PlatformUiTests.rc).
    HINSTANCE module = platform::ProgramModule();
    HINSTANCE previous = nullptr;
};

TEST_F(MenuResources, AMenuIsFoundAmongTheCurrentModulesResourcesOnly) {
    CMenu menu;
    // The menu is not among this module's resources, so the load fails even though the program
    // itself has it.
    AfxSetResourceHandle(platform::DefineModule("MenuResourceTestModule"));
    EXPECT_FALSE(menu.LoadMenu(IDR_EDIT_MENU));
    AfxSetResourceHandle(module);
    EXPECT_FALSE(menu.LoadMenu(99));
    ASSERT_TRUE(menu.LoadMenu(IDR_EDIT_MENU));
    EXPECT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(LoadMenuW(module, L"named"), nullptr);
}

TEST_F(MenuResources, ALoadedMenuHasItsPopupsItemsAndMarks) {
    AfxSetResourceHandle(module);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_EDIT_MENU));
    // The result is masked because it can hold other bits beside the flag in question.
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION) & MF_POPUP, MF_POPUP);
    // A popup entry has no command id, which is reported as all bits set; the plain item beside it
    // gives 13.
    EXPECT_EQ(menu.GetMenuItemID(0), 0xFFFFFFFFu);
    EXPECT_EQ(menu.GetMenuItemID(1), 13u);
    EXPECT_EQ(menu.GetSubMenu(1), nullptr);
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // Asking twice gives the same wrapper, so the pointer can be kept while the menu lives.
    EXPECT_EQ(popup, menu.GetSubMenu(0));
    EXPECT_EQ(popup->GetMenuItemCount(), 3u);
    EXPECT_EQ(popup->GetMenuString(0, MF_BYPOSITION), CString(L"Вырезать"));
    EXPECT_EQ(popup->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    EXPECT_EQ(popup->GetMenuState(12, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);

    // Marks are set by command through the popups, and say what they were before.
    EXPECT_EQ(menu.CheckMenuItem(11, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(popup->GetMenuState(11, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(popup->CheckMenuItem(0, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(menu.GetMenuState(11, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(menu.CheckMenuItem(99, MF_CHECKED), 0xFFFFFFFFu);
    EXPECT_EQ(menu.GetMenuState(99, MF_BYCOMMAND), 0xFFFFFFFFu);

    // Destroying the menu takes its popup with it.
    HMENU inner = popup->GetSafeHmenu();
    // The raw handle was read beforehand because the popup's wrapper is gone after this call, as
    // the failed FromHandle lookup shows.
    menu.DestroyMenu();
    EXPECT_EQ(GetMenuItemCount(inner), -1);
    EXPECT_EQ(CMenu::FromHandle(inner), nullptr);
}

TEST_F(MenuResources, AnExtendedMenuHasItsNestedPopupsSeparatorAndStates) {
    AfxSetResourceHandle(module);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_EXTENDED_MENU));
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(menu.GetMenuItemID(1), 25u);
    CMenu* view = menu.GetSubMenu(0);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetMenuItemCount(), 3u);
    EXPECT_EQ(view->GetMenuState(21, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(view->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    // The nested popup is the third entry of the first one; of its commands, 24 is greyed and 23
    // is not.
    CMenu* scale = view->GetSubMenu(2);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->GetMenuString(0, MF_BYPOSITION), CString(L"Крупнее"));
    EXPECT_EQ(scale->GetMenuState(24, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(scale->GetMenuState(23, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(MenuResources, APopupDestroyedThroughItsWrapperIsGoneWithTheWrapper) {
    AfxSetResourceHandle(module);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_EDIT_MENU));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // Kept in a local variable, since `popup` must not be used once DestroyMenu has run.
    HMENU inner = popup->GetSafeHmenu();
    EXPECT_TRUE(popup->DestroyMenu());
    EXPECT_EQ(GetMenuItemCount(inner), -1);
    EXPECT_EQ(CMenu::FromHandle(inner), nullptr);
}

}  // namespace
