#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Input.h"

namespace {

constexpr UINT kProgress = 9720;
constexpr UINT kStop = 1001;

// A progress dialog that stands while its command works, with a Stop button.
class ProgressDialog : public CDialog {
public:
    int stops = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kStop) ++stops;
        return CDialog::OnCommand(wParam, lParam);
    }
};

class ModelessAnswer : public ::testing::Test {
protected:
    ModelessAnswer() {
        service().Reset();
        platform::ui::DialogTemplate dialog;
        dialog.name = L"PROGRESS";
        dialog.items = {{L"Button", L"Стоп", kStop, WS_VISIBLE, RECT{10, 10, 90, 30}}};
        platform::ui::DefineDialog(kProgress, dialog);
        EXPECT_TRUE(progress.Create(kProgress));
    }
    ~ModelessAnswer() override {
        progress.DestroyWindow();
        service().Reset();
    }
    static platform::Interaction& service() { return platform::Interaction::instance(); }

    static void LetMessagesRun() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }

    ProgressDialog progress;
};

TEST_F(ModelessAnswer, AnAnswerNamingTheStandingDialogPressesItsButtonWhenMessagesRun) {
    service().QueueDialogAnswer({L"Стоп", {}, L"PROGRESS"});
    service().QueueDialogAnswer({L"Стоп", {}, L"9720"});
    EXPECT_EQ(progress.stops, 0);
    LetMessagesRun();
    EXPECT_EQ(progress.stops, 2);
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

TEST_F(ModelessAnswer, AnswersForOtherDialogsAreLeftForThem) {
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
