/*
 * Checks how queued answers reach a modeless dialog that is already standing. An answer gives a
 * button's text and may name a dialog; it waits in the interaction service until the message loop
 * runs, and is then used, left for another dialog or recorded as a fault. The dialog counts
 * presses of its stop button to show which of these happened.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/tests/dialogs/answers.h"
#include "platform/ui/windows/Input.h"

namespace {

// A progress dialog that stands while its command works, with a Stop button.
class ProgressDialog : public CDialog {
public:
    int stops = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDC_PROGRESS_STOP) ++stops;
        return CDialog::OnCommand(wParam, lParam);
    }
};

class ModelessAnswer : public ::testing::Test {
protected:
    // The service is emptied before the dialog is made, so no earlier answer can reach it.
    // EXPECT_TRUE is used because the ASSERT macros return from the function, which a constructor
    // does not allow.
    ModelessAnswer() {
        service().Reset();
        EXPECT_TRUE(progress.Create(L"PROGRESS"));
    }
    ~ModelessAnswer() override {
        progress.DestroyWindow();
        service().Reset();
    }
    static platform::Interaction& service() { return platform::Interaction::instance(); }

    // Handles messages until the queue is empty and then returns; it never waits for new ones.
    static void LetMessagesRun() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }

    ProgressDialog progress;
};

TEST_F(ModelessAnswer, AnAnswerNamingTheStandingDialogPressesItsButtonWhenMessagesRun) {
    service().QueueDialogAnswer({L"Стоп", {}, L"PROGRESS"});
    // The dialog's name is matched without regard to case, so both answers press the button.
    // Nothing happens at queueing: the count goes from 0 to 2 only when messages run.
    service().QueueDialogAnswer({L"Стоп", {}, L"progress"});
    EXPECT_EQ(progress.stops, 0);
    LetMessagesRun();
    EXPECT_EQ(progress.stops, 2);
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

TEST_F(ModelessAnswer, ADialogOfANumberedTemplateIsNamedByItsNumber) {
    ProgressDialog numbered;
    ASSERT_TRUE(numbered.Create(IDD_NUMBERED_PROGRESS));
    // Two dialogs with the same button stand at once; the template number written as text picks
    // this one, and the other's count stays 0.
    service().QueueDialogAnswer({L"Стоп", {}, std::to_wstring(IDD_NUMBERED_PROGRESS)});
    LetMessagesRun();
    EXPECT_EQ(numbered.stops, 1);
    EXPECT_EQ(progress.stops, 0);
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
    numbered.DestroyWindow();
}

TEST_F(ModelessAnswer, AnswersForOtherDialogsAreLeftForThem) {
    // One answer names no dialog and the other names a different one. The standing dialog takes
    // neither, and both remain in the queue as unused.
    service().QueueDialogAnswer({L"OK", {}});
    service().QueueDialogAnswer({L"OK", {}, L"NAME"});
    LetMessagesRun();
    EXPECT_EQ(progress.stops, 0);
    EXPECT_EQ(service().TakeUnusedDialogAnswers().size(), 2u);
}

TEST_F(ModelessAnswer, AButtonTheDialogLacksIsAFault) {
    service().QueueDialogAnswer({L"Пауза", {}, L"PROGRESS"});
    LetMessagesRun();
    const std::vector<std::wstring> faults = service().TakeAnswerFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], L"the dialog PROGRESS: there is no button [Пауза]");
}

}  // namespace
