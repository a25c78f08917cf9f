/*
 * Checks which controls of the collection options dialog are open to the user as its boxes are
 * ticked. Box 1020 owns edit 1024 and excludes the pair 1021 and 1022, which own 1025 and 1026;
 * either of the pair locks 1020 in turn. The fixture builds the dialog over a task and creates its
 * window, then the tests click boxes through the answering helper and read back enabled states and
 * texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/answers/DialogAnswering.h"
#include "terrain/dialogs/CmrOptDlg.h"
#include "terrain/dialogs/DtmResources.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/resource.h"

namespace {

// The collection options shown modeless, their boxes clicked as a user clicks them.
class CollectOptionsDialog : public ::testing::Test {
protected:
    CollectOptionsDialog() {
        languagePack::InitDTMLanguage(languagePack::Localization::Russian);
        // Values other than zero, so that the opening test can show that the dialog does not take
        // them over.
        task.SetStep(4.0);
        task.SetAngle(0.5);
    }
    ~CollectOptionsDialog() override {
        dialog.DestroyWindow();
        platform::Interaction::instance().Reset();
        languagePack::InitDTMLanguage(languagePack::Localization::English);
    }
    // Creation waits for SetUp because ASSERT_TRUE cannot be used in a constructor.
    void SetUp() override { ASSERT_TRUE(dialog.Create(IDD_COLLECT_OPTIONS)); }

    void Set(const std::wstring& control, const std::wstring& value) {
        ASSERT_EQ(platform::ui::SetNamedControl(dialog.m_hWnd, control, value), L"");
    }
    bool Enabled(int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    CString Text(int id) {
        CString text;
        dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    }

    const dtm::DtmResources resources;
    dtm::CDTMTask task;
    // Declared after task, which must already exist when the dialog's constructor receives it.
    dtm::CCmrOptDlg dialog{task};
};

TEST_F(CollectOptionsDialog, OpensWithEveryOptionOffWhateverTheTaskHolds) {
    for (const int box : {1020, 1021, 1022, 1023})
        EXPECT_EQ(::SendMessageW(::GetDlgItem(dialog.m_hWnd, box), BM_GETCHECK, 0, 0), 0);
    for (const int edit : {1024, 1025, 1026}) {
        EXPECT_FALSE(Enabled(edit));
        EXPECT_EQ(Text(edit), L"0.0");
    }
    EXPECT_EQ(Text(1021), L"Минимальный угол поворота, град:");
}

TEST_F(CollectOptionsDialog, TheStepExcludesTheOthersAndUntickedGoesBackToZero) {
    Set(L"1020", L"1");
    EXPECT_TRUE(Enabled(1024));
    EXPECT_FALSE(Enabled(1021));
    EXPECT_FALSE(Enabled(1022));
    // Typed so that clearing the box has something to wipe; the edit must return to 0.0, not keep
    // 12,5.
    Set(L"1024", L"12,5");
    Set(L"1020", L"0");
    EXPECT_FALSE(Enabled(1024));
    EXPECT_EQ(Text(1024), L"0.0");
    EXPECT_TRUE(Enabled(1021));
    EXPECT_TRUE(Enabled(1022));
}

TEST_F(CollectOptionsDialog, AngleAndOverfallGoTogetherAndFreeTheStepOnlyWhenBothAreOff) {
    Set(L"1021", L"1");
    Set(L"1022", L"1");
    EXPECT_TRUE(Enabled(1025));
    EXPECT_TRUE(Enabled(1026));
    EXPECT_FALSE(Enabled(1020));
    Set(L"1021", L"0");
    EXPECT_FALSE(Enabled(1020)) << "the overfall is still on";
    EXPECT_FALSE(Enabled(1025));
    Set(L"1022", L"0");
    EXPECT_TRUE(Enabled(1020));
}

}  // namespace
