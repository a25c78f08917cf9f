#include <cmath>

#include "common/text/MathDefs.h"
#include "controls/AngleEdit.h"
#include "controls/tests/HostWindow.h"

namespace kest::controls {
namespace {

using cmnCommonFuncs::CAngleConvertor;
using testing::HostWindowTest;
using testing::kFirstEdit;

constexpr UINT kAngle = 3101;
constexpr double kHalfSecond = 0.5 / 3600;

class AngleEditTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(10, 100, 110, 120),
                                  &m_host, kAngle));
        m_popup = ::GetDlgItem(m_edit.m_hWnd, 1);
        ASSERT_NE(m_popup, nullptr);
    }
    void TearDown() override {
        m_edit.DestroyWindow();
        HostWindowTest::TearDown();
    }
    HWND Box(UINT id) const { return ::GetDlgItem(m_popup, static_cast<int>(id)); }
    std::wstring BoxText(UINT id) const { return TextOf(Box(id)); }
    void Open() {
        platform::ui::ClickBrowseButton(m_edit);
        ASSERT_TRUE(IsWindowVisible(m_popup));
    }
    // Replaces the text of the focused box by typing.
    static void Retype(const std::wstring& text) {
        SendMessageW(::GetFocus(), EM_SETSEL, 0, -1);
        platform::ui::TypeText(text);
    }
    static std::wstring AngleText(double radians, CAngleConvertor::Detailing detail) {
        CString text;
        CAngleConvertor::Angle2Str(text, radians, detail);
        return text.str();
    }

    CAngleEdit m_edit;
    HWND m_popup = nullptr;
};

struct AngleCase {
    double degrees;
    const wchar_t* d;
    const wchar_t* m;
    const wchar_t* s;
};

TEST_F(AngleEditTest, ValuesSplitIntoTheBoxesAndComeBackWithinHalfASecond) {
    const AngleCase cases[] = {{45, L"45", L"0", L"0"},        {10.9999999, L"11", L"0", L"0"},
                               {-0.5, L"-0", L"30", L"0"},     {-10.5, L"-10", L"30", L"0"},
                               {12.3456, L"12", L"20", L"44"}, {-0.0125, L"-0", L"0", L"45"}};
    for (const AngleCase& item : cases) {
        const double radians = cmnMathDefs::degreesToRadiands(item.degrees);
        m_edit.SetValue(radians);
        EXPECT_EQ(BoxText(1001), item.d) << item.degrees;
        EXPECT_EQ(BoxText(1002), item.m) << item.degrees;
        EXPECT_EQ(BoxText(1003), item.s) << item.degrees;
        EXPECT_EQ(TextOf(m_edit.m_hWnd),
                  AngleText(radians, CAngleConvertor::DegreesMinutesSeconds));
        EXPECT_NEAR(cmnMathDefs::radiandToDegrees(m_edit.GetValue()), item.degrees, kHalfSecond)
            << item.degrees;
    }
    m_edit.SetValue(cmnMathDefs::pi / 4);
    EXPECT_EQ(BoxText(1001), L"45");
    EXPECT_NEAR(m_edit.GetValue(), cmnMathDefs::pi / 4,
                cmnMathDefs::degreesToRadiands(kHalfSecond));
}

TEST_F(AngleEditTest, TheBoxIsReadOnlyWithABrowseButton) {
    EXPECT_NE(m_edit.GetStyle() & ES_READONLY, 0u);
    EXPECT_TRUE(m_edit.IsBrowseButtonEnabled());
    EXPECT_EQ(m_edit.GetBrowseButtonLabel(), L"...");
    EXPECT_FALSE(IsWindowVisible(m_popup));
}

TEST_F(AngleEditTest, TheLayoutFollowsTheDetail) {
    // The stock dialog font is 8 points: rows of 2 × (1 + 8) pixels.
    CRect degrees;
    ::GetWindowRect(Box(1001), &degrees);
    EXPECT_EQ(degrees.Height(), 18);
    EXPECT_EQ(degrees.Width(), 32);
    m_edit.SetDetailing(CAngleConvertor::Degrees);
    Open();
    EXPECT_TRUE(IsWindowVisible(Box(1001)));
    EXPECT_FALSE(IsWindowVisible(Box(1002)));
    EXPECT_FALSE(IsWindowVisible(Box(1003)));
    CRect popup;
    ::GetWindowRect(m_popup, &popup);
    ::GetWindowRect(Box(1001), &degrees);
    EXPECT_EQ(popup.right - degrees.left, 5 * 8);
}

TEST_F(AngleEditTest, TabWalksTheBoxesAndLeavesFromTheLastOne) {
    m_edit.SetValue(0);
    Open();
    EXPECT_EQ(::GetFocus(), Box(1001));
    Retype(L"12");
    platform::ui::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), Box(1002));
    Retype(L"30");
    platform::ui::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), Box(1003));
    platform::ui::PressKey(VK_TAB, platform::ui::Shift);
    EXPECT_EQ(::GetFocus(), Box(1002));
    platform::ui::PressKey(VK_TAB);
    platform::ui::PressKey(VK_TAB);
    EXPECT_FALSE(IsWindowVisible(m_popup));
    EXPECT_EQ(::GetFocus(), Item(kFirstEdit));
    EXPECT_NEAR(cmnMathDefs::radiandToDegrees(m_edit.GetValue()), 12.5, kHalfSecond);
    EXPECT_EQ(TextOf(m_edit.m_hWnd), AngleText(cmnMathDefs::degreesToRadiands(12.5),
                                               CAngleConvertor::DegreesMinutesSeconds));
}

TEST_F(AngleEditTest, InWholeDegreesTabLeavesFromTheDegreesBox) {
    m_edit.SetDetailing(CAngleConvertor::Degrees);
    m_edit.SetValue(0);
    Open();
    Retype(L"7");
    platform::ui::PressKey(VK_TAB);
    EXPECT_FALSE(IsWindowVisible(m_popup));
    EXPECT_EQ(::GetFocus(), Item(kFirstEdit));
    EXPECT_EQ(TextOf(m_edit.m_hWnd), L"7°");
}

TEST_F(AngleEditTest, ShiftTabInTheDegreesBoxGoesBackToTheEdit) {
    m_edit.SetValue(0);
    Open();
    platform::ui::PressKey(VK_TAB, platform::ui::Shift);
    EXPECT_FALSE(IsWindowVisible(m_popup));
    EXPECT_EQ(::GetFocus(), Item(testing::kButton));
}

TEST_F(AngleEditTest, EscapeRestoresTheValuesShownWhenThePopupOpened) {
    m_edit.SetValue(cmnMathDefs::degreesToRadiands(20.25));
    const std::wstring before = TextOf(m_edit.m_hWnd);
    Open();
    platform::ui::PressKey(VK_TAB);
    Retype(L"40");
    platform::ui::PressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(m_popup));
    EXPECT_EQ(::GetFocus(), m_edit.m_hWnd);
    EXPECT_EQ(BoxText(1002), L"15");
    EXPECT_EQ(TextOf(m_edit.m_hWnd), before);
    EXPECT_NEAR(cmnMathDefs::radiandToDegrees(m_edit.GetValue()), 20.25, kHalfSecond);
}

TEST_F(AngleEditTest, MinutesOutOfRangeAreRefusedAtTab) {
    m_edit.SetValue(cmnMathDefs::degreesToRadiands(1.5));
    Open();
    platform::ui::PressKey(VK_TAB);
    Retype(L"75");
    platform::ui::PressKey(VK_TAB);
    EXPECT_EQ(BoxText(1002), L"30");
    EXPECT_EQ(::GetFocus(), Box(1003));
}

TEST_F(AngleEditTest, EnterOpensThePopupAndAClickElsewhereCommits) {
    m_edit.SetValue(0);
    m_edit.SetFocus();
    platform::ui::PressKey(VK_RETURN);
    ASSERT_TRUE(IsWindowVisible(m_popup));
    Retype(L"-3");
    ClickInto(Item(kFirstEdit));
    EXPECT_FALSE(IsWindowVisible(m_popup));
    EXPECT_NEAR(cmnMathDefs::radiandToDegrees(m_edit.GetValue()), -3, kHalfSecond);
    EXPECT_EQ(TextOf(m_edit.m_hWnd), AngleText(cmnMathDefs::degreesToRadiands(-3),
                                               CAngleConvertor::DegreesMinutesSeconds));
}

TEST_F(AngleEditTest, TheBrowseButtonClosesAnOpenPopupWithACommit) {
    m_edit.SetValue(0);
    Open();
    Retype(L"9");
    platform::ui::ClickBrowseButton(m_edit);
    EXPECT_FALSE(IsWindowVisible(m_popup));
    EXPECT_NEAR(cmnMathDefs::radiandToDegrees(m_edit.GetValue()), 9, kHalfSecond);
}

TEST_F(AngleEditTest, AChangedDetailRewritesTheText) {
    m_edit.SetValue(cmnMathDefs::degreesToRadiands(10.51));
    m_edit.SetDetailing(CAngleConvertor::DegreesMinutes);
    EXPECT_EQ(TextOf(m_edit.m_hWnd), AngleText(m_edit.GetValue(), CAngleConvertor::DegreesMinutes));
    m_edit.SetDetailing(CAngleConvertor::Degrees);
    EXPECT_EQ(TextOf(m_edit.m_hWnd), AngleText(m_edit.GetValue(), CAngleConvertor::Degrees));
}

}  // namespace
}  // namespace kest::controls
