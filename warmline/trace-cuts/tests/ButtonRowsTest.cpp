// Rows with buttons in a test window's property grid, pressed as a user presses them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/answers/GridRowAnswer.h"
#include "platform/ui/windows/Keyboard.h"
#include "warmline/trace-cuts/ButtonPropertyGridProperty.h"
#include "warmline/trace-cuts/TraceCutButtonRows.h"

namespace {

// The grid's control id, which the answer test passes as the text "9".
constexpr int kGrid = 9;
constexpr int kPick = wl::kPickButton;
constexpr int kClear = wl::kClearButton;
using wl::kClearCaption;
using wl::kClearWidth;
using wl::kPickCaption;
using wl::kPickWidth;

// Declared ahead because the row type takes the dialog as its template argument while the dialog
// holds a pointer to such a row.
class ButtonRowDialog;
using Row = kest::controls::CButtonPropertyGridProperty<ButtonRowDialog>;

// A window whose grid has one row "Труба" with the buttons "Х" and "Указать".
class ButtonRowDialog : public CWnd {
public:
    // The window must exist before the grid can be its child. The row is allocated with new and
    // belongs to the grid once added, so the dialog keeps only a plain pointer.
    ButtonRowDialog() {
        CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300),
                 nullptr, 0);
        grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 150), this, kGrid);
        row = new Row(L"Труба", this);
        row->AddSubItem(new CMFCPropertyGridProperty(L"D, мм", COleVariant(L"57")));
        // Clear is added first, and the order matters to the tests: it makes Clear the rightmost
        // button and element 0 of GetButtons.
        row->AddButton(kClear, kClearCaption, kClearWidth, &Pressed);
        row->AddButton(kPick, kPickCaption, kPickWidth, &Pressed);
        grid.AddProperty(row);
    }

    std::vector<std::wstring> pressed;
    Row* row = nullptr;
    CMFCPropertyGridCtrl grid;

    // Static, since the row takes a plain function pointer and passes the owner back as an
    // argument. A press is logged as caption and id, such as "Х 2", and only when it comes from
    // this dialog's row, so a wrong row argument shows up as a missing entry.
    static void Pressed(ButtonRowDialog* owner, const wchar_t* caption, int id,
                        CMFCPropertyGridProperty* row) {
        if (row == owner->row)
            owner->pressed.push_back(std::wstring(caption) + L" " + std::to_wstring(id));
    }
};

// The caption texts drawn inside the row's button area, right to left.
std::vector<std::pair<std::wstring, CRect>> DrawnButtons(ButtonRowDialog& dialog) {
    // The row is painted into a memory context whose drawn items can be listed, so the test checks
    // what was drawn and not just the stored rectangles.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dialog.grid.OnDrawProperty(&dc, dialog.row);
    std::vector<std::pair<std::wstring, CRect>> drawn;
    const CRect area = dialog.row->GetButtonRect();
    // Texts starting left of the button area, such as the row's name, are left out.
    for (const platform::ui::DrawnItem& item : dc.Drawn())
        if (item.kind == platform::ui::DrawnItem::Text && item.rect.left >= area.left)
            drawn.emplace_back(item.text, item.rect);
    return drawn;
}

TEST(ButtonRows, ACaptionIsAddedOnce) {
    ButtonRowDialog dialog;
    // The id 7 is new, yet the repeated caption alone is enough for a refusal.
    EXPECT_FALSE(dialog.row->AddButton(7, kPickCaption, 30, &ButtonRowDialog::Pressed));
    // Captions are compared with case, so the lower-case spelling counts as another button and
    // brings the two from the constructor to three.
    EXPECT_TRUE(dialog.row->AddButton(7, L"указать", 30, &ButtonRowDialog::Pressed));
    EXPECT_EQ(dialog.row->GetButtons().size(), 3u);
}

TEST(ButtonRows, TheFirstButtonStandsRightmostAndTheAreaHoldsThemAll) {
    ButtonRowDialog dialog;
    const CRect area = dialog.row->GetButtonRect();
    // The area is exactly as wide as the two buttons together, with no gap, and ends at the row's
    // right edge.
    EXPECT_EQ(area.Width(), kClearWidth + kPickWidth);
    EXPECT_EQ(area.right, dialog.row->GetRect().right);
    const auto drawn = DrawnButtons(dialog);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].first, kClearCaption);
    EXPECT_EQ(drawn[0].second, CRect(area.right - kClearWidth, area.top, area.right, area.bottom));
    EXPECT_EQ(drawn[1].first, kPickCaption);
    EXPECT_EQ(drawn[1].second, CRect(area.left, area.top, area.left + kPickWidth, area.bottom));
    // Both ends of a span take the click.
    platform::ui::Click(dialog.grid.m_hWnd, POINT{area.right - kClearWidth, area.top + 2});
    platform::ui::Click(dialog.grid.m_hWnd, POINT{area.left, area.top + 2});
    EXPECT_EQ(dialog.pressed, (std::vector<std::wstring>{L"Х 2", L"Указать 1"}));
}

TEST(ButtonRows, DisabledButtonsTakeNoRoomAndIgnoreClicks) {
    ButtonRowDialog dialog;
    auto& buttons = dialog.row->GetButtons();
    // Element 0 is Clear. It is disabled before the area is read, so the rectangle below already
    // covers Pick alone.
    buttons[0].button.EnableWindow(FALSE);
    const CRect area = dialog.row->GetButtonRect();
    const auto drawn = DrawnButtons(dialog);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].first, kPickCaption);
    EXPECT_EQ(drawn[0].second.right, area.right);
    // This spot near the right edge belonged to Clear while it was enabled; the press must now
    // reach Pick, which has moved there.
    platform::ui::Click(dialog.grid.m_hWnd, POINT{area.right - 2, area.top + 2});
    EXPECT_EQ(dialog.pressed, std::vector<std::wstring>{L"Указать 1"});
    buttons[1].button.EnableWindow(FALSE);
    EXPECT_TRUE(DrawnButtons(dialog).empty());
    // With both buttons disabled the clicks go to the area remembered from before, at both its
    // ends, and the log must stay at the single earlier press.
    platform::ui::Click(dialog.grid.m_hWnd, POINT{area.right - 2, area.top + 2});
    platform::ui::Click(dialog.grid.m_hWnd, POINT{area.left + 2, area.top + 2});
    EXPECT_EQ(dialog.pressed.size(), 1u);
}

TEST(ButtonRows, AnAnswerPressesAButtonByItsCaption) {
    ButtonRowDialog dialog;
    // An empty answer means the button was pressed; a failure returns a text.
    EXPECT_EQ(platform::ui::AnswerGridRow(dialog.grid, L"9", L"Труба/...", kPickCaption), L"");
    EXPECT_EQ(platform::ui::AnswerGridRow(dialog.grid, L"9", L"Труба/...", kClearCaption), L"");
    EXPECT_EQ(dialog.pressed, (std::vector<std::wstring>{L"Указать 1", L"Х 2"}));
    dialog.row->GetButtons()[0].button.EnableWindow(FALSE);
    // A disabled button cannot be pressed by its caption either: the answer is a non-empty text
    // and the log keeps its two entries.
    EXPECT_NE(platform::ui::AnswerGridRow(dialog.grid, L"9", L"Труба/...", kClearCaption), L"");
    EXPECT_EQ(dialog.pressed.size(), 2u);
}

TEST(ButtonRowKinds, AValueRowTakesItsNameAsKindAndAGroupRowTheKindGiven) {
    // A group row is given its kind separately because its name, here "Сеть 1", is a caption of
    // its own. No owner is needed to build either row, so null is passed.
    wl::CTraceCutEditorDlgPropGirdItem pipe(wl::kNetPropertiesKind, CString(L"Сеть 1"), nullptr);
    EXPECT_EQ(pipe.GetKind(), wl::kNetPropertiesKind);
    EXPECT_STREQ(pipe.GetName(), L"Сеть 1");
    EXPECT_TRUE(pipe.IsGroup());
    // This row is built from a name and a value, and the name doubles as its kind; having a value,
    // it is not a group.
    wl::CProjectDevicesDlgItem wall(L"Стенка", COleVariant(L"1"), nullptr);
    EXPECT_EQ(wall.GetKind(), L"Стенка");
    EXPECT_FALSE(wall.IsGroup());
}

}  // namespace
