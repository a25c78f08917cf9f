/*
 * Checks a drop-down whose items carry tick boxes, and a bitmap wrapper that replaces a background
 * colour while loading. The combo fixture creates the control with the items A, B and C in a
 * dialog that counts its selection-change notices. Tests tick items by call, by mouse in the open
 * list or with the space bar, then read the joined text, the notice count and the recorded
 * drawing. The bitmap test needs no window and looks at single pixels.
 */
#include "controls/ButtonBitmap.h"
#include "controls/CheckCombo.h"
#include "controls/tests/HostWindow.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/ModuleResources.h"

namespace kest::controls {
namespace {

constexpr UINT kComboDialog = IDD_COMBO_HOST;
constexpr UINT kCombo = 3701;

class ComboHost : public CDialog {
public:
    // Goes up by one for each CBN_SELCHANGE from the combo, so it can be compared with the number
    // of ticks toggled by mouse or keyboard.
    int changes = 0;

protected:
    afx_msg void OnChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ComboHost, CDialog)
ON_CONTROL(CBN_SELCHANGE, kCombo, OnChange)
END_MESSAGE_MAP()

class CheckComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from an empty queue, so that no message left by an earlier test is handled during
        // this one.
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kComboDialog));
        ASSERT_TRUE(
            m_combo.Create(WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 150, 30), &m_host, kCombo));
        for (const wchar_t* text : {L"A", L"B", L"C"}) m_combo.AddString(text);
    }
    void TearDown() override {
        m_combo.DestroyWindow();
        m_host.DestroyWindow();
    }
    std::wstring Shown() {
        CString text;
        m_combo.GetWindowText(text);
        return text.str();
    }
    HWND Open() {
        // The list has to be dropped before its window is asked for.
        m_combo.ShowDropDown();
        return platform::ui::DroppedList(m_combo.m_hWnd);
    }
    // Gives a point just inside the item, in the client coordinates of the list, which is what
    // LB_GETITEMRECT reports.
    POINT ItemPoint(HWND list, int index) {
        RECT item;
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
        return POINT{item.left + 5, item.top + 2};
    }

    ComboHost m_host;
    CCheckCombo m_combo;
};

TEST_F(CheckComboTest, TheClosedBoxJoinsTheTickedItems) {
    // The fixture asks for CBS_DROPDOWN, but the control ends up as an owner-drawn drop-down list
    // that keeps its strings. The mask 0x3FF leaves the low combo bits and drops general window
    // bits such as WS_VISIBLE.
    EXPECT_EQ(m_combo.GetStyle() & 0x3FF,
              CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS);
    EXPECT_EQ(Shown(), L"");
    m_combo.SetCheck(0, TRUE);
    m_combo.SetCheck(2, TRUE);
    EXPECT_EQ(Shown(), L"A; C");
    EXPECT_EQ(m_combo.GetWindowTextLength(), 4);
    m_combo.SelectAll(FALSE);
    EXPECT_EQ(Shown(), L"");
    m_combo.SelectAll();
    EXPECT_EQ(Shown(), L"A; B; C");
    // Index 7 lies beyond the three items and is answered with CB_ERR.
    EXPECT_EQ(m_combo.SetCheck(7, TRUE), CB_ERR);
}

TEST_F(CheckComboTest, TheTextAnswerCountsWhatWasCopied) {
    m_combo.SelectAll();
    wchar_t buffer[8] = {L'x', L'x', L'x', L'x', L'x', L'x', L'x', L'x'};
    // The size 3 includes the terminator, so two characters of "A; B; C" fit, and the answer is 2,
    // not the full length 7.
    EXPECT_EQ(m_combo.SendMessage(WM_GETTEXT, 3, reinterpret_cast<LPARAM>(buffer)), 2);
    EXPECT_STREQ(buffer, L"A;");
    buffer[0] = L'q';
    // With size 0 there is no room even for a terminator, so the buffer must stay untouched; the q
    // written before shows that it does.
    EXPECT_EQ(m_combo.SendMessage(WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_EQ(buffer[0], L'q');
}

TEST_F(CheckComboTest, ClicksInTheOpenListTickItemsAndKeepItOpen) {
    HWND list = Open();
    ASSERT_NE(list, nullptr);
    platform::ui::Click(list, ItemPoint(list, 1));
    EXPECT_TRUE(m_combo.GetCheck(1));
    EXPECT_TRUE(m_combo.GetDroppedState());
    platform::ui::Click(list, ItemPoint(list, 1));
    EXPECT_FALSE(m_combo.GetCheck(1));
    platform::ui::Click(list, ItemPoint(list, 2));
    // Three clicks give three notices: B ticked, B cleared, C ticked. Clearing a tick counts as a
    // change too.
    EXPECT_EQ(m_host.changes, 3);
    // Ticks are kept apart from the selection: after the clicks neither the combo nor its list has
    // a current item.
    EXPECT_EQ(m_combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), -1);
    EXPECT_EQ(Shown(), L"C");
}

TEST_F(CheckComboTest, TheSpaceBarTicksTheCurrentItem) {
    HWND list = Open();
    // The click ticks A, and both space presses act on that same item: the first clears it, the
    // second ticks it again. That makes three changes in all.
    platform::ui::Click(list, ItemPoint(list, 0));
    SetFocus(list);
    platform::ui::PressKey(VK_SPACE);
    EXPECT_FALSE(m_combo.GetCheck(0));
    platform::ui::PressKey(VK_SPACE);
    EXPECT_TRUE(m_combo.GetCheck(0));
    EXPECT_EQ(m_host.changes, 3);
}

TEST_F(CheckComboTest, ItemsAreDrawnWithTheirBoxes) {
    m_combo.SetCheck(1, TRUE);
    Open();
    CDC dc;
    platform::ui::PaintCombo(m_combo.m_hWnd, dc);
    std::vector<int> boxes;
    for (const auto& drawn : dc.Drawn())
        if (drawn.kind == platform::ui::DrawnItem::CheckBox) boxes.push_back(drawn.checked);
    // There are three boxes but four texts: the closed field is drawn first, with the joined text
    // and no box, then each item with its box. Every text is drawn after one space.
    EXPECT_EQ(boxes, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(dc.DrawnTexts(), (std::vector<std::wstring>{L" B", L" A", L" B", L" C"}));
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    // Pixels are stored row by row, so (2, 1) in a bitmap 3 wide is index 1 * 3 + 2 = 5. The point
    // must lie inside the bitmap.
    return bitmap->pixels[static_cast<std::size_t>(y * bitmap->width + x)];
}

TEST(ButtonBitmap, TheBackgroundColourIsReplacedEverywhere) {
    const COLORREF red = RGB(200, 10, 10);
    // The program's bitmap (KestControlsTests.rc): magenta and red in turn, 3 × 2.
    HINSTANCE module = platform::ProgramModule();
    CKestMfcBtnBmp bitmap(module, IDB_STRIPES);
    HBITMAP loaded = bitmap;
    ASSERT_NE(loaded, nullptr);
    // The colours alternate across the row end, so indices 0, 2 and 4 are magenta and come back as
    // light grey, while 1 and 5 stay red. Looking at the second row shows that the replacement
    // goes past the first.
    EXPECT_EQ(PixelOf(loaded, 0, 0), 0xC0C0C0u);
    EXPECT_EQ(PixelOf(loaded, 1, 0), red);
    EXPECT_EQ(PixelOf(loaded, 2, 0), 0xC0C0C0u);
    EXPECT_EQ(PixelOf(loaded, 1, 1), 0xC0C0C0u);
    EXPECT_EQ(PixelOf(loaded, 2, 1), red);
    // An id that yields no bitmap leaves the wrapper with a null handle, and a null handle given
    // to the replacement itself is refused.
    CKestMfcBtnBmp missing(module, 104);
    EXPECT_EQ(static_cast<HBITMAP>(missing), nullptr);
    HBITMAP none = nullptr;
    EXPECT_FALSE(MakeBitMapTransparent(none, red));
}

}  // namespace
}  // namespace kest::controls
