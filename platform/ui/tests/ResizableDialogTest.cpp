/*
 * Drives a dialog made from the second page's template: its controls are moved and stretched with
 * the window, reordered among their siblings and answered by script. The layout tests give
 * SetControlProperty a table, resize the window through Grow and compare places measured by
 * PlaceOf. The fixture makes a fresh dialog for each test and destroys it afterwards. The last
 * test works without the fixture and reaches controls nested in a list box through names with a
 * slash.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/answers/DialogAnswering.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/VSListBox.h"
#include "platform/ui/tests/resource.h"
#include "platform/ui/windows/Styles.h"

namespace {

constexpr int kCombo = 20;
constexpr int kCheck = 21;

// The second page's template (a drop-down list and a check box) as a dialog of the CAD
// program that notes the drop-down's notices.
class SmallDialog : public CAcUiDialog {
public:
    SmallDialog() : CAcUiDialog(IDD_SECOND_PAGE) {}
    std::vector<UINT> comboNotices;

protected:
    // The low word is the control's id and the high word the notice's code. Noting the codes as
    // they arrive keeps their order for the drop-down test.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kCombo) comboNotices.push_back(HIWORD(wParam));
        return CAcUiDialog::OnCommand(wParam, lParam);
    }
};

// The place is turned from screen into the dialog's client coordinates, so it changes only when
// the control moves within the dialog.
CRect PlaceOf(CWnd& dialog, int id) {
    CRect place;
    dialog.GetDlgItem(id)->GetWindowRect(&place);
    dialog.ScreenToClient(&place);
    return place;
}

class Resizable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create(IDD_SECOND_PAGE)); }
    void TearDown() override { dialog.DestroyWindow(); }
    // Changes the outer size by the given amounts and keeps position and order; the client area
    // grows by the same amounts, as the frame stays the same.
    void Grow(int dx, int dy) {
        CRect window;
        dialog.GetWindowRect(&window);
        dialog.SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                            SWP_NOMOVE | SWP_NOZORDER);
    }

    SmallDialog dialog;
};

TEST_F(Resizable, ControlsMoveAndStretchByTheirShareOfTheChange) {
    const CRect combo = PlaceOf(dialog, kCombo);
    const CRect check = PlaceOf(dialog, kCheck);
    // The number is the percentage of the change that a control takes. Growing by 40 and 20 moves
    // the combo's right edge by 50% of 40, that is 20, and nothing downwards; the check box moves
    // by the full 40 and 20.
    DLGCTLINFO table[] = {{kCombo, ELASTICX, 50}, {kCheck, MOVEXY, 100}};
    ASSERT_TRUE(dialog.SetControlProperty(table, 2));
    Grow(40, 20);
    EXPECT_EQ(PlaceOf(dialog, kCombo),
              CRect(combo.left, combo.top, combo.right + 20, combo.bottom));
    CRect moved = check;
    moved.OffsetRect(40, 20);
    EXPECT_EQ(PlaceOf(dialog, kCheck), moved);
    Grow(-40, -20);
    EXPECT_EQ(PlaceOf(dialog, kCombo), combo) << "measured from the size at the table";
    EXPECT_EQ(PlaceOf(dialog, kCheck), check);
}

// The table is taken whole or not at all: the entry for 999 fails it, and so the valid entry for
// the combo has no effect either.
TEST_F(Resizable, ATableNamingAMissingControlIsRefused) {
    DLGCTLINFO table[] = {{kCombo, ELASTICX, 100}, {999, MOVEX, 100}};
    EXPECT_FALSE(dialog.SetControlProperty(table, 2));
    const CRect combo = PlaceOf(dialog, kCombo);
    Grow(30, 0);
    EXPECT_EQ(PlaceOf(dialog, kCombo), combo);
}

TEST_F(Resizable, AChoiceFromADropDownOpensAndClosesIt) {
    const HWND combo = ::GetDlgItem(dialog.m_hWnd, kCombo);
    for (const wchar_t* item : {L"Один", L"Два"})
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    // An empty string means that the answer was taken; otherwise the text tells why not.
    EXPECT_EQ(platform::ui::SetControlAnswer(combo, L"Два"), L"");
    // The user's click gives the combo the focus before it opens.
    EXPECT_EQ(dialog.comboNotices,
              (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}));
    EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(Resizable, SetWindowPosPutsAControlAfterASiblingOrFirst) {
    CWnd* combo = dialog.GetDlgItem(kCombo);
    CWnd* check = dialog.GetDlgItem(kCheck);
    ASSERT_EQ(dialog.GetWindow(GW_CHILD), combo);
    // The window given is the one to come before, so the combo lands behind the check box and the
    // check box becomes the first child.
    combo->SetWindowPos(check, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(dialog.GetWindow(GW_CHILD), check);
    EXPECT_EQ(check->GetWindow(GW_HWNDNEXT), combo);
    // Null equals HWND_TOP, so without SWP_NOZORDER it asks for the first place, not for no
    // change.
    combo->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(dialog.GetWindow(GW_CHILD), combo) << "the top";
    // The same null is ignored here because of the flag; otherwise the check box would go to the
    // top.
    check->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(dialog.GetWindow(GW_CHILD), combo) << "no order asked";
}

TEST(NestedAnswerNames, AControlInsideAnotherIsNamedThroughIt) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 400, 300), nullptr, 0));
    CVSListBox list;
    ASSERT_TRUE(list.Create(L"Слои", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 17));
    // Makes the buttons that the names New and Delete are looked up by.
    list.SetStandardButtons(AFX_VSLISTBOX_BTN_NEW | AFX_VSLISTBOX_BTN_DELETE);
    list.AddItem(L"Дно");
    list.AddItem(L"Откос");
    EXPECT_EQ(platform::ui::FindAnswerControl(parent.m_hWnd, L"17/New"),
              ::GetDlgItem(list.m_hWnd, AFX_VSLISTBOX_BTN_NEW_ID));
    // The part before the slash is the outer control's id, the rest a control inside it. This
    // picks the second item, index 1, which the Delete that follows needs as its selection;
    // pressing it leaves one of the two items.
    EXPECT_EQ(platform::ui::SetNamedControl(parent.m_hWnd, L"17/1", L"Откос"), L"");
    EXPECT_EQ(list.GetSelItem(), 1);
    EXPECT_EQ(platform::ui::SetNamedControl(parent.m_hWnd, L"17/Delete", L""), L"");
    EXPECT_EQ(list.GetCount(), 1);
    // The parent has no child 18, so the search ends with null at the first part of the name.
    EXPECT_EQ(platform::ui::FindAnswerControl(parent.m_hWnd, L"18/New"), nullptr);
    parent.DestroyWindow();
}

}  // namespace
