/*
 * Checks how a scripted session shares its typed lines between command prompts and message boxes.
 * A bracketed line such as [No] answers a box, while other lines name commands or answer prompts.
 * The test command asks for a number, then a box, then another number, and stores what it got in a
 * shared list. Failing scripts must stop with a message that gives the line at fault. The last
 * test does the same without a session, where answers are queued directly.
 */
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

// Shared by the command callback, which takes no arguments, and the tests; SetUp empties it before
// each one.
std::vector<std::wstring>& Answers() {
    static std::vector<std::wstring> answers;
    return answers;
}

// Reads a number at a prompt, then asks in a box, then reads another number.
void NumberAskNumber() {
    double value = 0;
    acedGetReal(L"\nFirst: ", &value);
    // The cast drops the fraction, so the typed 1 is stored as "1" and not as "1.000000".
    Answers().push_back(std::to_wstring(static_cast<int>(value)));
    Answers().push_back(AfxMessageBox(L"Go on?", MB_YESNO) == IDYES ? L"yes" : L"no");
    acedGetReal(L"\nSecond: ", &value);
    Answers().push_back(std::to_wstring(static_cast<int>(value)));
}

class DialogAnswersInSession : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        // The interaction object is shared by the whole process, so answers left by an earlier
        // test would reach this one. TearDown resets it again for the tests that follow.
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
        int number = 0;
        // Lines are numbered from 1, and the failure texts below refer to these numbers.
        for (const std::wstring& line : lines) session.type(line, true, ++number);
        return session.run();
    }
};

TEST_F(DialogAnswersInSession, DialogLinesAnswerTheBoxesAndLeaveThePromptsTheirLines) {
    // The command runs twice in one session, and each box takes the bracketed line that stands
    // between its two numbers.
    const auto result = run({L"ASKING", L"1", L"[No]", L"2", L"ASKING", L"3", L"[Yes]", L"4"});
    ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    EXPECT_EQ(result.commandsRun, 2);
    EXPECT_EQ(Answers(), (std::vector<std::wstring>{L"1", L"no", L"2", L"3", L"yes", L"4"}));
}

// One failing script, with a part of the message that must come out.
struct FailureCase {
    std::vector<std::wstring> lines;
    std::wstring reason;
    // Commands that ran before the stop.
    int commandsRun;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.reason) << '"';
}

class DialogAnswerFailures : public DialogAnswersInSession,
                             public testing::WithParamInterface<FailureCase> {};

TEST_P(DialogAnswerFailures, StopTheSession) {
    const auto result = run(GetParam().lines);
    EXPECT_FALSE(result.ok);
    // The reason is searched for as a part of the failure, so the message may hold more text
    // around it.
    EXPECT_NE(result.failure.find(GetParam().reason), std::wstring::npos)
        << platform::WideToUtf8(result.failure);
    EXPECT_EQ(result.commandsRun, GetParam().commandsRun);
    // Lines left over after the stop must not stay queued, or they would answer a later box.
    EXPECT_TRUE(platform::Interaction::instance().TakeUnusedDialogAnswers().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DialogAnswerFailures,
    testing::Values(
        FailureCase{{L"ASKING", L"1", L"[Retry]", L"2", L"ASKING"},
                    L"script line 3: the message box \"Go on?\" has no button [Retry]",
                    1},
        FailureCase{{L"ASKING", L"1", L"[Yes]", L"2", L"[No]"},
                    L"script line 5: [No] answers no dialog",
                    1},
        FailureCase{
            {L"ASKING", L"1", L"[Yes", L"2"}, L"script line 3: bad dialog answer \"[Yes\"", 0},
        // The answer must come after the line that opens its box, where the box opens.
        FailureCase{{L"[No]", L"ASKING", L"1", L"2"}, L"script line 1: [No] answers no dialog", 0},
        FailureCase{{L"ASKING", L"1", L"[No]", L"2", L"ASKING", L"3", L"4"},
                    L"script line 6: the message box \"Go on?\" was not answered",
                    2},
        FailureCase{{L"ASKING", L"1", L"2", L"[No]"},
                    L"script line 2: the message box \"Go on?\" was not answered",
                    1},
        FailureCase{{L"ASKING", L"[No]", L"1", L"2"},
                    L"script line 2: [No] answers no dialog: the prompt \"First: \" waits",
                    1},
        // A refused answer shifts nothing: the next line must answer the prompt again.
        FailureCase{{L"ASKING", L"x", L"[No]", L"2"},
                    L"script line 2: the prompt \"First: \" refuses \"x\"",
                    1},
        FailureCase{{L"ASKING", L"x", L"y", L"[No]", L"2"},
                    L"script line 3: the prompt \"First: \" refuses \"y\"",
                    1},
        FailureCase{
            {L"ASKING", L"1", L"[No@Other]", L"2"},
            L"script line 3: the answer [No@Other] is for the dialog Other, but Kest is shown",
            1}));

TEST_F(DialogAnswersInSession, ARefusedAnswerIsAnsweredAgainByTheNextLine) {
    // The prompt refuses x and takes 1 instead, so x leaves no entry in the answers. The part
    // after @ names the dialog the answer is meant for, and Kest is the name the box is shown
    // under.
    const auto result = run({L"ASKING", L"x", L"1", L"[No@Kest]", L"2"});
    ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    EXPECT_EQ(Answers(), (std::vector<std::wstring>{L"1", L"no", L"2"}));
}

TEST_F(DialogAnswersInSession, OutsideASessionBoxesWithoutAnAnswerTakeTheirDefault) {
    // MB_DEFBUTTON2 makes the second button, No, the default, so an unanswered box returns IDNO.
    EXPECT_EQ(AfxMessageBox(L"Go on?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    // Taking the default outside a session is not recorded as a fault.
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    platform::Interaction::instance().QueueDialogAnswer({L"Yes", {}});
    platform::Interaction::instance().QueuePromptAnswer(L"5");
    // Programs and tests queue each kind apart: the prompt passes the answer by.
    double value = 0;
    EXPECT_EQ(acedGetReal(L"\nFirst: ", &value), RTNORM);
    EXPECT_EQ(value, 5.0);
    // The queued Yes is still there after the prompt and wins over the default button.
    EXPECT_EQ(AfxMessageBox(L"Go on?", MB_YESNO | MB_DEFBUTTON2), IDYES);
}

}  // namespace
