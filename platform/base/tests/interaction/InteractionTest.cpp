/*
 * Checks the service that answers message boxes and prompts in place of a user. Queued answers are
 * used in order, a box without one takes its default button, and what was shown is recorded for
 * the tests to read. The last tests turn to faults: in a strict session the first one stops all
 * input until the faults are taken, otherwise it is merely noted. Everything is kept in one shared
 * instance, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/Exception.h"

namespace {

class InteractionTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Interaction::instance().Reset(); }
    void TearDown() override { platform::Interaction::instance().Reset(); }
};

TEST_F(InteractionTest, UnansweredBoxReturnsItsDefaultButton) {
    // The default flag counts the buttons in the order shown: the third of Yes, No, Cancel is
    // Cancel, and the third of Abort, Retry, Ignore is Ignore. Without a flag it is the first.
    const struct {
        UINT type;
        int expected;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
    };
    for (const auto& c : cases) EXPECT_EQ(AfxMessageBox(L"?", c.type), c.expected) << c.type;
}

TEST_F(InteractionTest, QueuedAnswersAreUsedInOrderAndTextsRecorded) {
    auto& service = platform::Interaction::instance();
    service.QueueMessageBoxAnswer(IDNO);
    service.QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(AfxMessageBox(L"Сохранить?", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"Второй", L"Заголовок", MB_OKCANCEL), IDCANCEL);
    // Both queued answers are spent, so this box takes its default, and the record below holds
    // that answer too.
    EXPECT_EQ(AfxMessageBox(L"Третий", MB_YESNO), IDYES);
    const auto shown = service.ShownMessages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, L"Сохранить?");
    // AfxMessageBox is given no caption, so the application's name stands in its place.
    EXPECT_EQ(shown[0].caption, AfxGetAppName());
    EXPECT_EQ(shown[1].caption, L"Заголовок");
    EXPECT_EQ(shown[2].answer, IDYES);
}

TEST_F(InteractionTest, WaitingPromptAnswersAreHandedOverOrDroppedWithoutShowingPrompts) {
    auto& service = platform::Interaction::instance();
    service.QueuePromptAnswer(L"LINE");
    service.QueuePromptAnswer(L"0,0");
    // An empty text is an answer in its own right and must stay distinct from having none, which
    // is told by nullopt below.
    service.QueuePromptAnswer(L"");
    EXPECT_EQ(service.TakePromptAnswer(L"Command: "), L"LINE");
    EXPECT_EQ(service.TakePromptAnswers(), (std::vector<std::wstring>{L"0,0", L""}));
    EXPECT_TRUE(service.TakePromptAnswers().empty());
    service.QueuePromptAnswer(L"1");
    service.ClearPromptAnswers();
    EXPECT_EQ(service.TakePromptAnswer(L"Число: "), std::nullopt);
    // Just the two calls that passed a prompt are recorded; handing over or clearing the waiting
    // answers shows nothing.
    EXPECT_EQ(service.ShownPrompts(), (std::vector<std::wstring>{L"Command: ", L"Число: "}));
}

TEST_F(InteractionTest, MemoryExceptionReportsItsMessage) {
    CMemoryException e(FALSE);
    wchar_t buffer[4];
    // Four characters hold three letters and the terminator, so the message is cut to "Out" and
    // the call still succeeds.
    EXPECT_TRUE(e.GetErrorMessage(buffer, 4));
    EXPECT_EQ(std::wstring(buffer), L"Out");
    // The report goes through the message box service, so its full text can be read from the
    // record.
    e.ReportError();
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Out of memory.");
}

}  // namespace

namespace {

// A script session stops at its first fault: what waits is dropped, what comes is not
// taken, the boxes asked next back out, and only the first fault is told.
TEST_F(InteractionTest, TheFirstFaultOfAStrictSessionStopsItsInput) {
    auto& service = platform::Interaction::instance();
    service.SetStrict(true);
    // An entry carries either a text or a dialog answer, along with the number of its script line.
    service.QueueInput({{}, platform::DialogAnswer{L"OK"}, 3, true});
    service.QueueInput({{}, platform::DialogAnswer{L"Yes"}, 4, true});
    service.QueueInput({L"LINE", std::nullopt, 5, true});
    ASSERT_TRUE(service.TakeDialogAnswer(L"100"));
    service.ReportAnswerFault(L"the control x refuses");
    EXPECT_TRUE(service.Stopped());
    EXPECT_FALSE(service.InputWaits());
    service.QueuePromptAnswer(L"later");
    EXPECT_FALSE(service.InputWaits());
    // Once stopped, a box no longer takes its default, which would be Yes here. It answers No, or
    // Cancel where there is such a button, and OK when that is the only one.
    EXPECT_EQ(AfxMessageBox(L"Сохранить?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox(L"Сохранить?", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(AfxMessageBox(L"Готово", MB_OK), IDOK);
    // Finding no answer after the stop adds no second fault to the list below.
    EXPECT_FALSE(service.TakeDialogAnswer(L"200"));
    EXPECT_EQ(service.TakeAnswerFaults(),
              std::vector<std::wstring>{L"script line 3: the control x refuses"});
    // Taking the faults is what ends the stop.
    EXPECT_FALSE(service.Stopped());
    service.SetStrict(false);
}

TEST_F(InteractionTest, ALenientFaultStopsNothing) {
    auto& service = platform::Interaction::instance();
    service.QueuePromptAnswer(L"LINE");
    service.ReportAnswerFault(L"a fault");
    EXPECT_FALSE(service.Stopped());
    EXPECT_EQ(service.TakePromptAnswer(L"Command: "), L"LINE");
}

}  // namespace
