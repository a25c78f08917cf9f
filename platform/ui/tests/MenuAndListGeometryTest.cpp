/*
 * Checks popup menus answered through the interaction service and the geometry of a scrolling
 * report list. Menu tests queue an answer first, then track the menu, then look at the posted
 * command, the recorded faults and the list of shown menus. List tests call MakeList, which makes
 * a list too small for its ten rows and three columns, so that scrolling, hit tests and key moves
 * have something to do.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/tests/CommandWindow.h"
#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/Keyboard.h"

namespace {

using platform::ui::tests::CommandWindow;

class MenuAndListGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The interaction service, the message queue and the record of shown menus outlive a
        // single test, so they are emptied before each one.
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        platform::ui::ClearShownMenus();
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 400, 400), nullptr, 0));
        ASSERT_TRUE(m_menu.CreatePopupMenu());
        m_menu.AppendMenu(MF_STRING, 11, L"Open\tCtrl+O");
        m_menu.AppendMenu(MF_SEPARATOR);
        m_menu.AppendMenu(MF_GRAYED, 12, L"Close");
    }
    void TearDown() override {
        m_owner.DestroyWindow();
        platform::Interaction::instance().Reset();
    }
    void MakeList() {
        ASSERT_TRUE(
            m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 150, 100), &m_owner, 7));
        // An index past the end appends, so the columns stand in the order 60, 80, 40. Together
        // they take 180 pixels in a list 150 wide.
        for (int width : {60, 80, 40}) m_list.InsertColumn(99, L"c", LVCFMT_LEFT, width);
        for (int row = 0; row < 10; ++row) m_list.InsertItem(row, L"r");
    }

    CommandWindow m_owner;
    CMenu m_menu;
    CListCtrl m_list;
};

TEST_F(MenuAndListGeometryTest, AnAnsweredMenuPostsTheChosenCommandAndRecordsItself) {
    // An item can be named by its text, with or without the shortcut after the tab, or by its
    // command id. A greyed item and an unknown name choose nothing and count as faults; an empty
    // answer chooses nothing without a fault.
    const struct {
        const wchar_t* answer;
        UINT command;
        bool fault;
    } cases[] = {{L"Open", 11, false}, {L"Open\tCtrl+O", 11, false}, {L"11", 11, false},
                 {L"Close", 0, true},  {L"Nothing", 0, true},        {L"", 0, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer);
        m_owner.commands.clear();
        platform::Interaction::instance().QueueDialogAnswer({each.answer, {}});
        m_menu.TrackPopupMenu(TPM_LEFTBUTTON, 5, 6, &m_owner);
        // The command is posted, not sent, so the owner has it only after the messages are pumped.
        platform::ui::PumpMessages();
        EXPECT_EQ(m_owner.commands,
                  each.command != 0 ? std::vector<UINT>{each.command} : std::vector<UINT>{});
        EXPECT_EQ(platform::Interaction::instance().TakeAnswerFaults().empty(), !each.fault);
        EXPECT_EQ(platform::ui::ShownMenus().back().chosen, each.command);
    }
    // The record keeps the menus in the order shown, and the separator counts as one of the three
    // items.
    EXPECT_EQ(platform::ui::ShownMenus().front().items.size(), 3u);
    EXPECT_EQ(platform::ui::ShownMenus().front().at.y, 6);
}

TEST_F(MenuAndListGeometryTest, AMenuWithoutAnAnswerChoosesNothingAndReturnCmdGivesTheId) {
    EXPECT_EQ(m_menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
    platform::Interaction::instance().QueueDialogAnswer({L"Open", {}});
    // With TPM_RETURNCMD the id comes back as the result and nothing is posted, which is why the
    // owner's commands stay empty after pumping.
    EXPECT_EQ(m_menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 11);
    platform::ui::PumpMessages();
    EXPECT_TRUE(m_owner.commands.empty());
    m_menu.DestroyMenu();
    EXPECT_EQ(::GetMenuItemCount(m_menu.m_hMenu), -1);
}

TEST_F(MenuAndListGeometryTest, SubItemRectanglesAndHitTestsFollowTheScrolling) {
    MakeList();
    CRect cell;
    ASSERT_TRUE(m_list.GetSubItemRect(2, 1, LVIR_LABEL, cell));
    const int top = platform::ui::kListHeaderHeight + 2 * platform::ui::kListRowHeight;
    // Column 1 runs from 60 to 60 + 80 = 140. The bounds of the whole row, read next, end at 60 +
    // 80 + 40 = 180.
    EXPECT_EQ(cell, CRect(60, top, 140, top + platform::ui::kListRowHeight));
    ASSERT_TRUE(m_list.GetItemRect(2, &cell, LVIR_BOUNDS));
    EXPECT_EQ(cell.right, 180);
    // Sideways the list can move only 180 - 150 = 30 pixels, so 500 is cut to 30; three row
    // heights down put row 3 at the top.
    m_list.Scroll(CSize(500, 3 * platform::ui::kListRowHeight));
    EXPECT_EQ(m_list.GetScrollPos(SB_HORZ), 30) << "no further than the widest column's end";
    EXPECT_EQ(m_list.GetTopIndex(), 3);
    LVHITTESTINFO hit;
    // With 30 pixels scrolled away, x 35 stands for 65 in the full row, which lies in column 1 (60
    // to 140).
    hit.pt = POINT{35, platform::ui::kListHeaderHeight + 1};
    EXPECT_EQ(m_list.SubItemHitTest(&hit), 3);
    EXPECT_EQ(hit.iSubItem, 1);
    EXPECT_EQ(hit.flags, LVHT_ONITEMLABEL);
    // This point is inside the header, so it hits no row.
    hit.pt = POINT{35, 5};
    EXPECT_EQ(m_list.SubItemHitTest(&hit), -1);
    EXPECT_EQ(hit.flags, LVHT_NOWHERE);
    m_list.EnsureVisible(0, FALSE);
    EXPECT_EQ(m_list.GetTopIndex(), 0);
    m_list.EnsureVisible(9, FALSE);
    // The division gives the number of whole rows below the header; bringing row 9 into view
    // scrolls just far enough to make it the last of them.
    EXPECT_EQ(m_list.GetTopIndex(),
              10 - (100 - platform::ui::kListHeaderHeight) / platform::ui::kListRowHeight);
}

TEST_F(MenuAndListGeometryTest, KeysAndClicksMoveTheFocusedRowAndDeletingPassesTheFocusOn) {
    MakeList();
    m_list.SetFocus();
    platform::ui::Click(m_list.m_hWnd, POINT{10, platform::ui::kListHeaderHeight + 1});
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), 0);
    // Each step starts from the row the step before reached, so the order matters. Up at row 0
    // stays there.
    const struct {
        UINT key;
        int row;
    } moves[] = {{VK_DOWN, 1}, {VK_END, 9}, {VK_UP, 8}, {VK_HOME, 0}, {VK_UP, 0}, {VK_NEXT, 5}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.key);
        SendMessageW(m_list.m_hWnd, WM_KEYDOWN, move.key, 0);
        EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), move.row);
        EXPECT_EQ(m_list.GetSelectedCount(), 1u);
    }
    // Row 5 has the focus from the last move. The row after it slides to index 5 and takes the
    // focus over.
    m_list.DeleteItem(5);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), 5);
}

TEST_F(MenuAndListGeometryTest, GridLinesKeepTheSystemColourUntilAnOutlineColourIsSet) {
    MakeList();
    EXPECT_EQ(m_list.GetOutlineColor(), GetSysColor(COLOR_3DLIGHT));
    // The setter returns the colour in force before the call, here still the system one.
    EXPECT_EQ(m_list.SetOutlineColor(RGB(9, 8, 7)), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(m_list.GetOutlineColor(), RGB(9, 8, 7));
    EXPECT_EQ(m_list.SetOutlineColor(RGB(1, 2, 3)), RGB(9, 8, 7));
}

}  // namespace
