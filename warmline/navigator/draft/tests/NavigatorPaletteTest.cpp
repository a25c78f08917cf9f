// The navigator palette on the tests' drawing: its children and menu, the grid of the selected
// item, finding a picked entity, showing and editing the selected one, and the tree emptied
// when its drawing goes.

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiCoupledGroupCtrl.h"
#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/menus/Menu.h"
#include "warmline/navigator/draft/tests/NavigatorTestDrawing.h"

namespace {

using namespace navigatortest;

// The ids the entity editors were handed, by class.
std::vector<std::pair<char, AcDbObjectId>> g_edited;

// The holder takes plain function pointers, which can carry no state, so the three editors report
// through the global list, each with its own letter.
void EditPolyline(AcDbObjectId id) { g_edited.emplace_back('p', id); }
void EditBlock(AcDbObjectId id) { g_edited.emplace_back('b', id); }
void EditLine(AcDbObjectId id) { g_edited.emplace_back('l', id); }

// Adds to the drawing fixture editors that only record their calls, a readout of the grid and a
// scripted pick.
class NavigatorPalette : public NavigatorDrawing {
protected:
    void SetUp() override {
        NavigatorDrawing::SetUp();
        // The list and the shown messages below outlive a single test, so both are emptied to keep
        // one test's entries out of the next.
        g_edited.clear();
        Holder().SetEntityEditors({&EditPolyline, &EditBlock, &EditLine});
        platform::Interaction::instance().ClearShownMessages();
    }

    // Each row as "group/name | text".
    std::vector<std::string> GridRows() {
        // Goes through groups and then their rows, so a group without rows leaves no string. Every
        // row is also checked to be read-only on the way, which makes each test that reads the
        // grid check this too.
        std::vector<std::string> rows;
        CMFCPropertyGridCtrl& grid = *palette.GetGrid();
        for (int g = 0; g < grid.GetPropertyCount(); ++g) {
            CMFCPropertyGridProperty* group = grid.GetProperty(g);
            for (int r = 0; r < group->GetSubItemsCount(); ++r) {
                CMFCPropertyGridProperty* row = group->GetSubItem(r);
                rows.push_back(platform::WideToUtf8(group->GetName()) + "/" +
                               platform::WideToUtf8(row->GetName()) + " | " +
                               platform::WideToUtf8(row->FormatProperty().GetString()));
                EXPECT_FALSE(row->IsAllowEdit()) << rows.back();
            }
        }
        return rows;
    }

    void Pick(const wchar_t* point) {
        // The answer has to be queued first: SendMessage returns only after the command has run,
        // and the command asks for the point while it runs.
        platform::Interaction::instance().QueuePromptAnswer(point);
        palette.SendMessage(WM_COMMAND, wl::kFindObjectCommand);
    }
};

TEST_F(NavigatorPalette, HoldsItsButtonsOverTheSplitTreeAndGrid) {
    struct Button {
        UINT id;
        const wchar_t* caption;
        CRect rect;
    };
    // The ids are written as numbers here, so a changed constant fails the test. The buttons are
    // 16 units square and start 25 apart, at 2, 27 and 52.
    for (const Button& b : {Button{5104, L"IDB_SHOW_BMP", CRect(2, 2, 18, 18)},
                            Button{5103, L"IDB_FIND_BMP", CRect(27, 2, 43, 18)},
                            Button{5105, L"IDB_PROP_BMP", CRect(52, 2, 68, 18)}}) {
        CWnd* button = palette.GetDlgItem(b.id);
        ASSERT_NE(button, nullptr) << b.id;
        CString caption;
        button->GetWindowText(caption);
        EXPECT_EQ(caption, b.caption);
        CRect rect;
        button->GetWindowRect(&rect);
        // Window rectangles come in screen coordinates and are brought into the palette's before
        // they are compared.
        palette.ScreenToClient(&rect);
        EXPECT_EQ(rect, b.rect) << b.id;
    }
    CWnd* group = palette.GetDlgItem(wl::kNavigatorGroupId);
    ASSERT_NE(group, nullptr);
    // The tree and the grid are children of the group control and not of the palette itself, so
    // they are looked up through it.
    EXPECT_EQ(group->GetDlgItem(wl::kNavigatorTreeId), &Tree());
    EXPECT_EQ(group->GetDlgItem(wl::kNavigatorGridId), palette.GetGrid());
    CRect area;
    palette.GetClientRect(&area);
    CRect placed;
    group->GetWindowRect(&placed);
    palette.ScreenToClient(&placed);
    // The group starts at y = 32, below the buttons, and takes the rest of the client area, both
    // at the first size and after the resize that follows.
    EXPECT_EQ(placed, CRect(0, 32, area.Width(), area.Height()));
    palette.MoveWindow(0, 0, 200, 300);
    group->GetWindowRect(&placed);
    palette.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(0, 32, 200, 300));
    // The tree keeps its share of the panes as the palette is resized.
    for (const int height : {300, 632}) {
        palette.MoveWindow(0, 0, 200, height);
        CRect tree;
        Tree().GetWindowRect(&tree);
        // What the panes share is the height without the button strip and the splitter: for 632
        // that is 600 less the splitter. The tree gets 0.7 of it, give or take one unit for
        // rounding to whole pixels.
        const int room = height - 32 - CAdUiCoupledGroupCtrl::kSplitterHeight;
        EXPECT_NEAR(tree.Height(), 0.7 * room, 1.0) << height;
    }
}

// The CAD program makes a set's palettes from their class names.
TEST_F(NavigatorPalette, IsMadeFromItsClassNameWithItsPanes) {
    // The class is registered under its bare name, without the namespace.
    const CRuntimeClass* found = CRuntimeClass::FromName("CDraftPalette");
    ASSERT_EQ(found, wl::CDraftPalette::GetThisClass());
    std::unique_ptr<CObject> made(found->CreateObject());
    auto* navigator = dynamic_cast<wl::CDraftPalette*>(made.get());
    ASSERT_NE(navigator, nullptr);
    CAdUiPaletteSet other;
    ASSERT_TRUE(other.Create(L"Другой набор", WS_POPUP, CRect(0, 0, 300, 400), acedGetAcadFrame()));
    // The palette made by name has to get its tree and grid windows through being added to a set,
    // with no other call from the test.
    ASSERT_EQ(other.AddPalette(navigator), 0);
    EXPECT_NE(navigator->GetTree()->GetSafeHwnd(), nullptr);
    EXPECT_NE(navigator->GetGrid()->GetSafeHwnd(), nullptr);
    // The window is destroyed while the set and the palette object both still exist; at the end of
    // the scope the set goes first and the object after it.
    navigator->DestroyWindow();
}

TEST_F(NavigatorPalette, ARightClickOpensTheMenuWithItsShortcuts) {
    // Menus shown earlier are forgotten, so that the count of one below covers this message alone.
    platform::ui::ClearShownMenus();
    palette.SendMessage(wl::kTreeMenuMessage);
    const auto shown = platform::ui::ShownMenus();
    ASSERT_EQ(shown.size(), 1u);
    std::vector<std::wstring> texts;
    for (const auto& item : shown[0].items) texts.push_back(item.text);
    // The empty text is the separator; a tab divides each caption from its shortcut.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Показать объект\tDblClk", L"Найти объект\tCtrl+F",
                                                L"", L"Свойства объекта\tAlt+Enter"}));
}

TEST_F(NavigatorPalette, TheGridShowsTheSelectedItemsRowsReadOnly) {
    // Each selection must replace the rows of the one before, so the three steps also show that
    // the grid is emptied in between.
    Tree().SelectItem(Tree().GetRootItem());
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"Общие/Путь | c:\\work\\plan.dwg",
                                                    "Общие/Внешние ссылки | Нет"}));
    Tree().SelectItem(wl::FindChildByText(&Tree(), Tree().GetRootItem(), L"План"));
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"Общие/Масштаб плана | 1:1000",
                                                    "Координатная сетка/Шаг сетки | 50"}));
    Tree().SelectItem(wl::FindChildByText(&Tree(), Tree().GetRootItem(), L"Схема"));
    // No rows alone could also mean an untouched empty grid, so the group is counted as well.
    EXPECT_TRUE(GridRows().empty());
    EXPECT_EQ(palette.GetGrid()->GetPropertyCount(), 1) << "the empty group \"Общие\"";
}

TEST_F(NavigatorPalette, AFoundEntitysItemIsSelected) {
    // The point is given as typed text, and success shows in two ways: the support's item becomes
    // selected and no message appears.
    Pick(L"301,300");
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(kFixedSupport));
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

TEST_F(NavigatorPalette, AnEntityNoItemShowsIsReportedAndTheSelectionStays) {
    Tree().SelectItem(ItemOf(kFirstSegment));
    // The message box opens inside the command, so its answer must be waiting beforehand.
    platform::Interaction::instance().QueueMessageBoxAnswer(IDOK);
    // The message also proves that an entity was hit: a pick that fails ends FindObject without
    // one.
    Pick(L"550,510");
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Объект отсутствует в дереве!");
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(kFirstSegment));
}

TEST_F(NavigatorPalette, ADoubleClickZoomsToTheSelectedEntity) {
    // The selection alone decides what is zoomed to; the double-click message carries no item.
    Tree().SelectItem(ItemOf(kSecondSegment));
    palette.SendMessage(wl::kTreeDoubleClickMessage);
    const platform::ed::View& view = platform::ed::sessionVariables().view;
    // The centre is compared exactly but for rounding, while the height has only a lower bound,
    // since the zoom may show more than the entity itself.
    EXPECT_NEAR(view.center.x, 100, 1e-9);
    EXPECT_NEAR(view.center.y, 40, 1e-9);
    EXPECT_GE(view.height, 80);
}

TEST_F(NavigatorPalette, PropertiesGoToTheEditorOfTheEntitysClass) {
    Tree().SelectItem(ItemOf(kFirstSegment));
    palette.SendMessage(WM_COMMAND, wl::kObjectPropertiesCommand);
    Tree().SelectItem(ItemOf(kIntersection));
    palette.SendMessage(WM_COMMAND, wl::kObjectPropertiesCommand);
    // The root item leads to no editor, so the list must still hold just two entries: the segment
    // as a line and the intersection as a block reference.
    Tree().SelectItem(Tree().GetRootItem());
    palette.SendMessage(WM_COMMAND, wl::kObjectPropertiesCommand);
    EXPECT_EQ(g_edited, (std::vector<std::pair<char, AcDbObjectId>>{{'l', ids[kFirstSegment]},
                                                                    {'b', ids[kIntersection]}}));
}

TEST_F(NavigatorPalette, TheTreeGoesWithItsDrawingOrWhenAnotherBecomesCurrent) {
    // This drawing is never made current; the holder only compares its address with that of the
    // shown one.
    const wl::CWLDraft other(L"c:\\work\\other.dwg");
    // Neither call concerns the tree: the first closes a drawing it does not show, the second
    // activates the one it does.
    Holder().DraftClosing(&other);
    Holder().DraftActivated(draft.get());
    EXPECT_NE(Tree().GetCount(), 0u);
    Holder().DraftActivated(&other);
    EXPECT_EQ(Tree().GetCount(), 0u);
    // The tree was emptied above and is built again, so that closing is tested on a full one. The
    // session's current drawing has not changed, so Refresh takes the fixture's again.
    ASSERT_TRUE(Holder().Refresh());
    Holder().DraftClosing(draft.get());
    EXPECT_EQ(Tree().GetCount(), 0u);
    EXPECT_EQ(Holder().GetShownDraft(), nullptr);
}

TEST_F(NavigatorPalette, MouseMessagesAreRelayedToTheTips) {
    MSG message{};
    // The message is addressed to the tree, a window nested inside the palette, to check that
    // messages of inner windows reach the tips as well.
    message.hwnd = Tree().GetSafeHwnd();
    message.message = WM_MOUSEMOVE;
    // Called directly, since the test runs no message loop that would do it.
    palette.PreTranslateMessage(&message);
    EXPECT_EQ(palette.GetToolTips().RelayedCount(), 1);
    CString tip;
    // Tips are looked up by the button's window, so this also checks that the text is tied to the
    // right button.
    palette.GetToolTips().GetText(tip, palette.GetDlgItem(wl::kFindObjectCommand));
    EXPECT_EQ(tip, L"Найти объект чертежа в дереве");
}

}  // namespace
