// The tree's label edit: the parent may refuse it, Enter hands it the text typed and Esc
// nothing, and the label changes only when the parent keeps the text.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/Keyboard.h"

namespace {

// Plays the parent in a label edit: it logs the texts of the begin and end notices and answers
// each code as the test has set.
class EditOwner : public CWnd {
public:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == TVN_BEGINLABELEDIT || header->code == TVN_ENDLABELEDIT) {
            const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(lParam);
            if (header->code == TVN_BEGINLABELEDIT) {
                // The string is built straight from the pointer, so a begin notice has to carry a
                // text.
                begun.emplace_back(info->item.pszText);
            } else {
                // A null text means the edit was cancelled. It is kept as nullopt so that it
                // differs from an empty text.
                ended.push_back(info->item.pszText != nullptr
                                    ? std::optional<std::wstring>(info->item.pszText)
                                    : std::nullopt);
            }
        }
        *result = answers.contains(header->code) ? answers[header->code] : 0;
        return TRUE;
    }

    // Results by notification code. A code not listed is answered with 0, which lets an edit begin
    // but does not keep its text at the end.
    std::map<UINT, LRESULT> answers;
    std::vector<std::wstring> begun;
    std::vector<std::optional<std::wstring>> ended;
};

class TreeLabelEdit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 200, 200), nullptr, 0));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_EDITLABELS, CRect(0, 0, 150, 150),
                                  &m_owner, 5));
        m_item = m_tree.InsertItem(L"Старое");
    }

    // Replaces the whole text of the running edit and sends the ending key straight to it. The
    // edit may be gone on return, so callers fetch it anew. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void Type(const std::wstring& text, UINT endKey) {
        CEdit* edit = m_tree.GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetWindowText(text.c_str());
        edit->SendMessage(WM_KEYDOWN, endKey, 0);
    }

    EditOwner m_owner;
    CTreeCtrl m_tree;
    HTREEITEM m_item = nullptr;
};

TEST_F(TreeLabelEdit, EnterHandsTheTextToTheParentAndTheLabelStaysUnlessItKeepsIt) {
    CEdit* edit = m_tree.EditLabel(m_item);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(m_owner.begun, std::vector<std::wstring>{L"Старое"});
    CString shown;
    edit->GetWindowText(shown);
    EXPECT_EQ(shown, L"Старое");
    // The edit takes the focus itself; the focus test further down relies on that to end it.
    EXPECT_EQ(::GetFocus(), edit->m_hWnd);
    Type(L"Новое", VK_RETURN);
    ASSERT_EQ(m_owner.ended.size(), 1u);
    EXPECT_EQ(m_owner.ended[0], std::optional<std::wstring>(L"Новое"));
    EXPECT_EQ(m_tree.GetEditControl(), nullptr);
    // No answer was set for the end notice, so it got 0 and the typed text was thrown away.
    EXPECT_EQ(m_tree.GetItemText(m_item), L"Старое");

    // From here the parent keeps the text, and the same typing changes the label.
    m_owner.answers[TVN_ENDLABELEDIT] = TRUE;
    ASSERT_NE(m_tree.EditLabel(m_item), nullptr);
    Type(L"Новое", VK_RETURN);
    EXPECT_EQ(m_tree.GetItemText(m_item), L"Новое");
}

TEST_F(TreeLabelEdit, EscapeEndsWithoutATextAndKeepsTheLabel) {
    // The parent would keep a text, so the unchanged label below is due to Esc alone.
    m_owner.answers[TVN_ENDLABELEDIT] = TRUE;
    ASSERT_NE(m_tree.EditLabel(m_item), nullptr);
    Type(L"Другое", VK_ESCAPE);
    ASSERT_EQ(m_owner.ended.size(), 1u);
    EXPECT_EQ(m_owner.ended[0], std::nullopt);
    EXPECT_EQ(m_tree.GetItemText(m_item), L"Старое");
}

TEST_F(TreeLabelEdit, AParentThatRefusesTheStartGetsNoEdit) {
    // Any nonzero answer to the begin notice refuses the edit, the reverse of the end notice,
    // where nonzero accepts.
    m_owner.answers[TVN_BEGINLABELEDIT] = -1;
    EXPECT_EQ(m_tree.EditLabel(m_item), nullptr);
    EXPECT_EQ(m_tree.GetEditControl(), nullptr);
    // With no edit running there is nothing to end: the call returns FALSE and no end notice is
    // sent.
    EXPECT_FALSE(m_tree.EndEditLabelNow(FALSE));
    EXPECT_TRUE(m_owner.ended.empty());
}

TEST_F(TreeLabelEdit, LosingTheFocusKeepsWhatWasTypedAndANewEditEndsTheOldOne) {
    HTREEITEM other = m_tree.InsertItem(L"Второе");
    m_owner.answers[TVN_ENDLABELEDIT] = TRUE;
    ASSERT_NE(m_tree.EditLabel(m_item), nullptr);
    // No key ends this edit; moving the focus to the tree does, and it counts as accepting the
    // text.
    m_tree.GetEditControl()->SetWindowText(L"Первое");
    ::SetFocus(m_tree.m_hWnd);
    EXPECT_EQ(m_tree.GetEditControl(), nullptr);
    EXPECT_EQ(m_tree.GetItemText(m_item), L"Первое");

    ASSERT_NE(m_tree.EditLabel(m_item), nullptr);
    ASSERT_NE(m_tree.EditLabel(other), nullptr);
    // Starting another edit drops the first one unchanged.
    ASSERT_EQ(m_owner.ended.size(), 2u);
    // Entry 0 is the edit ended by the loss of focus, so entry 1 belongs to the edit that was
    // displaced.
    EXPECT_EQ(m_owner.ended[1], std::nullopt);
    EXPECT_TRUE(m_tree.EndEditLabelNow(TRUE));
}

TEST_F(TreeLabelEdit, DeletingTheEditedItemEndsWithoutANotice) {
    ASSERT_NE(m_tree.EditLabel(m_item), nullptr);
    m_tree.DeleteItem(m_item);
    // Unlike in a tree that has no edit, the call succeeds, yet the parent hears nothing about the
    // deleted item.
    EXPECT_TRUE(m_tree.EndEditLabelNow(FALSE));
    EXPECT_TRUE(m_owner.ended.empty());
}

}  // namespace
