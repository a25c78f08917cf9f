/*
 * Tests a split button whose arrow opens a menu and whose main part acts as a plain push button.
 * The fixture makes an owner window that records the commands it receives, puts the button on it
 * and attaches a two-item menu. Menu choices come from answers queued on the shared Interaction
 * service, which is reset before and after each test, and they must be queued before the menu
 * opens.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/controls/SplitButton.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/tests/CommandWindow.h"
#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

using platform::ui::tests::CommandWindow;

class SplitButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 400, 400), nullptr, 0));
        ASSERT_TRUE(m_button.Create(L"Источник", WS_CHILD | WS_VISIBLE | BS_SPLITBUTTON,
                                    CRect(10, 10, 110, 30), &m_owner, 3002));
        ASSERT_TRUE(m_menu.CreatePopupMenu());
        m_menu.AppendMenu(MF_STRING, 5101, L"Источник");
        m_menu.AppendMenu(MF_STRING, 5102, L"Узел");
        m_button.SetDropDownMenu(&m_menu);
    }
    void TearDown() override {
        m_owner.DestroyWindow();
        platform::Interaction::instance().Reset();
    }

    CommandWindow m_owner;
    CSplitButton m_button;
    CMenu m_menu;
};

TEST_F(SplitButtonTest, TheDropDownHandsTheChosenCommandToTheParentAndTheMainPartClicks) {
    // The open menu takes this answer and matches it by item text, so "Узел" leads to command
    // 5102.
    platform::Interaction::instance().QueueDialogAnswer({L"Узел", {}});
    EXPECT_EQ(platform::ui::SetControlAnswer(m_button.m_hWnd, L"drop-down"), L"");
    EXPECT_EQ(m_owner.commands, std::vector<UINT>{5102});
    m_owner.commands.clear();
    EXPECT_EQ(platform::ui::SetControlAnswer(m_button.m_hWnd, L""), L"");
    // The command of the main part is checked only after the waiting messages have been
    // dispatched.
    platform::ui::PumpMessages();
    EXPECT_EQ(m_owner.commands, std::vector<UINT>{3002});
}

TEST_F(SplitButtonTest, ADisabledItemLooksEnabledButCannotBeChosen) {
    // EnableMenuItem returns the state the item had before, and 0 means it was enabled.
    EXPECT_EQ(m_menu.EnableMenuItem(5102, MF_BYCOMMAND | MF_DISABLED), 0u);
    // MF_DISABLED without MF_GRAYED blocks the choice but leaves the drawing alone, so both bits
    // are tested.
    EXPECT_EQ(m_menu.GetMenuState(5102, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), MF_DISABLED);
    platform::Interaction::instance().QueueDialogAnswer({L"Узел", {}});
    platform::ui::PressDropDown(m_button.m_hWnd);
    EXPECT_TRUE(m_owner.commands.empty());
    // The refused choice is recorded as a fault instead of vanishing silently.
    EXPECT_FALSE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(m_menu.EnableMenuItem(5102, MF_BYCOMMAND | MF_ENABLED), MF_DISABLED);
    // An id the menu does not have gives -1, which can't be mistaken for a former state.
    EXPECT_EQ(m_menu.EnableMenuItem(5199, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(-1));
}

}  // namespace
