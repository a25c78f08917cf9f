/*
 * Tests an edit for a station made of a picket and a plus, which opens a pop-up with one box for
 * each part. The PicketText tests convert between parts and text without a window. The others call
 * Make first, which creates the control in numeric or text mode and finds its pop-up, and then
 * work it with keys and clicks. In numeric mode the way out decides the text: Enter in the plus
 * box writes the long form with ПК, while a click elsewhere or Escape writes the short form.
 */
#include "controls/PicketEdit.h"
#include "controls/tests/HostWindow.h"

namespace kest::controls {
namespace {

using testing::HostWindowTest;
using testing::kFirstEdit;

constexpr UINT kStation = 3201;

TEST(PicketText, StationsAreWrittenWithADecimalComma) {
    CString text;
    CPicketEdit::Picket2Str(text, 5, 0.5);
    EXPECT_EQ(text, L"ПК 5 + 0,50");
    CPicketEdit::Picket2Str(text, 12, 34.567);
    EXPECT_EQ(text, L"ПК 12 + 34,57");
    // A picket given as text gets no ПК in front, and a point inside it turns into a comma too, so
    // "1.2" becomes "1,2".
    CPicketEdit::Picket2Str(text, CString(L"12а"), 3.2);
    EXPECT_EQ(text, L"12а + 3,20");
    CPicketEdit::Picket2Str(text, CString(L"1.2"), 0);
    EXPECT_EQ(text, L"1,2 + 0,00");
}

TEST(PicketText, StationTextsAreRead) {
    struct Case {
        const wchar_t* text;
        int picket;
        double plus;
    };
    // A bare "5" has neither the prefix nor a plus sign and reads as 0, whereas "ПК 7" gives 7. Of
    // "12а" the leading digits count.
    const Case cases[] = {{L"5", 0, 0},
                          {L"", 0, 0},
                          {L"ПК 12 + 34", 12, 34},
                          {L"ПК 12 + 34,56", 12, 34.56},
                          {L"ПК 12 + 34.56", 12, 34.56},
                          {L"12+3,5", 12, 3.5},
                          {L"ПК", 0, 0},
                          {L"ПК 7", 7, 0},
                          {L"12а + 3,20", 12, 3.2}};
    for (const Case& item : cases) {
        // The seeds of -1 prove that both results are written even for an empty text.
        int picket = -1;
        double plus = -1;
        CPicketEdit::Str2Picket(item.text, picket, plus);
        EXPECT_EQ(picket, item.picket) << item.text;
        EXPECT_DOUBLE_EQ(plus, item.plus) << item.text;
    }
}

class PicketEditTest : public HostWindowTest {
protected:
    // The mode is a constructor argument, so a test has to call this itself before it uses m_edit
    // or m_popup.
    void Make(bool numeric) {
        m_edit = std::make_unique<CPicketEdit>(numeric);
        ASSERT_TRUE(m_edit->Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(10, 100, 170, 120),
                                   &m_host, kStation));
        // The pop-up is a child with the id 1 that exists from creation on; opening it only makes
        // it visible.
        m_popup = ::GetDlgItem(m_edit->m_hWnd, 1);
        ASSERT_NE(m_popup, nullptr);
    }
    void TearDown() override {
        m_edit.reset();
        HostWindowTest::TearDown();
    }
    HWND Field(UINT id) const { return ::GetDlgItem(m_popup, static_cast<int>(id)); }
    std::wstring Text() const { return TextOf(m_edit->m_hWnd); }
    void Open() {
        platform::ui::ClickBrowseButton(*m_edit);
        ASSERT_TRUE(IsWindowVisible(m_popup));
    }
    // Types into whichever window has the focus, so the caller moves the focus to the right box
    // first.
    static void Retype(const std::wstring& text) {
        SendMessageW(::GetFocus(), EM_SETSEL, 0, -1);
        platform::ui::TypeText(text);
    }

    std::unique_ptr<CPicketEdit> m_edit;
    HWND m_popup = nullptr;
};

TEST_F(PicketEditTest, NumericValuesShowTheLongFormAndReadBack) {
    Make(true);
    m_edit->SetValue(12, 34.567);
    EXPECT_EQ(Text(), L"ПК 12 + 34,57");
    int picket = 0;
    double plus = 0;
    m_edit->GetValue(picket, plus);
    EXPECT_EQ(picket, 12);
    // The value keeps its third decimal although the text shows 34,57.
    EXPECT_DOUBLE_EQ(plus, 34.567);
    CString picketText;
    m_edit->GetValue(picketText, plus);
    EXPECT_EQ(picketText, L"12");
    m_edit->SetValue(CString(L"7"), 1.5);
    // The overload for texts writes the form without ПК even in a numeric control.
    EXPECT_EQ(Text(), L"7 + 1,50");
}

TEST_F(PicketEditTest, TextModeShowsTheTextAndNothingForAnEmptyStation) {
    Make(false);
    m_edit->SetValue(CString(L""), 0);
    EXPECT_EQ(Text(), L"");
    m_edit->SetValue(CString(L"12а"), 3.2);
    EXPECT_EQ(Text(), L"12а + 3,20");
    CString picket;
    double plus = 0;
    m_edit->GetValue(picket, plus);
    EXPECT_EQ(picket, L"12а");
    EXPECT_DOUBLE_EQ(plus, 3.2);
}

TEST_F(PicketEditTest, EnterInThePlusBoxClosesWithTheLongForm) {
    Make(true);
    m_edit->SetValue(1, 0);
    EXPECT_FALSE(m_edit->IsUserChanged());
    Open();
    // Opening the pop-up is enough to count as a change by the user, before anything is typed;
    // SetValue clears the mark.
    EXPECT_TRUE(m_edit->IsUserChanged());
    EXPECT_EQ(::GetFocus(), Field(1001));
    Retype(L"12");
    platform::ui::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), Field(1002));
    Retype(L"3,5");
    platform::ui::PressKey(VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(m_popup));
    // Enter gives the focus back to the edit itself, not to the next control of the dialog.
    EXPECT_EQ(::GetFocus(), m_edit->m_hWnd);
    EXPECT_EQ(Text(), L"ПК 12 + 3,50");
    m_edit->SetValue(2, 0);
    EXPECT_FALSE(m_edit->IsUserChanged());
}

TEST_F(PicketEditTest, LeavingWithTheMouseShowsTheShortForm) {
    Make(true);
    m_edit->SetValue(1, 0);
    Open();
    Retype(L"12");
    ClickInto(Item(kFirstEdit));
    EXPECT_FALSE(IsWindowVisible(m_popup));
    EXPECT_EQ(Text(), L"12 + 0,00");
    // The mark set by opening is gone after the click elsewhere, with no SetValue in between.
    EXPECT_FALSE(m_edit->IsUserChanged());
}

TEST_F(PicketEditTest, TabNeverLeavesThePopupAndEnterInThePicketMovesOn) {
    Make(true);
    m_edit->SetValue(1, 2);
    Open();
    platform::ui::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), Field(1002));
    platform::ui::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), Field(1001));
    platform::ui::PressKey(VK_TAB, platform::ui::Shift);
    EXPECT_EQ(::GetFocus(), Field(1002));
    // Goes back to the picket box, because Enter in the plus box would close the pop-up.
    platform::ui::PressKey(VK_TAB);
    platform::ui::PressKey(VK_RETURN);
    EXPECT_EQ(::GetFocus(), Field(1002));
    EXPECT_TRUE(IsWindowVisible(m_popup));
}

TEST_F(PicketEditTest, APlusOutOfRangeIsResetAtTab) {
    Make(true);
    m_edit->SetValue(1, 2);
    Open();
    platform::ui::PressKey(VK_TAB);
    Retype(L"1000");
    platform::ui::PressKey(VK_TAB);
    // The refused 1000 gives way to the earlier plus of 2. The box writes it with a point, while
    // the edit uses a comma.
    EXPECT_EQ(TextOf(Field(1002)), L"2.00");
}

TEST_F(PicketEditTest, EscapeRestoresTheValuesShownWhenThePopupOpened) {
    Make(true);
    m_edit->SetValue(4, 5);
    Open();
    Retype(L"40");
    platform::ui::PressKey(VK_TAB);
    // Both parts are changed, so that Escape has to restore both of them.
    Retype(L"50");
    platform::ui::PressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(m_popup));
    int picket = 0;
    double plus = 0;
    m_edit->GetValue(picket, plus);
    EXPECT_EQ(picket, 4);
    EXPECT_DOUBLE_EQ(plus, 5);
    // The focus leaves the pop-up's box for the edit, which writes the short form.
    EXPECT_EQ(Text(), L"4 + 5,00");
}

TEST_F(PicketEditTest, TextModeSelectsThePicketTextWhenOpened) {
    Make(false);
    m_edit->SetValue(CString(L"A-1"), 0.25);
    Open();
    EXPECT_EQ(::GetFocus(), Field(1001));
    // The seed 9 differs from both expected ends, 0 and 3, so a message that wrote nothing would
    // be noticed.
    DWORD start = 9;
    DWORD end = 9;
    SendMessageW(Field(1001), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    platform::ui::TypeText(L"B");
    ClickInto(Item(kFirstEdit));
    EXPECT_EQ(Text(), L"B + 0,25");
}

TEST_F(PicketEditTest, ThePopupIsLaidOutLeftToRightAndWidenedToFit) {
    Make(true);
    CRect popup;
    ::GetWindowRect(m_popup, &popup);
    // The two boxes need 104 pixels, which is less than the width of the edit, 170 - 10 = 160, so
    // the pop-up takes the larger width.
    EXPECT_EQ(popup.Width(), 160);  // 13 × 8 pixels fit into the box
    CRect plus;
    ::GetWindowRect(Field(1002), &plus);
    // The picket box takes seven characters of 8 pixels, so the plus box starts at 56 and is six
    // characters, or 48 pixels, wide.
    EXPECT_EQ(plus.left - popup.left, 7 * 8);
    EXPECT_EQ(plus.Width(), 6 * 8);
}

}  // namespace
}  // namespace kest::controls
