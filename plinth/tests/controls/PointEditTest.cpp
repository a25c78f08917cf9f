#include <gtest/gtest.h>

#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Keyboard.h"
#include "plinth/controls/PointEdit.h"
#include "plinth/tests/resource.h"

namespace {

constexpr UINT kHost = IDD_POINT_HOST;
constexpr UINT kPointBox = IDC_POINT_BOX;
constexpr UINT kOther = IDC_OTHER_BOX;

class PointEditTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kHost));
        // An 8-point font: 8 points are 11 pixels at 96 pixels an inch.
        m_font.CreatePointFont(80, L"MS Shell Dlg");
        ::SendMessageW(::GetDlgItem(m_host.m_hWnd, kPointBox), WM_SETFONT,
                       reinterpret_cast<WPARAM>(m_font.m_hObject), 0);
        ASSERT_TRUE(m_edit.SubclassDlgItem(kPointBox, &m_host));
    }
    void TearDown() override {
        m_edit.DestroyWindow();
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
    }

    std::wstring Text() const {
        CString text;
        m_edit.GetWindowText(text);
        return text.str();
    }
    CRect PopupRect() {
        CRect rect;
        m_edit.Popup().GetWindowRect(&rect);
        return rect;
    }
    CRect BoxRect(int axis) {
        CRect rect;
        m_edit.Popup().Box(axis).GetWindowRect(&rect);
        m_edit.Popup().ScreenToClient(&rect);
        return rect;
    }
    // Types into a box of the popup as the user does.
    void TypeInto(int axis, const wchar_t* text) {
        m_edit.Popup().Box(axis).SetFocus();
        m_edit.Popup().Box(axis).SetSel(0, -1);
        platform::ui::TypeText(text);
        platform::ui::PumpMessages();
    }
    void Press(UINT key) {
        platform::ui::PressKey(key);
        platform::ui::PumpMessages();
    }

    CDialog m_host;
    CFont m_font;
    CPointEdit m_edit;
};

TEST(PointTextTest, FormatsWithThePrecisionAndTheDecimalSign) {
    CString text;
    CPointEdit::Point2d2Str(AcGePoint2d(12.5, 3), text, 2, true);
    EXPECT_EQ(text, L"12,50 3,00");
    CPointEdit::Point2d2Str(AcGePoint2d(12.5, 3), text, 2, false);
    EXPECT_EQ(text, L"12.50 3.00");
    CPointEdit::Point3d2Str(AcGePoint3d(1.26, -2, 0), text, 1, true);
    EXPECT_EQ(text, L"1,3 -2,0 0,0");
}

struct ParseCase {
    const wchar_t* text;
    AcGePoint3d expected;  // the point starts at (7, 8, 9)
};

TEST(PointTextTest, ReadsExactlyTheRightNumberOfCoordinates) {
    const ParseCase cases3d[] = {
        {L"1   2     3", {1, 2, 3}},
        {L"1 2", {7, 8, 9}},
        {L"1 2 3 4", {7, 8, 9}},
        {L"", {7, 8, 9}},
        // The box writes a decimal comma by default; it reads back as written.
        {L"12,50 3,00 -0,25", {12.5, 3, -0.25}},
        {L"1.5 2.5 3.5", {1.5, 2.5, 3.5}},
    };
    for (const ParseCase& item : cases3d) {
        AcGePoint3d point(7, 8, 9);
        CPointEdit::Str2Point3d(point, item.text);
        EXPECT_EQ(point, item.expected) << CString(item.text).str();
    }
    const ParseCase cases2d[] = {
        {L"12,50 3,00", {12.5, 3, 0}}, {L"1 2 3", {7, 8, 0}}, {L" 4  5 ", {4, 5, 0}}};
    for (const ParseCase& item : cases2d) {
        AcGePoint2d point(7, 8);
        CPointEdit::Str2Point2d(point, item.text);
        EXPECT_EQ(point, AcGePoint2d(item.expected.x, item.expected.y)) << CString(item.text).str();
    }
}

TEST_F(PointEditTest, TheTextFieldIsReadOnlyAndShowsThePoint) {
    EXPECT_NE(m_edit.GetStyle() & ES_READONLY, 0u);
    m_edit.SetPoint3d(AcGePoint3d(12.5, 3, -1));
    EXPECT_EQ(Text(), L"12,50 3,00 -1,00");
    AcGePoint3d point;
    m_edit.GetPoint3d(point);
    EXPECT_EQ(point, AcGePoint3d(12.5, 3, -1));
    m_edit.SetReplaceDot(false);
    m_edit.SetPoint2d(AcGePoint2d(1, 2));
    EXPECT_EQ(Text(), L"1.00 2.00");
}

TEST_F(PointEditTest, TheRowsFollowTheFontAndThePrecision) {
    // p = 8 points, h = 4, focus border 1: rows 18 high, boxes 8·2·3/4 + 64 = 76 wide at 2h + p.
    m_edit.SetPoint3d(AcGePoint3d(0, 0, 0));
    const CRect first = BoxRect(0);
    const CRect last = BoxRect(2);
    EXPECT_EQ(std::vector<LONG>({first.left, first.top, first.right, first.bottom}),
              std::vector<LONG>({16, 4, 92, 22}));
    EXPECT_EQ(std::vector<LONG>({last.left, last.top, last.right, last.bottom}),
              std::vector<LONG>({16, 48, 92, 66}));
    EXPECT_EQ(PopupRect().Width(), 2 * 4 + 8 + 76 + 4);
    EXPECT_EQ(PopupRect().Height(), 70);

    m_edit.SetPrecision(10);
    EXPECT_EQ(BoxRect(0).Width(), 76);
    m_edit.SetPrecision(0);
    EXPECT_EQ(BoxRect(0).Width(), 64);

    m_edit.SetPoint2d(AcGePoint2d(0, 0));
    EXPECT_EQ(PopupRect().Height(), 48);
}

TEST_F(PointEditTest, BrowseOpensThePopupBelowTheControlAndReturnCommits) {
    m_edit.SetPoint3d(AcGePoint3d(1, 2, 3));
    m_edit.OnBrowse();
    CRect control;
    m_edit.GetWindowRect(&control);
    ASSERT_TRUE(m_edit.Popup().IsWindowVisible());
    EXPECT_EQ(PopupRect().TopLeft(), CPoint(control.left, control.bottom));
    EXPECT_EQ(CWnd::GetFocus(), &m_edit.Popup().Box(0));

    TypeInto(1, L"5,5");
    Press(VK_RETURN);  // from y on to z
    EXPECT_EQ(CWnd::GetFocus(), &m_edit.Popup().Box(2));
    EXPECT_EQ(Text(), L"1,00 2,00 3,00");
    Press(VK_RETURN);
    EXPECT_FALSE(m_edit.Popup().IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), &m_edit);
    EXPECT_EQ(Text(), L"1,00 5,50 3,00");
}

TEST_F(PointEditTest, InTwoDimensionsReturnInTheYBoxCommits) {
    m_edit.SetPoint2d(AcGePoint2d(1, 2));
    m_edit.OnBrowse();
    TypeInto(1, L"-4");
    Press(VK_RETURN);
    EXPECT_FALSE(m_edit.Popup().IsWindowVisible());
    EXPECT_EQ(Text(), L"1,00 -4,00");
}

TEST_F(PointEditTest, EscapeRestoresTheValuesAndKeepsTheText) {
    m_edit.SetPoint3d(AcGePoint3d(1, 2, 3));
    m_edit.OnBrowse();
    TypeInto(0, L"9");
    Press(VK_TAB);
    Press(VK_ESCAPE);
    EXPECT_FALSE(m_edit.Popup().IsWindowVisible());
    AcGePoint3d point;
    m_edit.GetPoint3d(point);
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(Text(), L"1,00 2,00 3,00");
}

TEST_F(PointEditTest, ReturnInTheFieldOpensAndBrowseAgainCloses) {
    m_edit.EnableBrowseButton();
    m_edit.SetPoint2d(AcGePoint2d(1, 2));
    m_edit.SetFocus();
    Press(VK_RETURN);
    ASSERT_TRUE(m_edit.Popup().IsWindowVisible());
    TypeInto(0, L"3");
    Press(VK_TAB);
    platform::ui::ClickBrowseButton(m_edit);
    EXPECT_FALSE(m_edit.Popup().IsWindowVisible());
    EXPECT_EQ(Text(), L"3,00 2,00");
}

TEST_F(PointEditTest, APopupNearTheBottomIsMovedUpByItsOverhangAndTheControlsHeight) {
    CRect work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    m_host.MoveWindow(work.right - 100, work.bottom - 35, 400, 300);
    m_edit.SetPoint3d(AcGePoint3d(0, 0, 0));
    m_edit.OnBrowse();
    CRect control;
    m_edit.GetWindowRect(&control);
    const CRect popup = PopupRect();
    EXPECT_EQ(popup.right, work.right);
    EXPECT_EQ(popup.bottom, work.bottom - control.Height());
}

}  // namespace
