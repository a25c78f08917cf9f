/*
 * Exercises a numeric edit box through direct calls and through simulated clicks, typing and
 * clipboard keys. The control keeps a number apart from its text: taking the focus replaces the
 * rounded display by the full value, and losing it reads the text back. The tests trigger both
 * steps with ClickInto and check Text and GetValue separately, since the two may differ. Message
 * boxes are read back through Shown.
 */
#include <cmath>
#include <limits>

#include "controls/NumberEdit.h"
#include "controls/tests/HostWindow.h"
#include "platform/base/interaction/MessageBox.h"

namespace kest::controls {
namespace {

using testing::HostWindowTest;
using testing::kButton;
using testing::kFirstEdit;

constexpr UINT kNumber = 3001;

class NumberEditTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(10, 100, 110, 120),
                                  &m_host, kNumber));
    }
    void TearDown() override {
        m_edit.DestroyWindow();
        HostWindowTest::TearDown();
    }
    std::wstring Text() const { return TextOf(m_edit.m_hWnd); }

    CNumberEdit m_edit;
};

// One call of IsValid: code 0 accepts the text, 1 reports the range and 2 reports a text that is
// no number.
struct ValidationCase {
    const wchar_t* text;
    double min;
    double max;
    int code;
    double value;  // the value afterwards (it starts at 7)
};

TEST_F(NumberEditTest, ValidationCodesAndStoredValues) {
    const double lowest = std::numeric_limits<double>::lowest();
    const double highest = std::numeric_limits<double>::max();
    // The range is judged before the rest of the text. "12abc" gives 1 for 0 to 10, as 12 is too
    // large, but 2 for 0 to 100, where the trailing letters are what remains wrong. An empty text,
    // and a lone minus where negative numbers are allowed, are accepted without changing the
    // stored value.
    const ValidationCase cases[] = {
        {L"1,5", lowest, highest, 0, 1.5},
        {L"1e3", lowest, highest, 0, 1000},
        {L" 5", lowest, highest, 2, 7},
        {L"+5", lowest, highest, 2, 7},
        {L"+5", 1, 10, 1, 7},
        {L"12abc", 0, 10, 1, 7},
        {L"12abc", 0, 100, 2, 7},
        {L"-", -1, 1, 0, 7},
        {L"-", 0, 1, 2, 7},
        {L"", 0, 1, 0, 7},
        {L"-2.5", -3, 3, 0, -2.5},
        {L"10", 0, 10, 0, 10},
        {L"10.0001", 0, 10, 1, 7},
        {L"abc", -1, 1, 2, 7},
        {L".5", 0, 1, 0, 0.5},
    };
    for (const ValidationCase& item : cases) {
        // An accepted text overwrites the value, so every case starts again from 7. That lies
        // outside ranges such as 0 to 1, and SetRange is expected to leave it alone.
        m_edit.SetValue(7);
        m_edit.SetRange(item.min, item.max);
        EXPECT_EQ(m_edit.IsValid(item.text, 1), item.code) << item.text;
        EXPECT_DOUBLE_EQ(m_edit.GetValue(), item.value) << item.text;
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(NumberEditTest, VerboseBoxesNameTheRangeOrAskForANumber) {
    m_edit.Verbose(1);
    m_edit.SetRange(0, 10.5);
    EXPECT_EQ(m_edit.IsValid(L"12", 1), 1);
    EXPECT_EQ(m_edit.IsValid(L"x", 1), 2);
    EXPECT_EQ(m_edit.IsValid(L"-", 1), 2);
    const auto shown = Shown();
    // Three refusals but two boxes: the lone minus returns 2 without a message.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, L"Введите значение от 0 до 10.5.");
    EXPECT_EQ(shown[0].type, MB_ICONWARNING);
    EXPECT_EQ(shown[1].text, L"Введите числовое значение.\n");
    EXPECT_EQ(::GetFocus(), m_edit.m_hWnd);
}

TEST_F(NumberEditTest, ShortTextOfReals) {
    // Trailing zeros go only after the decimal point, so 3.0 becomes 3 and 100 stays. A tiny
    // negative number rounds to zero but keeps its sign.
    const std::pair<double, const wchar_t*> cases[] = {
        {2.5, L"2.5"}, {3.0, L"3"},         {0.0000001, L"0"}, {-0.0000001, L"-0"},
        {100, L"100"}, {-12.25, L"-12.25"}, {0, L"0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GetDoubleStr(value), text) << value;
}

TEST_F(NumberEditTest, FocusShowsTheFullValueAndLeavingRestoresTheDisplay) {
    m_edit.SetValue(3.14159);
    EXPECT_EQ(Text(), L"3.14");
    ClickInto(m_edit.m_hWnd);
    EXPECT_EQ(Text(), L"3.14159");
    int start = -1;
    int end = -1;
    m_edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    // All seven characters of 3.14159 are selected, so typing replaces the number; later tests
    // count on that.
    EXPECT_EQ(end, 7);
    ClickInto(Item(kFirstEdit));
    EXPECT_EQ(Text(), L"3.14");
    // Passing through the box without typing must not store the rounded 3.14.
    EXPECT_DOUBLE_EQ(m_edit.GetValue(), 3.14159);
}

TEST_F(NumberEditTest, TypedTextIsFilteredAndReadWhenTheFocusLeaves) {
    m_edit.SetValue(1);
    ClickInto(m_edit.m_hWnd);
    platform::ui::TypeText(L"a1b2,5x");
    // The letters are dropped one by one, while the comma is kept as typed and read as the decimal
    // sign.
    EXPECT_EQ(Text(), L"12,5");
    ClickInto(Item(kFirstEdit));
    EXPECT_DOUBLE_EQ(m_edit.GetValue(), 12.5);
    EXPECT_EQ(Text(), L"12.50");

    m_edit.NumberOnly(false);
    ClickInto(m_edit.m_hWnd);
    platform::ui::TypeText(L"q");
    EXPECT_EQ(Text(), L"q");
}

TEST_F(NumberEditTest, ANumberOutOfRangeStaysAsTypedWhenTheFocusLeaves) {
    m_edit.SetRange(0.01, 100);
    m_edit.SetValue(4);
    ClickInto(m_edit.m_hWnd);
    platform::ui::TypeText(L"0,005");
    ClickInto(Item(kFirstEdit));
    // The number is stored although it lies below 0.01, and the text is not reformatted, since two
    // decimals could not show 0.005. The refusal comes from IsValid.
    EXPECT_EQ(Text(), L"0,005");
    EXPECT_DOUBLE_EQ(m_edit.GetValue(), 0.005);
    EXPECT_EQ(m_edit.IsValid(1), 1);
}

TEST_F(NumberEditTest, AnUnreadableTextPutsTheLastValueBackAndKeepsTheFocus) {
    m_edit.SetValue(4);
    ClickInto(m_edit.m_hWnd);
    // These characters pass the filter one by one, but together they are no number.
    platform::ui::TypeText(L"1-2");
    ClickInto(Item(kFirstEdit));
    EXPECT_EQ(::GetFocus(), m_edit.m_hWnd);
    EXPECT_DOUBLE_EQ(m_edit.GetValue(), 4);
}

TEST_F(NumberEditTest, PastesOnlyNumbers) {
    m_edit.SetValue(0);
    ClickInto(m_edit.m_hWnd);
    platform::ui::PutOnClipboard(L"abc");
    platform::ui::PressKey('V', platform::ui::Control);
    EXPECT_EQ(Text(), L"0");
    platform::ui::PutOnClipboard(L"2.5");
    platform::ui::PressKey('V', platform::ui::Control);
    EXPECT_EQ(Text(), L"2.5");
    // Ctrl+V held down repeats with other flags: not a paste the filter lets through.
    m_edit.SetSel(0, -1);
    // Character 22 is what Ctrl+V produces; 0x4000 in the high word is the flag for a key that was
    // already down.
    m_edit.PostMessage(WM_CHAR, 22, MAKELPARAM(1, 0x2F | 0x4000));
    platform::ui::PumpMessages();
    EXPECT_EQ(Text(), L"2.5");
}

TEST_F(NumberEditTest, CopyAndCutPassTheFilter) {
    m_edit.SetValue(5.25);
    ClickInto(m_edit.m_hWnd);
    platform::ui::PressKey('X', platform::ui::Control);
    EXPECT_EQ(Text(), L"");
    platform::ui::PressKey('V', platform::ui::Control);
    EXPECT_EQ(Text(), L"5.25");
}

TEST_F(NumberEditTest, StepsFollowTheDeltaAndStopAtTheRange) {
    m_edit.SetRange(0, 10);
    m_edit.SetValue(9);
    m_edit.SetDelta(0.5);
    m_edit.ChangeAmount(3);
    EXPECT_DOUBLE_EQ(m_edit.GetValue(), 10);
    // The delta sets the decimals shown as well as the step. With 0.5, three steps from 9 would
    // reach 10.5, stop at 10 and show one decimal; with 0.25 there are two, with 2 none.
    EXPECT_EQ(Text(), L"10.0");
    m_edit.SetDelta(0.25);
    m_edit.ChangeAmount(-100);
    EXPECT_EQ(Text(), L"0.00");
    m_edit.SetDelta(2);
    m_edit.ChangeAmount(1);
    EXPECT_EQ(Text(), L"2");
}

TEST_F(NumberEditTest, NegativePrecisionShowsPlainFixedForm) {
    m_edit.SetPrecision(-1);
    m_edit.SetValue(1.5);
    // Six decimals are also what printf uses when no precision is given.
    EXPECT_EQ(Text(), L"1.500000");
}

TEST_F(NumberEditTest, FirstClickOnlyTakesTheFocusAndKeepsTheSelection) {
    m_edit.SetValue(123);
    // The point lies to the right of the three digits, where an ordinary click would drop the
    // selection, as the second click does.
    platform::ui::Click(m_edit.m_hWnd, POINT{90, 5});
    int start = -1;
    int end = -1;
    m_edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    platform::ui::Click(m_edit.m_hWnd, POINT{90, 5});
    m_edit.GetSel(start, end);
    EXPECT_EQ(start, end);
}

TEST_F(NumberEditTest, EmptyBoxReadsAsZeroAndKeepsTheValue) {
    m_edit.SetValue(8);
    m_edit.SetWindowText(L"");
    EXPECT_EQ(m_edit.GetNumValue(), 0.0);
    // Reading an empty box gives 0 without overwriting the stored 8.
    EXPECT_DOUBLE_EQ(m_edit.GetValue(), 8);
    m_edit.SetWindowText(L"6,5");
    EXPECT_DOUBLE_EQ(m_edit.GetNumValue(), 6.5);
}

TEST_F(NumberEditTest, DisabledActionLeavesTheTextAlone) {
    m_edit.DisableAction();
    m_edit.SetValue(2.126);
    ClickInto(m_edit.m_hWnd);
    // With the action disabled, taking the focus does not bring up the full 2.126.
    EXPECT_EQ(Text(), L"2.13");
    ClickInto(Item(kButton));
    EXPECT_EQ(Text(), L"2.13");
}

}  // namespace
}  // namespace kest::controls
