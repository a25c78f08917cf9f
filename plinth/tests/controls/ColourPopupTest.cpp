/*
 * Checks the colour popup and the two controls that open it, the colour button and the colour
 * picker, by what they tell their dialog. RecordingDialog keeps the UCN_ notices in order of
 * arrival, while the tests send keys and mouse moves straight to the popup. The popup is found
 * through the mouse capture it holds while open, so Open() returning null also means that it has
 * closed. Cells are numbered row by row from 0 to 39, with two optional boxes for the default and
 * the custom colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Mouse.h"
#include "plinth/controls/ColorButton.h"
#include "plinth/controls/ColourPopup.h"
#include "plinth/tests/resource.h"

namespace {

constexpr UINT kHost = IDD_COLOUR_POPUP_HOST;
constexpr UINT kButton = IDC_POPUP_BUTTON;

using Notice = std::tuple<UINT, COLORREF, LPARAM>;

// Records the colour notices that reach it.
class RecordingDialog : public CDialog {
public:
    // Message, colour and control id of each notice, oldest first.
    std::vector<Notice> notices;

protected:
    // The message number is not a parameter, so OnWndMsg has to store it in m_message before it
    // calls this.
    afx_msg LRESULT OnNotice(WPARAM colour, LPARAM id) {
        notices.emplace_back(static_cast<UINT>(m_message), static_cast<COLORREF>(colour), id);
        return TRUE;
    }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // Relies on the UCN_ values being consecutive, with SELCHANGE the lowest and SELENDCANCEL
        // the highest. These messages end here; the others take the dialog's usual way.
        if (message >= UCN_SELCHANGE && message <= UCN_SELENDCANCEL) {
            m_message = message;
            *result = OnNotice(wParam, lParam);
            return TRUE;
        }
        return CDialog::OnWndMsg(message, wParam, lParam, result);
    }

private:
    UINT m_message = 0;
};

class ColourPopupTest : public testing::Test {
protected:
    void SetUp() override {
        // The Interaction object is shared by the whole program, so an answer left in its queue
        // would reach the next test's dialog.
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(m_host.Create(kHost));
        ASSERT_TRUE(m_button.SubclassDlgItem(kButton, &m_host));
    }
    void TearDown() override {
        // A test may end with the popup still open; it is closed while its parent exists.
        if (CUtlColourPopup* popup = Open()) popup->DestroyWindow();
        m_host.DestroyWindow();
        platform::Interaction::instance().Reset();
    }

    // The open popup: it holds the mouse.
    static CUtlColourPopup* Open() {
        // FromHandlePermanent gives null for a window without a lasting CWnd, and the cast gives
        // null for a window of another class, so the result is either the popup or null.
        return dynamic_cast<CUtlColourPopup*>(CWnd::FromHandlePermanent(GetCapture()));
    }
    CUtlColourPopup* OpenFromButton() {
        // SendMessage returns after the click has been handled, so the popup is already open on
        // the next line.
        m_button.SendMessage(BM_CLICK);
        return Open();
    }
    static void Key(CUtlColourPopup* popup, UINT key) { popup->SendMessage(WM_KEYDOWN, key, 0); }
    static void Hover(CUtlColourPopup* popup, int cell) {
        CRect rect;
        // A failed ASSERT leaves this helper alone; the calling test goes on without the mouse
        // move.
        ASSERT_TRUE(popup->GetCellRect(cell, rect));
        // Aims at the middle of the cell, away from borders shared with its neighbours. A cell
        // from 2 to 20 is hit at 11.
        popup->SendMessage(WM_MOUSEMOVE, 0,
                           MAKELPARAM(static_cast<WORD>((rect.left + rect.right) / 2),
                                      static_cast<WORD>((rect.top + rect.bottom) / 2)));
    }
    std::vector<UINT> Messages() const {
        std::vector<UINT> messages;
        for (const Notice& notice : m_host.notices) messages.push_back(std::get<0>(notice));
        return messages;
    }

    RecordingDialog m_host;
    CUtlColorButton m_button;
};

TEST_F(ColourPopupTest, ThePlainGridIsEightByFiveCellsAndTheKeysWrap) {
    // RGB(1, 2, 3) is not in the table and this popup has no custom box to stand for it, so no
    // cell is chosen.
    auto* popup = new CUtlColourPopup(CPoint(100, 100), RGB(1, 2, 3), &m_host);
    CRect rect;
    popup->GetWindowRect(&rect);
    const int margin = GetSystemMetrics(SM_CXEDGE);
    // Eight cells of 18 pixels give 144 and five give 90, with the margin added on both sides.
    EXPECT_EQ(rect.Width(), 8 * 18 + 2 * margin);
    EXPECT_EQ(rect.Height(), 5 * 18 + 2 * margin);
    EXPECT_EQ(popup->ChosenCell(), CUtlColourPopup::kNoCell);
    // With no current cell, Right enters at 0. Left from there wraps to 39, the last of 5 * 8
    // cells, and Right wraps back.
    Key(popup, VK_RIGHT);
    EXPECT_EQ(popup->CurrentCell(), 0);
    Key(popup, VK_LEFT);
    EXPECT_EQ(popup->CurrentCell(), 39);
    Key(popup, VK_RIGHT);
    EXPECT_EQ(popup->CurrentCell(), 0);
    // Down moves by a row of eight, from 0 to 8. The first Up returns to 0; the second leaves the
    // grid and lands on 39, the last cell, not on 32 in the same column.
    Key(popup, VK_DOWN);
    EXPECT_EQ(popup->CurrentCell(), 8);
    Key(popup, VK_UP);
    Key(popup, VK_UP);
    EXPECT_EQ(popup->CurrentCell(), 39);
    // The point is 5 pixels into column 3 and row 4, which is cell 4 * 8 + 3 = 35.
    EXPECT_EQ(popup->ToolTip().TextAt(popup, CPoint(3 * 18 + 5 + margin, 4 * 18 + 5 + margin)),
              L"Pale green ");
    // Each new cell was told, with its colour.
    ASSERT_EQ(m_host.notices.size(), 6u);
    // Cell 0 is black and cell 39 white. The six notices match the six key presses above.
    EXPECT_EQ(m_host.notices[0], Notice(UCN_SELCHANGE, RGB(0, 0, 0), 0));
    EXPECT_EQ(m_host.notices[1], Notice(UCN_SELCHANGE, RGB(255, 255, 255), 0));
    // Escape reports the colour the popup was opened with, not that of the cell the keys had
    // reached.
    Key(popup, VK_ESCAPE);
    EXPECT_EQ(m_host.notices.back(), Notice(UCN_SELENDCANCEL, RGB(1, 2, 3), 0));
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(ColourPopupTest, TheBoxesTakePartInTheKeyboardWalk) {
    auto* popup =
        new CUtlColourPopup(CPoint(0, 0), RGB(1, 2, 3), &m_host, L"Авто", L"Другие цвета...");
    EXPECT_EQ(popup->ChosenCell(), CUtlColourPopup::kCustomBox);  // a colour not in the table
    // The first Up goes to the default box, although the custom box is the chosen one. Up from the
    // custom box as current cell goes to 39 further down, so the walk does not start at the chosen
    // cell. From then on the ring is default box, cells 0 to 39, custom box.
    Key(popup, VK_UP);
    EXPECT_EQ(popup->CurrentCell(), CUtlColourPopup::kDefaultBox);
    Key(popup, VK_UP);
    EXPECT_EQ(popup->CurrentCell(), CUtlColourPopup::kCustomBox);
    Key(popup, VK_UP);
    EXPECT_EQ(popup->CurrentCell(), 39);
    Key(popup, VK_DOWN);
    EXPECT_EQ(popup->CurrentCell(), CUtlColourPopup::kCustomBox);
    Key(popup, VK_DOWN);
    EXPECT_EQ(popup->CurrentCell(), CUtlColourPopup::kDefaultBox);
    Key(popup, VK_DOWN);
    EXPECT_EQ(popup->CurrentCell(), 0);
    // The custom box told the initial colour, the default box the automatic one.
    EXPECT_EQ(m_host.notices[1], Notice(UCN_SELCHANGE, RGB(1, 2, 3), 0));
    EXPECT_EQ(m_host.notices[0], Notice(UCN_SELCHANGE, CLR_DEFAULT, 0));
}

TEST_F(ColourPopupTest, TheButtonOpensOnTheDefaultBoxAndConfirmingItShowsTheDefaultColour) {
    CUtlColourPopup* popup = OpenFromButton();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(m_button.IsPopupActive());
    EXPECT_EQ(popup->ChosenCell(), CUtlColourPopup::kDefaultBox);
    // Leaves the default box first, so that coming back to it is a change and tells a second
    // UCN_SELCHANGE.
    Hover(popup, 16);
    Hover(popup, CUtlColourPopup::kDefaultBox);
    Key(popup, VK_RETURN);
    EXPECT_FALSE(m_button.IsPopupActive());
    EXPECT_EQ(m_button.GetColor(), m_button.GetDefaultColor());
    // The popup reports its closing before the result. No change is told after the end, since the
    // button shows the same colour as before.
    EXPECT_EQ(Messages(), (std::vector<UINT>{UCN_DROPDOWN, UCN_SELCHANGE, UCN_SELCHANGE,
                                             UCN_CLOSEUP, UCN_SELENDOK}));
    // The notice carries CLR_DEFAULT itself, while GetColor above gives the real colour it stands
    // for.
    EXPECT_EQ(m_host.notices.back(), Notice(UCN_SELENDOK, CLR_DEFAULT, kButton));
}

TEST_F(ColourPopupTest, EscapeRestoresTheInitialColourAfterTrackedHovering) {
    // Set before opening, because the popup looks up its chosen cell from this colour; red is cell
    // 16.
    m_button.SetColor(RGB(255, 0, 0));
    // With tracking on, the button takes on the hovered colour before anything is confirmed: blue
    // at cell 13, yellow at 26.
    m_button.SetTrackSelection(TRUE);
    CUtlColourPopup* popup = OpenFromButton();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ChosenCell(), 16);
    Hover(popup, 13);
    EXPECT_EQ(m_button.GetColor(), RGB(0, 0, 255));
    Hover(popup, 26);
    EXPECT_EQ(m_button.GetColor(), RGB(255, 255, 0));
    Key(popup, VK_ESCAPE);
    // The button must undo the tracked yellow by itself and go back to the red it had when the
    // popup opened.
    EXPECT_EQ(m_button.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(Messages(), (std::vector<UINT>{UCN_DROPDOWN, UCN_SELCHANGE, UCN_SELCHANGE,
                                             UCN_CLOSEUP, UCN_SELENDCANCEL}));
    EXPECT_EQ(m_host.notices.back(), Notice(UCN_SELENDCANCEL, RGB(255, 0, 0), kButton));
}

TEST_F(ColourPopupTest, ConfirmingTheShownColourTellsNoChange) {
    m_button.SetColor(RGB(255, 0, 0));
    CUtlColourPopup* popup = OpenFromButton();
    ASSERT_NE(popup, nullptr);
    // Space confirms as Return does. Nothing was hovered, so no UCN_SELCHANGE stands between
    // opening and closing.
    Key(popup, VK_SPACE);
    EXPECT_EQ(Messages(), (std::vector<UINT>{UCN_DROPDOWN, UCN_CLOSEUP, UCN_SELENDOK}));
}

TEST_F(ColourPopupTest, TheCustomBoxAsksTheSystemColourDialog) {
    // Both rounds queue the same colour answer. OK takes over 10, 20, 30, while Cancel must keep
    // the starting green even though the answer names a colour.
    struct Case {
        const wchar_t* button;
        UINT ending;
        COLORREF colour;
    } cases[] = {{L"OK", UCN_SELENDOK, RGB(10, 20, 30)},
                 {L"Cancel", UCN_SELENDCANCEL, RGB(0, 147, 0)}};
    for (const Case& item : cases) {
        // The host is shared by both rounds, and the search below must not find a notice of the
        // round before.
        m_host.notices.clear();
        m_button.SetColor(RGB(0, 147, 0));
        platform::DialogAnswer answer;
        answer.button = item.button;
        answer.controls = {{L"color", L"10,20,30"}};
        // Has to be queued before Return is sent, because the system dialog is asked while that
        // key is handled.
        platform::Interaction::instance().QueueDialogAnswer(answer);
        CUtlColourPopup* popup = OpenFromButton();
        ASSERT_NE(popup, nullptr);
        Hover(popup, CUtlColourPopup::kCustomBox);
        Key(popup, VK_RETURN);
        // A changed colour is told once more after the end.
        EXPECT_NE(std::find(m_host.notices.begin(), m_host.notices.end(),
                            Notice(item.ending, item.colour, kButton)),
                  m_host.notices.end());
        EXPECT_EQ(m_button.GetColor(), item.colour);
    }
}

TEST_F(ColourPopupTest, AReleaseOutsideThePopupCancels) {
    m_button.SetColor(RGB(0, 0, 255));
    CUtlColourPopup* popup = OpenFromButton();
    ASSERT_NE(popup, nullptr);
    // Makes black the current cell, so the final notice shows that cancelling reports the initial
    // blue and not the hovered colour.
    Hover(popup, 0);
    // The WORD cast keeps the low 16 bits of -5, which the receiver reads back as a signed
    // coordinate left of the popup.
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(-5), 10));
    EXPECT_EQ(m_host.notices.back(), Notice(UCN_SELENDCANCEL, RGB(0, 0, 255), kButton));
}

class ColourPickerTest : public ColourPopupTest {
protected:
    void SetUp() override {
        // The base creates the host that the picker's window needs as its parent, and the colour
        // button used in the last test.
        ColourPopupTest::SetUp();
        // A second control of the same dialog, subclassed as the picker.
        ASSERT_TRUE(
            m_field.Create(L"Фон", WS_CHILD | WS_VISIBLE, CRect(10, 50, 80, 74), &m_host, kPicker));
        // A window handle can belong to one lasting CWnd at a time, so m_field lets go of the
        // window before m_picker takes it over.
        m_field.UnsubclassWindow();
        ASSERT_TRUE(m_picker.SubclassDlgItem(kPicker, &m_host));
    }

    // Must differ from the ids of the dialog's own controls, since SubclassDlgItem finds the
    // window by it.
    static constexpr UINT kPicker = 2602;
    CButton m_field;
    CUtlColourPicker m_picker;
};

TEST_F(ColourPickerTest, TheFieldIsAsHighAsItsArrow) {
    const int edge = GetSystemMetrics(SM_CXEDGE);
    // With an edge of 2 the arrow is 10 wide and high, and the control 14 high. It was created 24
    // high, so it has changed its own height while keeping its width of 70.
    const int arrow = 5 * edge;  // the thumb metrics are smaller here
    CRect rect;
    m_picker.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 70);
    EXPECT_EQ(rect.Height(), arrow + 2 * edge);
    const CRect& box = m_picker.ArrowRect();
    // With an edge of 2 the box is 58, 2, 68, 12: inside the right, top and bottom borders.
    EXPECT_EQ(std::vector<LONG>({box.left, box.top, box.right, box.bottom}),
              std::vector<LONG>({70 - edge - arrow, edge, 70 - edge, arrow + edge}));
    EXPECT_EQ(m_picker.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
}

TEST_F(ColourPickerTest, APickSetsTheColourOfTheSelectionMode) {
    for (const UINT mode : {CUtlColourPicker::kBackgroundColour, CUtlColourPicker::kTextColour}) {
        m_host.notices.clear();
        // Two different colours, white and black, so that the chosen cell (39 or 0) shows which
        // one the mode picked.
        m_picker.SetBkColour(RGB(255, 255, 255));
        m_picker.SetTextColour(RGB(0, 0, 0));
        m_picker.SetSelectionMode(mode);
        m_picker.SendMessage(BM_CLICK);
        CUtlColourPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ChosenCell(), mode == CUtlColourPicker::kTextColour ? 0 : 39);
        Hover(popup, 13);
        Key(popup, VK_RETURN);
        EXPECT_EQ(m_picker.GetColour(), RGB(0, 0, 255));
        // Looks at the colour of the other mode, which the pick must leave as it was set above.
        EXPECT_EQ(mode == CUtlColourPicker::kTextColour ? m_picker.GetBkColour()
                                                        : m_picker.GetTextColour(),
                  mode == CUtlColourPicker::kTextColour ? RGB(255, 255, 255) : RGB(0, 0, 0));
        // The first UCN_SELCHANGE comes from hovering cell 13. The last one follows the end
        // because the picker's colour has really changed, so code that waits for the end must
        // expect one more notice.
        EXPECT_EQ(Messages(), (std::vector<UINT>{UCN_DROPDOWN, UCN_SELCHANGE, UCN_CLOSEUP,
                                                 UCN_SELENDOK, UCN_SELCHANGE}));
        EXPECT_EQ(std::get<2>(m_host.notices.back()), static_cast<LPARAM>(kPicker));
    }
}

TEST_F(ColourPickerTest, ItsCaptionStandsOnTheColourAndIsEmbossedWhenDisabled) {
    m_picker.SetBkColour(RGB(0, 0, 139));
    m_picker.SetTextColour(RGB(255, 255, 0));
    ::SendMessageW(m_picker.m_hWnd, WM_PAINT, 0, 0);
    std::vector<platform::ui::DrawnItem> texts;
    bool field = false;
    for (const auto& item : platform::ui::LastPaint(m_picker.m_hWnd)) {
        if (item.kind == platform::ui::DrawnItem::Text) texts.push_back(item);
        // Collects over the whole drawing, since the filled field may be any of its items.
        field |= item.kind == platform::ui::DrawnItem::FilledRect && item.fill == RGB(0, 0, 139);
    }
    EXPECT_TRUE(field);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"Фон");
    EXPECT_EQ(texts[0].textColor, RGB(255, 255, 0));
    m_picker.EnableWindow(FALSE);
    ::SendMessageW(m_picker.m_hWnd, WM_PAINT, 0, 0);
    // The texts of the enabled drawing have to go, or the count below would include them.
    texts.clear();
    for (const auto& item : platform::ui::LastPaint(m_picker.m_hWnd))
        if (item.kind == platform::ui::DrawnItem::Text) texts.push_back(item);
    ASSERT_EQ(texts.size(), 2u);
    // The items are in drawing order: the highlight first and the shadow over it, which makes the
    // embossed look.
    EXPECT_EQ(texts[0].textColor, GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(texts[1].textColor, GetSysColor(COLOR_3DSHADOW));
}

TEST_F(ColourPickerTest, DataExchangeCarriesTheColours) {
    COLORREF picked = RGB(1, 2, 3);
    COLORREF button = CLR_DEFAULT;
    // FALSE copies from the variables into the controls, and TRUE below copies back.
    CDataExchange load(&m_host, FALSE);
    DDX_ColourPicker(&load, kPicker, picked);
    DDX_ColorButton(&load, kButton, button);
    EXPECT_EQ(m_picker.GetColour(), RGB(1, 2, 3));
    EXPECT_EQ(m_button.GetColor(), m_button.GetDefaultColor());
    // New colours, different from the loaded ones, so the saved values can come from nowhere but
    // the controls.
    m_picker.SetColour(RGB(4, 5, 6));
    m_button.SetColor(RGB(7, 8, 9));
    CDataExchange save(&m_host, TRUE);
    DDX_ColourPicker(&save, kPicker, picked);
    DDX_ColorButton(&save, kButton, button);
    EXPECT_EQ(picked, RGB(4, 5, 6));
    EXPECT_EQ(button, RGB(7, 8, 9));
}

}  // namespace
