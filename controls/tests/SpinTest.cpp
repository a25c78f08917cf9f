#include "controls/NumSpinCtrl.h"
#include "controls/SpinNumEdit.h"
#include "controls/tests/HostWindow.h"
#include "platform/base/interaction/MessageBox.h"

namespace kest::controls {
namespace {

using testing::HostWindowTest;
using testing::kFirstEdit;

class NumSpinTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 100, 90, 120), &m_host, 3001));
        ASSERT_TRUE(m_spin.Create(WS_VISIBLE, CRect(90, 100, 106, 120), &m_host, 3002));
        m_spin.SetBuddy(&m_edit);
    }
    void TearDown() override {
        m_spin.DestroyWindow();
        m_edit.DestroyWindow();
        HostWindowTest::TearDown();
    }
    void Click(bool up, int times = 1) {
        for (int i = 0; i < times; ++i) platform::ui::ClickSpinArrow(m_spin.m_hWnd, up);
    }

    CNumberEdit m_edit;
    CNumSpinCtrl m_spin;
};

TEST_F(NumSpinTest, ClicksStepTheBuddyAndStopAtItsRange) {
    m_spin.SetRange(0, 3);
    m_spin.SetDelta(0.5);
    m_spin.SetPos(0.0);
    Click(true, 10);
    EXPECT_DOUBLE_EQ(m_spin.GetPos(), 3);
    EXPECT_EQ(TextOf(m_edit.m_hWnd), L"3.0");
    Click(false, 3);
    EXPECT_DOUBLE_EQ(m_spin.GetPos(), 1.5);
    double min = -1;
    double max = -1;
    m_spin.GetRange(min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 3);
    EXPECT_EQ(m_spin.GetDelta(), 0.5);
}

TEST_F(NumSpinTest, ThePositionIsRecentredBeforeEitherEnd) {
    m_spin.SetRange(0, 100);
    m_spin.SetPos32(999);
    Click(true);
    EXPECT_EQ(m_spin.GetPos32(), 501);
    m_spin.SetPos32(1);
    Click(false);
    EXPECT_EQ(m_spin.GetPos32(), 499);
    m_spin.SetPos();
    for (int i = 0; i < 1200; ++i) {
        Click(false);
        ASSERT_GT(m_spin.GetPos32(), 0);
    }
    for (int i = 0; i < 1200; ++i) {
        Click(true);
        ASSERT_LT(m_spin.GetPos32(), 1000);
    }
    int lower = -1;
    int upper = -1;
    m_spin.CSpinButtonCtrl::GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1000);
}

TEST_F(NumSpinTest, WithoutANumericBuddyEveryOperationIsIdle) {
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_VISIBLE, CRect(200, 100, 260, 120), &m_host, 3003));
    m_spin.CSpinButtonCtrl::SetBuddy(&plain);
    EXPECT_EQ(m_spin.GetBuddy(), nullptr);
    m_spin.SetPos(4.0);
    EXPECT_EQ(m_spin.GetPos(), 0.0);
    EXPECT_EQ(m_spin.GetDelta(), 0.0);
    Click(true);
    EXPECT_EQ(TextOf(plain.m_hWnd), L"");
    m_spin.SetBuddy(nullptr);
    EXPECT_EQ(m_spin.GetBuddy(), nullptr);
    Click(true);
}

class SpinNumEditTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 100, 90, 120), &m_host, 3001));
    }
    void TearDown() override {
        m_edit.DestroyWindow();
        HostWindowTest::TearDown();
    }
    std::wstring Text() const { return TextOf(m_edit.m_hWnd); }
    void TypeAtEnd(const std::wstring& text) {
        m_edit.SetFocus();
        const int end = static_cast<int>(Text().size());
        m_edit.SetSel(end, end);
        platform::ui::TypeText(text);
    }

    CSpinNumEdit m_edit;
};

TEST_F(SpinNumEditTest, AnInvalidKeyIsUndoneWithTheTextSelected) {
    m_edit.SetValue(1.5f);
    EXPECT_EQ(Text(), L"1.5");
    TypeAtEnd(L"x");
    EXPECT_EQ(Text(), L"1.5");
    int start = -1;
    int end = -1;
    m_edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
}

TEST_F(SpinNumEditTest, AnInvalidKeyDropsTheCharactersQueuedAfterIt) {
    m_edit.SetValue(1.5f);
    m_edit.SetFocus();
    m_edit.SetSel(3, 3);
    m_edit.PostMessage(WM_CHAR, L'x', 1);
    m_edit.PostMessage(WM_CHAR, L'7', 1);
    platform::ui::PumpMessages();
    EXPECT_EQ(Text(), L"1.5");
}

TEST_F(SpinNumEditTest, APointAfterADigitIsANumberAndSpacesAreDropped) {
    m_edit.SetValue(1.0f);
    TypeAtEnd(L" .");
    EXPECT_EQ(Text(), L"1.");
    EXPECT_FLOAT_EQ(m_edit.GetValue(), 1.0f);
}

TEST_F(SpinNumEditTest, TypedDecimalsRaiseTheShownPrecision) {
    m_edit.SetValue(2.0f);
    TypeAtEnd(L".25");
    m_edit.SetValue(1.0f);
    EXPECT_EQ(Text(), L"1.00");
}

TEST_F(SpinNumEditTest, ValuesOutOfRangeAreRefused) {
    m_edit.SetRange(0, 10);
    EXPECT_EQ(m_edit.SetValue(5), 1);
    EXPECT_EQ(m_edit.SetValue(11), 0);
    EXPECT_EQ(Text(), L"5");
    EXPECT_EQ(m_edit.SetValue(1.125f), 1);
    EXPECT_EQ(m_edit.SetValue(2), 1);
    EXPECT_EQ(Text(), L"2.000");
    m_edit.SetDelta(4);
    m_edit.ChangeAmount(3);
    EXPECT_EQ(Text(), L"10.000");
}

TEST_F(SpinNumEditTest, VerboseValidationShowsEnglishErrors) {
    m_edit.SetRange(0, 10);
    m_edit.Verbose(1);
    EXPECT_EQ(m_edit.IsValid(L"12"), 1);
    EXPECT_EQ(m_edit.IsValid(L"abc"), 2);
    EXPECT_EQ(m_edit.IsValid(L"3"), 0);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, L"Given value is out of range.\n");
    EXPECT_EQ(shown[0].type, MB_ICONERROR);
    EXPECT_EQ(shown[1].text, L"Characters must be a number.\n");
}

TEST_F(SpinNumEditTest, AnInvalidTextReadsAsZero) {
    m_edit.SetWindowText(L"7 apples");
    EXPECT_EQ(m_edit.IsValid(), 2);
    EXPECT_EQ(m_edit.GetValue(), 0.0f);
    m_edit.SetWindowText(L"7");
    EXPECT_EQ(m_edit.GetValue(), 7.0f);
}

}  // namespace
}  // namespace kest::controls
