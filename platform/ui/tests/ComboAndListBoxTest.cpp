/*
 * Checks combo boxes and list boxes under a parent window that records the notification codes it
 * receives. The tests change the controls by program calls, which are expected to stay silent, and
 * by clicks and typing, which are expected to notify, and then compare texts, selections and
 * codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/Mouse.h"

namespace {

// A parent that records the notification codes of its children's commands.
class Listener : public CWnd {
public:
    std::vector<UINT> codes;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        // The high word of wParam is the notification code; the low word, the control's id, is not
        // kept.
        codes.push_back(HIWORD(wParam));
        return TRUE;
    }
};

class ComboAndListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 300), nullptr, 0));
    }
    void TearDown() override { parent.DestroyWindow(); }

    static std::wstring Text(const CWnd& window) {
        CString text;
        window.GetWindowText(text);
        return text.str();
    }

    // The controls are locals of the test bodies, so they are gone before TearDown destroys this
    // window.
    Listener parent;
};

TEST_F(ComboAndListBoxTest, AnEditableComboTakesTypedTextAndTellsOnlyTheUsersEdits) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 120, 100), &parent, 5));
    combo.AddString(L"North");
    combo.AddString(L"South");
    combo.SetCurSel(1);
    EXPECT_EQ(Text(combo), L"South");
    combo.SetWindowText(L"East");
    EXPECT_TRUE(parent.codes.empty()) << "the program's own changes are not edits";

    // The click moves the focus into the combo's inner edit, which hwndItem names.
    platform::ui::Click(combo.m_hWnd, POINT{2, 2});
    COMBOBOXINFO info;
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));
    ASSERT_NE(info.hwndItem, nullptr);
    EXPECT_EQ(::GetFocus(), info.hwndItem);
    ::SendMessageW(info.hwndItem, EM_SETSEL, 0, -1);
    // All the text was selected just before, so the typing replaces "East".
    platform::ui::TypeText(L"West");
    EXPECT_EQ(Text(combo), L"West");
    // Looks for the code anywhere, as the number of edit notifications is not what is tested.
    EXPECT_NE(std::find(parent.codes.begin(), parent.codes.end(), CBN_EDITCHANGE),
              parent.codes.end());
    EXPECT_EQ(parent.codes.front(), CBN_SETFOCUS);

    // Matches the start of an item whatever its case, so "no" finds "North"; -1 searches from the
    // first item. The failed search below leaves this selection in place.
    EXPECT_EQ(combo.SelectString(-1, L"no"), 0);
    EXPECT_EQ(Text(combo), L"North");
    EXPECT_EQ(combo.SelectString(-1, L"x"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 0);
}

TEST_F(ComboAndListBoxTest, ADropDownListShowsOnlyItsSelectionAndSortsWhenAsked) {
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 120, 100), &parent, 6));
    for (const wchar_t* text : {L"pear", L"Apple", L"fig"}) combo.AddString(text);
    CString first;
    combo.GetLBText(0, first);
    EXPECT_EQ(first, L"Apple");
    // Sorted, the items are Apple, fig, pear, which puts the match at 2.
    EXPECT_EQ(combo.FindStringExact(-1, L"PEAR"), 2);
    // This style has no edit to take the text, and with nothing selected the combo reads as empty.
    combo.SetWindowText(L"plum");
    EXPECT_EQ(Text(combo), L"");
    COMBOBOXINFO info;
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));
    EXPECT_EQ(info.hwndItem, nullptr);
}

TEST_F(ComboAndListBoxTest, AListBoxSelectsTheClickedRowAndNotifiesWhenAsked) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent, 7));
    for (const wchar_t* text : {L"one", L"two", L"three"}) list.AddString(text);
    list.SetItemData(2, 33);
    // Rows are 16 pixels high here: y = 35 lies in the third row, from 32 to 47, which is index 2.
    platform::ui::Click(list.m_hWnd, POINT{5, 2 * 16 + 3});
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.GetItemData(2), 33u);
    platform::ui::DoubleClick(list.m_hWnd, POINT{5, 3});
    // The first code is from the single click on row 2; the double click then selects row 0 and
    // reports both the change and itself.
    EXPECT_EQ(parent.codes, (std::vector<UINT>{LBN_SELCHANGE, LBN_SELCHANGE, LBN_DBLCLK}));
    // The search starts after index 0, so "T" finds "two" before "three".
    EXPECT_EQ(list.FindString(0, L"T"), 1);
    EXPECT_EQ(list.SelectString(-1, L"thr"), 2);
    parent.codes.clear();
    // A selection made by the program sends no notification.
    list.SetCurSel(0);
    EXPECT_TRUE(parent.codes.empty());
}

}  // namespace
