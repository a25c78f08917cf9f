/*
 * Drives a list box through window messages, its own methods and text answers, and checks which
 * rows end up marked. The fixture makes a parent window and a three-row multiple-selection list;
 * its parent counts LBN_SELCHANGE notices, so a test can compare the marks with what the parent
 * was told. The last test makes a single-selection list instead, where the marking calls return
 * LB_ERR.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/Messages.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

// A parent that counts the selection notices of its list.
class CountingParent : public CWnd {
public:
    int changes = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        // WM_COMMAND carries the notification code in the high word of wParam and the control's id
        // in the low word.
        if (HIWORD(wParam) == LBN_SELCHANGE) ++changes;
        return TRUE;
    }
};

class ListOfSeveral : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL,
                                CRect(0, 0, 200, 200), &parent, 5));
        for (const wchar_t* name : {L"Грунт", L"Дно", L"Откос"}) list.AddString(name);
    }
    void TearDown() override { parent.DestroyWindow(); }

    // Usable for a multiple-selection list only: otherwise GetSelItems gives LB_ERR, which is -1,
    // and the cast would turn it into a huge size.
    std::vector<int> Selected() const {
        // The row count is the upper limit for marked rows; the vector is then cut to the number
        // GetSelItems wrote. With rows 0 and 2 marked, it goes from 3 elements to 2.
        std::vector<int> items(static_cast<std::size_t>(list.GetCount()));
        items.resize(static_cast<std::size_t>(
            list.GetSelItems(static_cast<int>(items.size()), items.data())));
        return items;
    }

    CountingParent parent;
    CListBox list;
};

TEST_F(ListOfSeveral, ItemsAreMarkedEachOnItsOwnAndReadInAscendingOrder) {
    EXPECT_EQ(list.GetSelCount(), 0);
    EXPECT_EQ(list.SetSel(2), 0);
    EXPECT_EQ(list.SetSel(0), 0);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2}));
    EXPECT_EQ(list.GetSel(1), 0);
    EXPECT_EQ(list.SetSel(2, FALSE), 0);
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    EXPECT_EQ(list.SetSel(-1), 0) << "-1 marks every item";
    EXPECT_EQ(list.GetSelCount(), 3);
    EXPECT_EQ(list.SetSel(7), LB_ERR);
    EXPECT_EQ(list.SetCaretIndex(1), 0);
    EXPECT_EQ(list.GetCaretIndex(), 1);
    // All three rows are marked here, so removing row 0 leaves two marked rows, which now stand at
    // 0 and 1.
    list.DeleteString(0);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1})) << "the marks move with their items";
}

TEST_F(ListOfSeveral, AClickKeepsOnlyItsItemAndACtrlClickAddsIt) {
    // The points depend on the row height: y 20 has to fall in row 1 and y 40 in row 2.
    list.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 20));
    list.SendMessage(WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(5, 40));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    list.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    EXPECT_EQ(parent.changes, 3);
}

TEST_F(ListOfSeveral, AnswersSetOneItemOrAddAndTakeAwayWithSigns) {
    EXPECT_EQ(platform::ui::SetControlAnswer(list.m_hWnd, L"Дно"), L"");
    EXPECT_EQ(platform::ui::SetControlAnswer(list.m_hWnd, L"+Откос"), L"");
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    EXPECT_EQ(platform::ui::SetControlAnswer(list.m_hWnd, L"-Дно"), L"");
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    EXPECT_EQ(platform::ui::SetControlAnswer(list.m_hWnd, L"Грунт"), L"");
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    EXPECT_NE(platform::ui::SetControlAnswer(list.m_hWnd, L"+Нет"), L"");
    // Four answers were accepted with an empty text and gave one notice each; the refused one,
    // naming an absent row, gave none.
    EXPECT_EQ(parent.changes, 4);
}

TEST(ListOfOne, KeepsItsSingleSelectionAndRefusesMarks) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 300, 300), nullptr, 0));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 5));
    list.AddString(L"+Один");
    list.AddString(L"Два");
    EXPECT_EQ(list.SetSel(0), LB_ERR);
    EXPECT_EQ(list.GetSelCount(), LB_ERR);
    EXPECT_EQ(platform::ui::SetControlAnswer(list.m_hWnd, L"+Один"), L"")
        << "a sign is part of the text in a list of one selection";
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(list.GetSel(0), 1);
    parent.DestroyWindow();
}

}  // namespace
