// The browse edit hands its button's press to its owner and browses for nothing itself.

#include <gtest/gtest.h>

#include "controls/KestBrowseEdit.h"
#include "controls/tests/HostWindow.h"

namespace {

using kest::controls::testing::HostWindowTest;

struct Owner {
    void Browse() { ++presses; }
    int presses = 0;
};

class KestBrowseEdit : public HostWindowTest {};

TEST_F(KestBrowseEdit, ItsButtonCallsTheOwnerAndOpensNoFileDialog) {
    Owner owner;
    // The edit calls Browse through a member pointer on this very object, so owner is declared
    // first and outlives the edit.
    kest::controls::CKestBrowseEdit<Owner> edit(owner, &Owner::Browse);
    ASSERT_TRUE(
        edit.Create(WS_VISIBLE | WS_BORDER | ES_READONLY, CRect(10, 100, 170, 120), &m_host, 4001));
    edit.EnableBrowseButton(TRUE, L"...");
    edit.SetWindowText(L"ANSI31");
    platform::ui::ClickBrowseButton(edit);
    platform::ui::ClickBrowseButton(edit);
    // Each press makes its own call, and neither changes the text or the label.
    EXPECT_EQ(owner.presses, 2);
    EXPECT_EQ(TextOf(edit.m_hWnd), L"ANSI31");
    EXPECT_EQ(edit.GetBrowseButtonLabel(), L"...");
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
    // Closes the edit while its parent dialog and its owner both still exist.
    edit.DestroyWindow();
}

}  // namespace
