/*
 * Drives the controls of the specification dialogs in real windows: the nets list, the bitmap
 * buttons, the number field and the layout of the item dialog. The fixture creates a popup parent
 * for each test, and the controls are made as its children. Input goes through keyboard and mouse
 * helpers or window calls, and the outcome is read back from the windows. The tests destroy their
 * controls before TearDown destroys the parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/resource.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/specification/dialogs/NetsListCtrl.h"
#include "bom/specification/dialogs/SpecDeviceDlg.h"
#include "bom/specification/dialogs/SpecNumberEdit.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

class SpecDialogControls : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs without a parent window.
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override { parent.DestroyWindow(); }

    CWnd parent;
};

TEST_F(SpecDialogControls, NoColumnOfTheNetsListGetsNarrowerThanTheMinimum) {
    spec::CNetsListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 7));
    // The minimum starts at 0, which holds no column back.
    EXPECT_EQ(list.GetMinColumnWidth(), 0);
    list.InsertColumn(0, L"На спецификацию", LVCFMT_LEFT, 50);
    list.InsertColumn(1, L"Позиция", LVCFMT_LEFT, 100);
    list.SetMinColumnWidth(20);
    // Dragged by the user, and set by the program.
    platform::ui::DragHeaderDivider(list.GetHeaderCtrl()->GetSafeHwnd(), 1, 5);
    EXPECT_EQ(list.GetColumnWidth(1), 20);
    list.SetColumnWidth(0, 3);
    EXPECT_EQ(list.GetColumnWidth(0), 20);
    // A width above the minimum passes unchanged, whereas the 3 before was raised to 20.
    list.SetColumnWidth(0, 35);
    EXPECT_EQ(list.GetColumnWidth(0), 35);
    list.DestroyWindow();
}

// Each bitmap button of the specification dialogs finds the picture its caption names.
TEST_F(SpecDialogControls, TheBitmapButtonsFindTheirPictures) {
    // The part before the bar names the picture, the part after it is the tooltip:
    // "EDIT|Редактировать" loads EDIT and shows Редактировать.
    for (const wchar_t* caption : {L"NEW_DEV|Создать", L"EDIT|Редактировать", L"DELETE_DV|Удалить",
                                   L"SPEC|Спецификация", L"WORK|Ведомость работ", L"TO_EXCEL|Excel",
                                   L"TO_WORD|Word", L"TO_ACAD|Acad", L"CHOOSE|Выбрать"}) {
        SCOPED_TRACE(std::wstring(caption));
        CAdUiBitmapButton button;
        ASSERT_TRUE(button.Create(caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 30, 20), &parent, 5));
        EXPECT_TRUE(button.AutoLoad());
        EXPECT_EQ(std::wstring(button.GetToolTipText().GetString()),
                  std::wstring(caption).substr(std::wstring(caption).find(L'|') + 1));
        button.DestroyWindow();
    }
}

// The number field is left after the user typed into it.
TEST_F(SpecDialogControls, ACountLeftAfterTypingIsRoundedUpOrRestoredKeepingTheFocus) {
    struct Case {
        spec::CSpecNumberEdit::RoundMode mode;
        const wchar_t* typed;
        const wchar_t* shown;
        // True where the typed text is no number: the field then takes the focus back and restores
        // its value.
        bool keepsFocus;
    };
    // With rounding up, 2.3 becomes 3, and a comma counts as a decimal point. An excess as small
    // as in 2.0000005 is ignored, otherwise it would give 3.00. Without rounding, 2.3 is only
    // shown with two decimals.
    const Case cases[] = {
        {spec::CSpecNumberEdit::kRoundUp, L"2.3", L"3.00", false},
        {spec::CSpecNumberEdit::kRoundUp, L"2,3", L"3.00", false},
        {spec::CSpecNumberEdit::kRoundUp, L"2.0000005", L"2.00", false},
        {spec::CSpecNumberEdit::kRoundUp, L"7", L"7.00", false},
        {spec::CSpecNumberEdit::kNoRounding, L"2.3", L"2.30", false},
        // Given the focus back, the field shows the value for editing.
        {spec::CSpecNumberEdit::kRoundUp, L"abc", L"1.5", true},
        {spec::CSpecNumberEdit::kNoRounding, L"", L"1.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.typed));
        spec::CSpecNumberEdit count;
        CEdit other;
        ASSERT_TRUE(count.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 8));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 100, 50), &parent, 9));
        count.SetRoundMode(c.mode);
        // This is the value that must come back after unusable input.
        count.SetValue(1.5);
        count.SetFocus();
        // Selecting everything and pressing Delete clears the old text, so the typed text stands
        // alone. In the case with nothing to type, the Delete key is the whole change.
        count.SendMessage(EM_SETSEL, 0, -1);
        platform::ui::PressKey(VK_DELETE);
        platform::ui::TypeText(c.typed);
        // Moving the focus away makes the field check its text, so the shown text is read only
        // after this.
        other.SetFocus();
        CString shown;
        count.GetWindowText(shown);
        EXPECT_EQ(std::wstring(shown.GetString()), c.shown);
        EXPECT_EQ(::GetFocus() == count.m_hWnd, c.keepsFocus);
        other.DestroyWindow();
        count.DestroyWindow();
    }
}

// Leaving a field the user did not change shows its value as it was.
TEST_F(SpecDialogControls, AnUnchangedCountIsShownAgainUnrounded) {
    spec::CSpecNumberEdit count;
    CEdit other;
    ASSERT_TRUE(count.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 8));
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 100, 50), &parent, 9));
    count.SetRoundUp();
    count.SetValue(2.5);
    count.SetFocus();
    other.SetFocus();
    CString shown;
    count.GetWindowText(shown);
    // Two decimals are shown, but the value is still 2.5. Rounding up applies to typed changes;
    // here it would have given 3.00.
    EXPECT_EQ(std::wstring(shown.GetString()), L"2.50");
    other.DestroyWindow();
    count.DestroyWindow();
}

// Client coordinates make places comparable whatever the position of the dialog on the screen. The
// control must exist, since the result of GetDlgItem is used unchecked.
CRect PlaceOf(CWnd& dialog, UINT id) {
    CRect place;
    dialog.GetDlgItem(static_cast<int>(id))->GetWindowRect(&place);
    dialog.ScreenToClient(&place);
    return place;
}

// The list and its frame grow with the item dialog; the buttons beside it follow the right
// edge, those below it the bottom, OK and Cancel the corner.
TEST_F(SpecDialogControls, TheItemListGrowsWithTheDialogAndTheButtonsKeepToTheirEdges) {
    // Declared before the dialog, which takes it in its constructor, so that it is destroyed after
    // it.
    spec::CSpecDevicesHolder holder;
    spec::CSpecDeviceDlg dialog(nullptr, holder);
    ASSERT_TRUE(dialog.Create(IDD_SPEC_ITEMS));
    const UINT ids[] = {IDC_SPEC_LIST,    IDC_SPEC_LIST_GROUP, IDC_SPEC_NEW, IDC_SPEC_EXCEL,
                        IDC_SPEC_DRAWING, IDC_SPEC_GO_ON,      IDOK,         IDCANCEL};
    // The three arrays run in parallel: an entry here and in grows belongs to the id at the same
    // index, so a control must be added to all of them in the same place.
    const CSize moves[] = {{0, 0}, {0, 0}, {60, 0}, {60, 0}, {0, 40}, {0, 40}, {60, 40}, {60, 40}};
    const CSize grows[] = {{60, 40}, {60, 40}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    std::vector<CRect> before;
    for (const UINT id : ids) before.push_back(PlaceOf(dialog, id));
    CRect window;
    dialog.GetWindowRect(&window);
    // The window frame keeps its thickness, so the client area also grows by 60 and 40. The zero
    // position is ignored because of SWP_NOMOVE.
    dialog.SetWindowPos(nullptr, 0, 0, window.Width() + 60, window.Height() + 40,
                        SWP_NOMOVE | SWP_NOZORDER);
    for (std::size_t index = 0; index < std::size(ids); ++index) {
        SCOPED_TRACE(ids[index]);
        CRect expected = before[index];
        // Moving shifts all four edges, while growing changes only the right and bottom ones. OK
        // is expected 60 right and 40 down at its old size; the list keeps its top left corner.
        expected.OffsetRect(moves[index].cx, moves[index].cy);
        expected.right += grows[index].cx;
        expected.bottom += grows[index].cy;
        EXPECT_EQ(PlaceOf(dialog, ids[index]), expected);
    }
    dialog.DestroyWindow();
}

}  // namespace
