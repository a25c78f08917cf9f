#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

std::vector<std::wstring>& Answers() {
    static std::vector<std::wstring> answers;
    return answers;
}

// Reads a number at a prompt, then asks in a box, then reads another number.
void NumberAskNumber() {
    double value = 0;
    acedGetReal(L"\nFirst: ", &value);
    Answers().push_back(std::to_wstring(static_cast<int>(value)));
    Answers().push_back(AfxMessageBox(L"Go on?", MB_YESNO) == IDYES ? L"yes" : L"no");
    acedGetReal(L"\nSecond: ", &value);
    Answers().push_back(std::to_wstring(static_cast<int>(value)));
}

class DialogAnswersInSession : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        platform::Interaction::instance().Reset();
        Answers().clear();
        acedRegCmds->addCommand(L"TEST", L"ASKING", L"ASKING", ACRX_CMD_MODAL, &NumberAskNumber);
    }
    void TearDown() override {
        acedRegCmds->removeGroup(L"TEST");
        platform::Interaction::instance().Reset();
        EdSessionTest::TearDown();
    }

    platform::ed::SessionResult run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        return session.run();
    }
};

TEST_F(DialogAnswersInSession, DialogLinesAnswerTheBoxesAndLeaveThePromptsTheirLines) {
    const auto result = run({L"ASKING", L"1", L"[No]", L"2", L"ASKING", L"3", L"[Yes]", L"4"});
    ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    EXPECT_EQ(result.commandsRun, 2);
    EXPECT_EQ(Answers(), (std::vector<std::wstring>{L"1", L"no", L"2", L"3", L"yes", L"4"}));
}

struct FailureCase {
    std::vector<std::wstring> lines;
    std::wstring reason;
    // Commands that ran before the stop.
    int commandsRun;
};

class DialogAnswerFailures : public DialogAnswersInSession,
                             public testing::WithParamInterface<FailureCase> {};

TEST_P(DialogAnswerFailures, StopTheSession) {
    const auto result = run(GetParam().lines);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.failure.find(GetParam().reason), std::wstring::npos)
        << platform::WideToUtf8(result.failure);
    EXPECT_EQ(result.commandsRun, GetParam().commandsRun);
    EXPECT_TRUE(platform::Interaction::instance().TakeUnusedDialogAnswers().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DialogAnswerFailures,
    testing::Values(
        FailureCase{{L"ASKING", L"1", L"[Retry]", L"2", L"ASKING"}, L"has no button [Retry]", 1},
        FailureCase{
            {L"ASKING", L"1", L"[Yes]", L"2", L"[No]"}, L"no dialog took the answer [No]", 1},
        FailureCase{{L"ASKING", L"1", L"[Yes", L"2"}, L"bad dialog answer \"[Yes\"", 0}));

}  // namespace
