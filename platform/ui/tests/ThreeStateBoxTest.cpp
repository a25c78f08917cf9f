// Check boxes of three states: an automatic one goes on from checked to indeterminate, a box
// turned into a three-state one by its style keeps the indeterminate state, and an answer
// clicks a box until it shows the state asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/tests/CommandWindow.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

using platform::ui::tests::CommandWindow;

class ThreeStateBox : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override {
        m_owner.DestroyWindow();
        platform::Interaction::instance().Reset();
    }

    // The caller's style adds the kind of box to the common child styles, and the id is what the
    // owner records when the box is clicked.
    void Make(CButton& box, DWORD style, UINT id) {
        ASSERT_TRUE(box.Create(L"Выноски", WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 150, 30),
                               &m_owner, id));
    }

    CommandWindow m_owner;
};

TEST_F(ThreeStateBox, AnAutomaticOneGoesRoundItsThreeStatesAndATwoStateOneKeepsTwo) {
    CButton three;
    Make(three, BS_AUTO3STATE, 4001);
    // A new box starts unchecked, so three clicks pass through the other two states and return to
    // the start.
    const int states[] = {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED};
    for (const int state : states) {
        three.SendMessage(BM_CLICK);
        EXPECT_EQ(three.GetCheck(), state);
    }
    three.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(three.GetCheck(), BST_INDETERMINATE);
    CButton two;
    Make(two, BS_AUTOCHECKBOX, 4002);
    // A two-state box has no place for this state and ends up unchecked, not checked.
    two.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(two.GetCheck(), BST_UNCHECKED);
}

TEST_F(ThreeStateBox, ItsStyleTurnsABoxIntoOneThatKeepsIndeterminateAndNoClickMoves) {
    CButton box;
    Make(box, BS_AUTOCHECKBOX | WS_TABSTOP, 4003);
    box.SetButtonStyle(BS_3STATE);
    // The low bits of the style hold the button's type, so the mask compares that type alone.
    EXPECT_EQ(box.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_3STATE));
    // Changing the type must not disturb the window's other style bits.
    EXPECT_NE(box.GetStyle() & WS_TABSTOP, 0U);
    box.SetCheck(BST_INDETERMINATE);
    // BS_3STATE is not automatic: the click tells the owner, which would have to change the state
    // itself, so the check stays where it was.
    box.SendMessage(BM_CLICK);
    EXPECT_EQ(box.GetCheck(), BST_INDETERMINATE);
    EXPECT_EQ(m_owner.commands, std::vector<UINT>{4003});
}

TEST_F(ThreeStateBox, AnAnswerSetsTheStateAskedAndATwoStateBoxRefusesTwo) {
    CButton three;
    Make(three, BS_AUTO3STATE, 4004);
    // Starting from unchecked, "2" takes two clicks, through checked to indeterminate. Then "0",
    // "1" and the last "2" take one click each, so the round is crossed at its end as well.
    for (const wchar_t* value : {L"2", L"0", L"1", L"2"}) {
        EXPECT_EQ(platform::ui::SetControlAnswer(three.m_hWnd, value), L"");
        // The state constants have the same values as the answers: 0 unchecked, 1 checked, 2
        // indeterminate.
        EXPECT_EQ(three.GetCheck(),
                  std::wstring(value) == L"2" ? BST_INDETERMINATE : std::stoi(value));
    }
    CButton two;
    Make(two, BS_AUTOCHECKBOX, 4005);
    // The refusal comes back as text for the caller to report, and it names the values this kind
    // of box accepts.
    EXPECT_EQ(platform::ui::SetControlAnswer(two.m_hWnd, L"2"), L"a check box takes 0 or 1, not 2");
}

}  // namespace
