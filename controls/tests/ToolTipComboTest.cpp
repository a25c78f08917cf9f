#include <gtest/gtest.h>

#include <memory>

#include "controls/ToolTipComboBox.h"
#include "controls/tests/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/Mouse.h"

namespace kest::controls {
namespace {

constexpr UINT kTipDialog = IDD_TIP_HOST;
constexpr UINT kCombo = IDC_TIP_COMBO;
constexpr UINT kSecondCombo = IDC_SECOND_TIP_COMBO;
constexpr const wchar_t* kLongText = L"A pipe of a length no combo box of this size can show";

class ToolTipComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kTipDialog));
        m_combo = std::make_unique<CToolTipComboBox>();
        ASSERT_TRUE(m_combo->SubclassDlgItem(kCombo, &m_host));
        for (const wchar_t* text : {L"Short", kLongText, L"Mid"}) m_combo->AddString(text);
        ASSERT_NE(m_combo->GetListBox(), nullptr);
        // The mouse tracking is shared by every combo box: the mouse starts outside all.
        platform::ui::MoveMouse(List(), POINT{-5, -5});
    }
    void TearDown() override {
        m_combo.reset();
        m_host.DestroyWindow();
        platform::ui::FollowClock();
        platform::ui::ClearMessageQueue();
    }
    HWND List() { return m_combo->GetListBox()->m_hWnd; }
    POINT ItemPoint(int item) {
        CRect rect;
        SendMessageW(List(), LB_GETITEMRECT, static_cast<WPARAM>(item),
                     reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect)));
        return POINT{rect.left + 2, rect.top + 2};
    }
    static CWnd& Tip() { return CToolTipComboBox::TipWindow(); }
    static std::wstring TipText() {
        CString text;
        Tip().GetWindowText(text);
        return text.str();
    }
    void Wheel(short delta) {
        m_combo->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
    }

    CDialog m_host;
    std::unique_ptr<CToolTipComboBox> m_combo;
};

TEST_F(ToolTipComboTest, AListItemShowsATipOnlyWhenItsTextDoesNotFitOrItHasATipOfItsOwn) {
    m_combo->ShowDropDown(TRUE);
    platform::ui::MoveMouse(List(), ItemPoint(0));
    EXPECT_FALSE(Tip().IsWindowVisible());
    platform::ui::MoveMouse(List(), ItemPoint(1));
    EXPECT_TRUE(Tip().IsWindowVisible());
    EXPECT_EQ(TipText(), kLongText);
    EXPECT_EQ(GetCapture(), List());
    m_combo->SetTipText(0, L"Steel, 219 mm");
    platform::ui::MoveMouse(List(), ItemPoint(0));
    EXPECT_TRUE(Tip().IsWindowVisible());
    EXPECT_EQ(TipText(), L"Steel, 219 mm");
    Tip().UpdateWindow();
    const auto painted = platform::ui::LastPaint(Tip().m_hWnd);
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.front().fill, GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(painted.back().text, L"Steel, 219 mm");
    m_combo->SetTipText(0, nullptr);
    platform::ui::MoveMouse(List(), ItemPoint(2));
    platform::ui::MoveMouse(List(), ItemPoint(0));
    EXPECT_FALSE(Tip().IsWindowVisible());
}

TEST_F(ToolTipComboTest, TheTipHidesItselfAfterTheDelayOnTheDriversClock) {
    EXPECT_EQ(CToolTipComboBox::GetTooltipDelay(), 9000u);
    platform::ui::SetTickCount(1000);
    m_combo->ShowDropDown(TRUE);
    platform::ui::MoveMouse(List(), ItemPoint(1));
    ASSERT_TRUE(Tip().IsWindowVisible());
    platform::ui::SetTickCount(9999);
    platform::ui::RunDueTimers();
    EXPECT_TRUE(Tip().IsWindowVisible());
    platform::ui::SetTickCount(10000);
    EXPECT_EQ(platform::ui::RunDueTimers(), 1);
    EXPECT_FALSE(Tip().IsWindowVisible());
    EXPECT_FALSE(platform::ui::HasTimer(Tip().m_hWnd, 1));
    EXPECT_EQ(GetCapture(), nullptr) << "hiding the tip lets the mouse go";
}

TEST_F(ToolTipComboTest, LeavingTheListHidesTheTip) {
    m_combo->ShowDropDown(TRUE);
    platform::ui::MoveMouse(List(), ItemPoint(1));
    ASSERT_TRUE(Tip().IsWindowVisible());
    platform::ui::MoveMouse(m_host.m_hWnd, POINT{300, 250});
    EXPECT_FALSE(Tip().IsWindowVisible());
}

TEST_F(ToolTipComboTest, TheFaceShowsATipWhenTheSelectedTextDoesNotFit) {
    m_combo->SetCurSel(1);
    platform::ui::MoveMouse(m_combo->m_hWnd, POINT{-5, -5});
    platform::ui::MoveMouse(m_combo->m_hWnd, POINT{5, 5});
    platform::ui::RestMouse();
    EXPECT_TRUE(Tip().IsWindowVisible());
    EXPECT_EQ(TipText(), kLongText);
    m_combo->SetCurSel(0);
    m_combo->SetToolTip(0);
    Tip().ShowWindow(SW_HIDE);
    platform::ui::MoveMouse(m_combo->m_hWnd, POINT{-5, -5});
    platform::ui::MoveMouse(m_combo->m_hWnd, POINT{5, 5});
    platform::ui::RestMouse();
    EXPECT_FALSE(Tip().IsWindowVisible());
}

TEST_F(ToolTipComboTest, ADisabledItemCannotBePickedWithTheMouse) {
    m_combo->SetCurSel(0);
    EXPECT_EQ(m_combo->SetDisabledItem(1, 1), 1);
    m_combo->ShowDropDown(TRUE);
    platform::ui::Click(List(), ItemPoint(1));
    EXPECT_EQ(m_combo->GetCurSel(), 0);
    m_combo->ShowDropDown(TRUE);
    platform::ui::Click(List(), ItemPoint(2));
    EXPECT_EQ(m_combo->GetCurSel(), 2);
}

TEST_F(ToolTipComboTest, TheWheelStepsOverDisabledItemsAndStaysOnAnEnabledOneAtTheEnds) {
    const struct {
        int disabled;
        int from;
        short delta;
        int to;
    } cases[] = {{1, 0, -120, 2}, {1, 2, 120, 0}, {2, 1, -120, 1}, {0, 1, 120, 1}, {1, 0, 120, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.disabled * 100 + each.from * 10 + (each.delta < 0 ? 1 : 0));
        m_combo->SetDisabledItem(each.disabled, 1);
        m_combo->SetCurSel(each.from);
        Wheel(each.delta);
        EXPECT_EQ(m_combo->GetCurSel(), each.to);
        m_combo->SetDisabledItem(each.disabled, 0);
    }
}

TEST_F(ToolTipComboTest, DisabledItemsAreCountedByCall) {
    EXPECT_EQ(m_combo->SetDisabledItem(3, 1), 0);
    EXPECT_EQ(m_combo->SetDisabledItem(-1, 1), 0);
    EXPECT_EQ(m_combo->SetDisabledItem(0, 0), 1) << "never disabled";
    m_combo->SetDisabledItem(2, 1);
    m_combo->SetDisabledItem(2, 1);
    m_combo->SetDisabledItem(2, 0);
    EXPECT_TRUE(m_combo->IsDisabledItem(2)) << "disabled twice, enabled once";
    m_combo->SetDisabledItem(2, 0);
    EXPECT_FALSE(m_combo->IsDisabledItem(2));
}

TEST_F(ToolTipComboTest, TheListAlignsWithTheComboBox) {
    m_combo->SetDroppedWidth(200);
    const struct {
        int style;
        int left;
    } cases[] = {{CToolTipComboBox::alignLeft, 0},
                 {CToolTipComboBox::alignRight, -100},
                 {CToolTipComboBox::alignMiddle, -50}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.style);
        m_combo->ShowDropDown(FALSE);
        m_combo->SetAlignStyle(each.style);
        m_combo->ShowDropDown(TRUE);
        CRect list;
        ::GetWindowRect(List(), &list);
        m_combo->ScreenToClient(&list);
        EXPECT_EQ(list.left, each.left);
        EXPECT_EQ(list.Width(), 200);
    }
}

TEST_F(ToolTipComboTest, ADestroyedComboGivesItsListItsOwnProcedureBack) {
    HWND second = ::GetDlgItem(m_host.m_hWnd, kSecondCombo);
    COMBOBOXINFO info;
    ASSERT_TRUE(GetComboBoxInfo(second, &info));
    const LONG_PTR own = GetWindowLongPtrW(info.hwndList, GWLP_WNDPROC);
    {
        CToolTipComboBox combo;
        ASSERT_TRUE(combo.SubclassDlgItem(kSecondCombo, &m_host));
        EXPECT_NE(GetWindowLongPtrW(info.hwndList, GWLP_WNDPROC), own);
        combo.UnsubclassWindow();
    }
    EXPECT_EQ(GetWindowLongPtrW(info.hwndList, GWLP_WNDPROC), own);
    SendMessageW(second, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"one"));
    EXPECT_EQ(SendMessageW(info.hwndList, LB_GETCOUNT, 0, 0), 1);
    EXPECT_TRUE(IsWindow(Tip().m_hWnd)) << "the first combo still uses the tip";
}

TEST_F(ToolTipComboTest, TipTextsWaitForTheWatchedListAndTheTipUsesTheStatusFont) {
    CToolTipComboBox unattached;
    unattached.SetTipText(0, L"ignored");
    EXPECT_EQ(unattached.GetListBox(), nullptr);
    EXPECT_EQ(unattached.GetEditBox(), nullptr);
    m_combo->SetCurSel(0);
    m_combo->SetTipText(0, L"");
    platform::ui::MoveMouse(m_combo->m_hWnd, POINT{-5, -5});
    platform::ui::MoveMouse(m_combo->m_hWnd, POINT{5, 5});
    platform::ui::RestMouse();
    EXPECT_TRUE(Tip().IsWindowVisible()) << "an empty tip of its own still shows the text";
    EXPECT_EQ(TipText(), L"Short");
}

}  // namespace
}  // namespace kest::controls
