/*
 * Loads and unloads partial menu files through one menu bar object and compares the session's menu
 * model before and after. The fixture's tests write XML into a temporary folder, pass folder,
 * group name and file name to the load, then look at the bar's names, the groups, the toolbars and
 * the command-line text. The menu model belongs to the session and outlives a test, so it is reset
 * around each one, and the fixture also counts live interface objects. The last two tests do
 * without the fixture and reset the model themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/acad/AcadInterfaces.h"
#include "platform/acad/AcadWinApp.h"
#include "platform/acad/MenuModel.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"
#include "plinth/menus/AcMenuBar.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using platform::acad::MenuBarNames;
using Names = std::vector<std::wstring>;

// The bar as a reset leaves it, eleven names with their ampersands. Other checks lean on its
// shape: the last two entries are the ones new menus go in front of, and 11 is the first index
// past its end.
const Names kBaseBar{L"&File", L"&Edit",      L"&View",   L"&Insert", L"F&ormat", L"&Tools",
                     L"&Draw", L"Dime&nsion", L"&Modify", L"&Window", L"&Help"};

class MenuBarTest : public DocumentSession {
protected:
    // The baseline is counted last. Counted before the application object exists, it would be one
    // short, and the destructor would report that object as left held.
    MenuBarTest() {
        platform::acad::ResetSessionMenus();
        acedGetAcadWinApp();  // its own object lives with the session
        liveBefore = platform::acad::LiveMenuObjectCount();
    }
    // The count is compared before the reset, which could otherwise change it. The members are
    // still alive at this point, so an interface that menuBar kept between calls would show up
    // here.
    ~MenuBarTest() override {
        EXPECT_EQ(platform::acad::LiveMenuObjectCount(), liveBefore) << "interfaces left held";
        platform::acad::ResetSessionMenus();
    }

    // Joining an empty name leaves a separator at the end of the path. Loading needs it, because
    // folder and file name are put together as they stand.
    CString Folder() const { return folder.Wide("").c_str(); }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test loads it.
    void WriteMenu(const std::string& file, const std::string& body) const {
        std::ofstream(folder / file) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" << body;
    }

    // Both toolbars start hidden, so finding them visible later proves that loading showed them.
    // One of the three popups bears the group's own name, which is the menu looked for on the bar.
    void WriteKestMenu() const {
        WriteMenu("kest.xml",
                  "<PartialMenu Group=\"KEST\">"
                  "<PopupMenu Name=\"A\"/><PopupMenu Name=\"KEST\"/><PopupMenu Name=\"C\"/>"
                  "<Toolbar Name=\"Docked\" DockStatus=\"0\" Left=\"0\" Top=\"0\" Visible=\"0\"/>"
                  "<Toolbar Name=\"Floating\" DockStatus=\"4\" Left=\"120\" Top=\"340\" "
                  "Visible=\"0\"/>"
                  "</PartialMenu>");
    }

    // Compares names with case kept, unlike the lookup under test. The pointer is borrowed from
    // the session's list and is not valid after the group is unloaded; null means no such group.
    const platform::acad::MenuGroup* Group(const std::wstring& name) const {
        for (const auto& group : platform::acad::SessionMenus().groups())
            if (group->name == name) return group.get();
        return nullptr;
    }

    kest::testing::TempFolder folder;
    long liveBefore = 0;
    CUtlAcMenuBar menuBar;
};

TEST_F(MenuBarTest, LoadingPutsTheMenusBeforeTheLastTwoInReverseOrder) {
    WriteKestMenu();
    ASSERT_TRUE(menuBar.LoadMenuW(Folder(), L"kest", L"kest.xml"));

    // Nine base names, then the three popups reversed, then the two names held back: 14 in all.
    // Inserting A, KEST and C at the same index 9 gives this order, as each insert pushes the
    // earlier ones to the right.
    Names expected(kBaseBar.begin(), kBaseBar.end() - 2);
    expected.insert(expected.end(), {L"C", L"KEST", L"A", L"&Window", L"&Help"});
    EXPECT_EQ(MenuBarNames(), expected);
    const auto* group = Group(L"KEST");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->toolbars[0]->visible);
    EXPECT_EQ(group->toolbars[0]->dockStatus, 0);
    // A floating toolbar is floated again where it stood.
    const auto& floating = *group->toolbars[1];
    EXPECT_TRUE(floating.visible);
    EXPECT_EQ(floating.dockStatus, 4);
    EXPECT_EQ(floating.left, 120);
    EXPECT_EQ(floating.top, 340);
    EXPECT_EQ(floating.floatRows, -1);
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

TEST_F(MenuBarTest, LoadingAgainInsertsNothingButShowsTheToolbars) {
    WriteKestMenu();
    ASSERT_TRUE(menuBar.LoadMenuW(Folder(), L"KEST", L"kest.xml"));
    const Names bar = MenuBarNames();
    // Hidden by hand, because the first load has already shown it; otherwise the last check would
    // pass even if the second load did nothing.
    platform::acad::SessionMenus().groups().back()->toolbars[0]->visible = false;

    ASSERT_TRUE(menuBar.LoadMenuW(Folder(), L"Kest", L"kest.xml"));
    EXPECT_EQ(MenuBarNames(), bar);
    // The base group and KEST. A third would mean that the other spelling was taken for a new
    // group.
    EXPECT_EQ(platform::acad::SessionMenus().groups().size(), 2u);
    EXPECT_TRUE(Group(L"KEST")->toolbars[0]->visible);
}

TEST_F(MenuBarTest, TheGroupsMenuIsLookedForOnTheBarWithCaseKept) {
    WriteMenu("lower.xml", "<PartialMenu Group=\"kest\"><PopupMenu Name=\"kest\"/></PartialMenu>");
    ASSERT_TRUE(menuBar.LoadMenuW(Folder(), L"kest", L"lower.xml"));
    ASSERT_EQ(MenuBarNames().size(), kBaseBar.size() + 1);
    // The group is found under any case, its menu on the bar only under its own: not found,
    // it is inserted again, which the bar answers as already there.
    EXPECT_TRUE(menuBar.LoadMenuW(Folder(), L"KEST", L"lower.xml"));
    EXPECT_EQ(MenuBarNames().size(), kBaseBar.size() + 1);
}

// The line breaks and indents between the elements must not be taken for items. The macro's
// trailing space has to survive, and an empty macro is accepted.
TEST_F(MenuBarTest, APopupsItemsAreReadWithTheirMacros) {
    WriteMenu("items.xml",
              "<PartialMenu Group=\"KEST\">\n  <PopupMenu Name=\"A\">\n"
              "    <MenuItem Name=\"Один\" Macro=\"^C^CONE \"/>\n"
              "    <MenuItem Name=\"Два\" Macro=\"\"/>\n  </PopupMenu>\n"
              "  <PopupMenu Name=\"B\"/>\n</PartialMenu>\n");
    ASSERT_TRUE(menuBar.LoadMenuW(Folder(), L"KEST", L"items.xml"));
    const auto* group = Group(L"KEST");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->menus.size(), 2u);
    const auto& items = group->menus[0]->items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, L"Один");
    EXPECT_EQ(items[0].macro, L"^C^CONE ");
    EXPECT_EQ(items[1].name, L"Два");
    EXPECT_EQ(items[1].macro, L"");
    EXPECT_TRUE(group->menus[1]->items.empty());
}

// Each file has one fault: a popup without a name, a wrong root, no group name, an item without a
// name, an unknown child element, a dock status of 9, and XML that breaks off. missing.xml is not
// written at all.
TEST_F(MenuBarTest, RefusedFilesGiveFalseSilentlyAndChangeNothing) {
    WriteMenu("broken.xml", "<PartialMenu Group=\"KEST\"><PopupMenu/></PartialMenu>");
    WriteMenu("wrong.xml", "<Menu Group=\"KEST\"/>");
    WriteMenu("nogroup.xml", "<PartialMenu><PopupMenu Name=\"A\"/></PartialMenu>");
    WriteMenu("noitem.xml",
              "<PartialMenu Group=\"KEST\"><PopupMenu Name=\"A\"><MenuItem Macro=\"X\"/>"
              "</PopupMenu></PartialMenu>");
    WriteMenu("strange.xml",
              "<PartialMenu Group=\"KEST\"><PopupMenu Name=\"A\"><Item Name=\"X\"/>"
              "</PopupMenu></PartialMenu>");
    WriteMenu("baddock.xml",
              "<PartialMenu Group=\"KEST\"><Toolbar Name=\"T\" DockStatus=\"9\" Left=\"0\" "
              "Top=\"0\" Visible=\"1\"/></PartialMenu>");
    std::ofstream(folder / "notxml.xml") << "<PartialMenu Group=";
    for (const wchar_t* file : {L"missing.xml", L"broken.xml", L"wrong.xml", L"nogroup.xml",
                                L"noitem.xml", L"strange.xml", L"baddock.xml", L"notxml.xml"}) {
        SCOPED_TRACE(platform::WideToUtf8(file));
        EXPECT_FALSE(menuBar.LoadMenuW(Folder(), L"KEST", file));
        // Checked inside the loop, so a file that got halfway is reported under its own name and
        // not blamed on a later one.
        EXPECT_EQ(MenuBarNames(), kBaseBar);
        EXPECT_EQ(platform::acad::SessionMenus().groups().size(), 1u);
    }
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

TEST_F(MenuBarTest, TheFolderAndFileAreJoinedAsGiven) {
    WriteKestMenu();
    // Without the final separator the folder's name runs straight into "kest.xml", which names no
    // file. The second load supplies the slash with the file name.
    const CString folderWithoutSeparator = Folder().Left(Folder().GetLength() - 1);
    EXPECT_FALSE(menuBar.LoadMenuW(folderWithoutSeparator, L"KEST", L"kest.xml"));
    EXPECT_TRUE(menuBar.LoadMenuW(folderWithoutSeparator, L"KEST", L"/kest.xml"));
}

TEST_F(MenuBarTest, UnloadingHidesTheToolbarsTakesTheMenuOffAndUnloadsTheGroup) {
    WriteKestMenu();
    ASSERT_TRUE(menuBar.LoadMenuW(Folder(), L"KEST", L"kest.xml"));
    // A copy of the list, since the group and its own list go at unloading while the toolbars are
    // still examined afterwards.
    const auto toolbars = platform::acad::SessionMenus().groups().back()->toolbars;

    ASSERT_TRUE(menuBar.UnloadMenu(L"", L"kest", L""));
    EXPECT_EQ(MenuBarNames(), kBaseBar);
    EXPECT_EQ(Group(L"KEST"), nullptr);
    for (const auto& toolbar : toolbars) EXPECT_FALSE(toolbar->visible);
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

// Nothing to unload counts as success and prints no message.
TEST_F(MenuBarTest, UnloadingAGroupThatIsNotLoadedDoesNothing) {
    EXPECT_TRUE(menuBar.UnloadMenu(L"", L"KEST", L""));
    EXPECT_EQ(MenuBarNames(), kBaseBar);
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

TEST_F(MenuBarTest, AGroupIsFoundLoadedByItsNameInAnyCase) {
    EXPECT_FALSE(CUtlAcMenuBar::IsMenuGroupLoaded(L"KEST"));
    WriteKestMenu();
    ASSERT_TRUE(menuBar.LoadMenuW(Folder(), L"KEST", L"kest.xml"));
    EXPECT_TRUE(CUtlAcMenuBar::IsMenuGroupLoaded(L"kest"));
    // A mere beginning of the name must not match.
    EXPECT_FALSE(CUtlAcMenuBar::IsMenuGroupLoaded(L"KES"));
    ASSERT_TRUE(menuBar.UnloadMenu(L"", L"KEST", L""));
    EXPECT_FALSE(CUtlAcMenuBar::IsMenuGroupLoaded(L"KEST"));
}

TEST_F(MenuBarTest, AMenuNoLongerOnTheBarIsReportedAndTheGroupStillGoes) {
    WriteKestMenu();
    ASSERT_TRUE(menuBar.LoadMenuW(Folder(), L"KEST", L"kest.xml"));
    auto& bar = platform::acad::SessionMenus().bar();
    // Takes the menu off behind the object's back, leaving A and C on the bar. Unloading then
    // prints its message but still returns true and removes the group.
    std::erase_if(bar, [](const auto& menu) { return menu->name == L"KEST"; });

    EXPECT_TRUE(menuBar.UnloadMenu(L"", L"KEST", L""));
    EXPECT_EQ(platform::ed::commandLineText(), L"\nERROR>Не удалось выгрузить меню!");
    EXPECT_EQ(Group(L"KEST"), nullptr);
}

TEST_F(MenuBarTest, AFailingCallIsPrintedWithTheSystemText) {
    // The base menu cannot be unloaded as a partial one.
    EXPECT_FALSE(menuBar.UnloadMenu(L"", L"acad", L""));
    // "Unspecified error" is the system's text for E_FAIL. Here the call itself returns false,
    // unlike the case of the missing menu above.
    EXPECT_EQ(platform::ed::commandLineText(), L"\nError>Unspecified error");
    EXPECT_EQ(MenuBarNames(), kBaseBar);
}

// A plain TEST without the document session, so no drawing is open when the load is tried.
TEST(MenuBarWithoutDrawingTest, LoadingNeedsAnOpenDrawing) {
    platform::acad::ResetSessionMenus();
    kest::testing::TempFolder folder;
    std::ofstream(folder / "kest.xml")
        << "<PartialMenu Group=\"KEST\"><PopupMenu Name=\"KEST\"/></PartialMenu>";
    CUtlAcMenuBar menuBar;
    EXPECT_FALSE(menuBar.LoadMenuW(folder.Wide("").c_str(), L"KEST", L"kest.xml"));
    EXPECT_EQ(MenuBarNames(), kBaseBar);
}

TEST(MenuAutomationTest, IndexesOutsideACollectionAreRefused) {
    platform::acad::ResetSessionMenus();
    IAcadApplication* application = nullptr;
    // GetIDispatch(FALSE) adds no reference, whereas QueryInterface and get_MenuBar each hand one
    // over. Those two are released at the end.
    ASSERT_EQ(acedGetAcadWinApp()->GetIDispatch(FALSE)->QueryInterface(
                  IID_IAcadApplication, reinterpret_cast<void**>(&application)),
              S_OK);
    IAcadMenuBar* bar = nullptr;
    ASSERT_EQ(application->get_MenuBar(&bar), S_OK);
    VARIANT index;
    VariantInit(&index);
    index.vt = VT_I4;
    IAcadPopupMenu* menu = nullptr;
    // Valid indexes run from 0 to 10, so these are the nearest wrong ones on either side.
    for (long at : {-1L, 11L}) {
        index.lVal = at;
        EXPECT_EQ(bar->Item(index, &menu), DISP_E_BADINDEX);
    }
    index.vt = VT_BSTR;
    // A null string owns no memory, so the variant needs no clearing.
    index.bstrVal = nullptr;
    EXPECT_EQ(bar->Item(index, &menu), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(menu, nullptr);
    bar->Release();
    application->Release();
}

}  // namespace
