/*
 * Clicks the button of a browse edit and checks the dialog request it makes and the text left in
 * the field. No real dialog appears: the test queues an answer or a cancel in the shared
 * Interaction object, which also records what was asked. The answer must be queued before the
 * click, because the click runs the dialog to its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/EditBrowse.h"

namespace {

using platform::Interaction;

class EditBrowseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The object is shared by the whole process, so answers left by another test would
        // otherwise be used here.
        Interaction::instance().Reset();
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 100), nullptr, 0));
        ASSERT_TRUE(
            edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 290, 30), &parent, 1001));
        // This text serves as the initial name of the dialog and as the value a cancel must
        // preserve.
        edit.SetWindowText(L"C:\\Каталоги\\старый.xls");
    }
    void TearDown() override {
        parent.DestroyWindow();
        Interaction::instance().Reset();
    }

    CString Text() const {
        CString text;
        edit.GetWindowText(text);
        return text;
    }

    CWnd parent;
    CMFCEditBrowseCtrl edit;
};

TEST_F(EditBrowseTest, AFileButtonAsksWithItsFilterFromTheTextAndPutsTheChosenPath) {
    // A null extension reaches the request as an empty text, as checked below.
    edit.EnableFileBrowseButton(nullptr, L"Файлы Excel (*.xls)|*.xls||");
    Interaction::instance().QueuePathDialogAnswer(L"C:\\Каталоги\\новый.xls");
    platform::ui::ClickBrowseButton(edit);

    const auto shown = Interaction::instance().ShownPathDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].request.kind, platform::PathDialogKind::Open);
    EXPECT_EQ(shown[0].request.filter, L"Файлы Excel (*.xls)|*.xls||");
    EXPECT_EQ(shown[0].request.defaultExtension, L"");
    EXPECT_EQ(shown[0].request.initialName, L"C:\\Каталоги\\старый.xls");
    EXPECT_EQ(Text(), L"C:\\Каталоги\\новый.xls");
    // A chosen path counts as a modification, as typing would; a cancelled dialog leaves the flag
    // unset.
    EXPECT_TRUE(edit.GetModify());
}

TEST_F(EditBrowseTest, ACancelledFileDialogKeepsTheText) {
    edit.EnableFileBrowseButton(L"mdb", L"Файлы Acces (*.mdb)|*.mdb||");
    Interaction::instance().QueuePathDialogCancel();
    platform::ui::ClickBrowseButton(edit);
    EXPECT_EQ(Text(), L"C:\\Каталоги\\старый.xls");
    EXPECT_FALSE(edit.GetModify());
}

TEST_F(EditBrowseTest, APlainBrowseButtonAsksForNoFile) {
    edit.EnableBrowseButton();
    platform::ui::ClickBrowseButton(edit);
    EXPECT_TRUE(Interaction::instance().ShownPathDialogs().empty());
}

}  // namespace
