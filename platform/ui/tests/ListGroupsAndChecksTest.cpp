/*
 * Checks a report list with check boxes, its groups, and the version call of the common controls
 * library. The fixture builds four rows in two columns under a parent that records clicks, state
 * changes and focus notices. Tests click at points worked out from the list's layout constants or
 * press keys, then read back both the rows' state and what the parent heard. The parent's answer
 * to a click decides whether the list goes on to toggle the box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/SystemLibraries.h"
#include "platform/base/system/HResult.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

// A window holding a report list with check boxes; it answers each click with `handled` and
// counts the clicks and state changes it hears.
class ClickParent : public CWnd {
public:
    // A click is recorded and answered here without reaching the base class, with `handled` as the
    // result the list gets back. The other notices are counted where needed and still passed on.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
        if (notice->code == NM_CLICK) {
            // NMITEMACTIVATE begins with an NMHDR, so the same pointer can be read as the larger
            // record once the code is known to be NM_CLICK.
            const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
            clicks.push_back(click->iItem);
            *result = handled;
            return TRUE;
        }
        if (notice->code == LVN_ITEMCHANGED) ++changes;
        if (notice->code == NM_SETFOCUS) ++focused;
        return CWnd::OnNotify(wParam, lParam, result);
    }

    // Zero lets the list carry on with its own work on the click; nonzero makes it leave the check
    // box alone.
    LRESULT handled = 0;
    std::vector<int> clicks;
    int changes = 0;
    int focused = 0;
};

class ListOfRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 250, 250), &parent, 9));
        list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        // The first column ends at x 50. The hit tests rely on this: x 30 is still in the first
        // cell, x 60 is in the second.
        list.InsertColumn(0, L"", LVCFMT_LEFT, 50);
        list.InsertColumn(1, L"Наименование", LVCFMT_LEFT, 100);
        for (const wchar_t* name : {L"Задвижка", L"Отвод", L"Труба", L"Опора"})
            list.InsertItem(list.GetItemCount(), name);
    }
    void TearDown() override {
        list.DestroyWindow();
        parent.DestroyWindow();
    }

    // The middle of a row's check box, or of its first cell right of the box.
    static CPoint At(int row, bool onBox) {
        // The row's top is the header height plus the heights of the rows above it; 8 more pixels
        // move the point inside the row.
        return CPoint(onBox ? platform::ui::kListCheckBoxWidth / 2 : 30,
                      platform::ui::kListHeaderHeight + row * platform::ui::kListRowHeight + 8);
    }

    // Writes the selected row numbers one after another, so rows 1, 2 and 3 give "123". This is
    // unambiguous only while row numbers have one digit.
    std::wstring Selected() const {
        std::wstring rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemState(row, LVIS_SELECTED) != 0) rows += std::to_wstring(row);
        return rows;
    }

    ClickParent parent;
    CListCtrl list;
};

TEST_F(ListOfRows, OnlyTheCheckBoxOfTheFirstCellIsTheStateIcon) {
    UINT flags = 0;
    EXPECT_EQ(list.HitTest(At(2, true), &flags), 2);
    EXPECT_EQ(flags, LVHT_ONITEMSTATEICON);
    EXPECT_EQ(list.HitTest(At(2, false), &flags), 2);
    EXPECT_EQ(flags, LVHT_ONITEMLABEL);
    // Same height as the check box, but in the second column, so the row is hit on its label.
    EXPECT_EQ(list.HitTest(CPoint(60, At(2, true).y), &flags), 2);
    EXPECT_EQ(flags, LVHT_ONITEMLABEL);
    // The call replaces the whole set of extended styles. Leaving out LVS_EX_CHECKBOXES removes
    // the boxes, and the point that hit a box before now hits the label.
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    EXPECT_EQ(list.HitTest(At(2, true), &flags), 2);
    EXPECT_EQ(flags, LVHT_ONITEMLABEL);
    EXPECT_EQ(list.HitTest(CPoint(5, 300), &flags), -1);
    EXPECT_EQ(flags, LVHT_NOWHERE);
}

TEST_F(ListOfRows, AClickOnTheBoxTogglesItUnlessTheParentHandlesTheClick) {
    platform::ui::Click(list.m_hWnd, At(1, true));
    EXPECT_EQ(parent.clicks, std::vector<int>{1});
    EXPECT_TRUE(list.GetCheck(1));
    // Switching the box is itself one item change, though the selection stays empty.
    EXPECT_EQ(parent.changes, 1);
    // The box leaves the selection as it was.
    EXPECT_EQ(Selected(), L"");
    platform::ui::Click(list.m_hWnd, At(1, true));
    EXPECT_FALSE(list.GetCheck(1));

    // From here the parent claims each click, so row 3 stays unchecked although its click is still
    // recorded.
    parent.handled = 1;
    platform::ui::Click(list.m_hWnd, At(3, true));
    EXPECT_FALSE(list.GetCheck(3));
    EXPECT_EQ(parent.clicks, (std::vector<int>{1, 1, 3}));

    // A click beside the box selects the row and is heard too; the box stays.
    platform::ui::Click(list.m_hWnd, At(2, false));
    EXPECT_EQ(Selected(), L"2");
    EXPECT_FALSE(list.GetCheck(2));
    EXPECT_EQ(parent.clicks.back(), 2);
}

TEST_F(ListOfRows, TheParentHearsWhenTheListTakesTheFocus) {
    list.SetFocus();
    EXPECT_EQ(parent.focused, 1);
    // A click in the list that has the focus already tells nothing new.
    platform::ui::Click(list.m_hWnd, At(2, false));
    EXPECT_EQ(parent.focused, 1);
}

TEST_F(ListOfRows, ShiftWithAnArrowExtendsTheSelectionAndCtrlSpaceTogglesTheFocusedRow) {
    // This click makes row 1 the fixed end of the selection. Two Shift+Down presses carry the
    // focus to row 3 and select 1 to 3; Shift+Up brings it back to row 2 and row 3 drops out. The
    // plain Up then moves to row 1 and selects it alone.
    platform::ui::Click(list.m_hWnd, At(1, false));
    // PressKey is given no window, so the list takes the focus before any key is sent.
    list.SetFocus();
    platform::ui::PressKey(VK_DOWN, platform::ui::Shift);
    platform::ui::PressKey(VK_DOWN, platform::ui::Shift);
    EXPECT_EQ(Selected(), L"123");
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);
    platform::ui::PressKey(VK_UP, platform::ui::Shift);
    EXPECT_EQ(Selected(), L"12");
    platform::ui::PressKey(VK_UP);
    EXPECT_EQ(Selected(), L"1");
    platform::ui::PressKey(VK_SPACE, platform::ui::Control);
    EXPECT_EQ(Selected(), L"");
    // Ctrl+Space changed the mark only; the focus stays on row 1, which is why the second press
    // selects the same row again.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
    platform::ui::PressKey(VK_SPACE, platform::ui::Control);
    EXPECT_EQ(Selected(), L"1");
}

TEST_F(ListOfRows, GroupsHaveUniqueIdsAndRowsLeaveARemovedGroup) {
    const auto group = [](int id, const wchar_t* header) {
        LVGROUP made;
        made.mask = LVGF_GROUPID | LVGF_HEADER | LVGF_ALIGN;
        made.iGroupId = id;
        // The record only borrows the text. The cast is needed because pszHeader is not const, and
        // the literals passed in outlive the calls.
        made.pszHeader = const_cast<wchar_t*>(header);
        made.uAlign = LVGA_HEADER_LEFT;
        return made;
    };
    LVGROUP supply = group(0, L"(С1)Подающая");
    LVGROUP back = group(1, L"(С1)Обратная");
    EXPECT_EQ(list.InsertGroup(0, &supply), 0);
    EXPECT_EQ(list.InsertGroup(1, &back), 1);
    // The index 2 is free and the header is new, but id 1 is taken, so the insertion fails and the
    // count stays at 2.
    LVGROUP again = group(1, L"(С2)Подающая");
    EXPECT_EQ(list.InsertGroup(2, &again), -1);
    EXPECT_EQ(list.GetGroupCount(), 2);

    wchar_t header[64] = {};
    LVGROUP read;
    read.mask = LVGF_HEADER;
    read.pszHeader = header;
    // The caller owns the buffer for the header; this is its length in characters, not bytes.
    read.cchHeader = 64;
    EXPECT_EQ(list.GetGroupInfo(1, &read), 1);
    EXPECT_EQ(std::wstring(header), L"(С1)Обратная");
    EXPECT_EQ(list.GetGroupInfo(5, &read), -1);

    LVITEM row;
    row.mask = LVIF_GROUPID;
    row.iItem = 2;
    row.iGroupId = 1;
    EXPECT_TRUE(list.SetItem(&row));
    // Asks for the group field alone. A row that was put in no group reads as I_GROUPIDNONE, and
    // so does row 2 once its group is removed.
    const auto groupOf = [this](int index) {
        LVITEM item;
        item.mask = LVIF_GROUPID;
        item.iItem = index;
        list.GetItem(&item);
        return item.iGroupId;
    };
    EXPECT_EQ(groupOf(2), 1);
    EXPECT_EQ(groupOf(0), I_GROUPIDNONE);
    EXPECT_EQ(list.RemoveGroup(1), 1);
    EXPECT_FALSE(list.HasGroup(1));
    EXPECT_EQ(groupOf(2), I_GROUPIDNONE);
    EXPECT_EQ(list.RemoveGroup(1), -1);
    list.RemoveAllGroups();
    EXPECT_EQ(list.GetGroupCount(), 0);

    EXPECT_FALSE(list.IsGroupViewEnabled());
    // The result tells whether the view changed: 1 when it is switched on, 0 when it was on
    // already.
    EXPECT_EQ(list.EnableGroupView(TRUE), 1);
    EXPECT_EQ(list.EnableGroupView(TRUE), 0);
    EXPECT_TRUE(list.IsGroupViewEnabled());
}

TEST(CommonControlsLibrary, TellsVersionSixToACallerThatGivesTheRecordSize) {
    HMODULE library = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(library, nullptr);
    const auto version =
        reinterpret_cast<DLLGETVERSIONPROC>(GetProcAddress(library, "DllGetVersion"));
    ASSERT_NE(version, nullptr);
    DLLVERSIONINFO info;
    // The caller states the record size in cbSize before the call. The size 20 is accepted, while
    // 16 below is refused with E_INVALIDARG and the major version stays 0.
    info.cbSize = 20;
    EXPECT_EQ(version(&info), S_OK);
    EXPECT_EQ(info.dwMajorVersion, 6u);
    EXPECT_EQ(info.dwMinorVersion, 0u);
    DLLVERSIONINFO wrongSize;
    wrongSize.cbSize = 16;
    EXPECT_EQ(version(&wrongSize), E_INVALIDARG);
    EXPECT_EQ(wrongSize.dwMajorVersion, 0u);
    EXPECT_TRUE(FreeLibrary(library));
}

}  // namespace
