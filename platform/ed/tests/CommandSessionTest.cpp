#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/Input.h"
#include "platform/ed/PendingInput.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

std::vector<std::wstring>& Events() {
    static std::vector<std::wstring> events;
    return events;
}

class RecordingReactor : public AcEditorReactor {
public:
    void commandWillStart(const ACHAR* name) override {
        Events().push_back(L"start " + std::wstring(name));
    }
    void commandEnded(const ACHAR* name) override {
        Events().push_back(L"end " + std::wstring(name));
    }
    void commandCancelled(const ACHAR* name) override {
        Events().push_back(L"cancel " + std::wstring(name));
    }
    void commandFailed(const ACHAR* name) override {
        Events().push_back(L"fail " + std::wstring(name));
    }
    void unknownCommand(const ACHAR* name, AcDbVoidPtrArray*) override {
        Events().push_back(L"unknown " + std::wstring(name));
    }
};

void AskTwoNumbers() {
    double first = 0;
    double second = 0;
    acedGetReal(L"\nFirst: ", &first);
    acedGetReal(L"\nSecond: ", &second);
    Events().push_back(L"numbers " + std::to_wstring(static_cast<int>(first)) + L" " +
                       std::to_wstring(static_cast<int>(second)));
}

void SendNext() {
    Events().push_back(L"sending");
    acDocManager->sendStringToExecute(curDoc(), L"_NUMBERS 3 4 ");
}

void Lock() { Events().push_back(L"lock " + std::to_wstring(curDoc()->myLockMode())); }

void Throw() { throw std::runtime_error("broken"); }

struct TestCommand {
    const ACHAR* global;
    const ACHAR* local;
    AcRxFunctionPtr function;
    std::int32_t flags;
};

class CommandSessionTest : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        platform::Interaction::instance().Reset();
        Events().clear();
        const TestCommand commands[] = {
            {L"NUMBERS", L"ЧИСЛА", &AskTwoNumbers, ACRX_CMD_MODAL},
            {L"SENDNEXT", L"SENDNEXT", &SendNext, ACRX_CMD_MODAL},
            {L"LOCK", L"LOCK", &Lock, ACRX_CMD_MODAL},
            {L"READLOCK", L"READLOCK", &Lock, ACRX_CMD_DOCREADLOCK},
            {L"SESSIONLOCK", L"SESSIONLOCK", &Lock, ACRX_CMD_SESSION},
            {L"LAYOUTONLY", L"LAYOUTONLY", &Lock, ACRX_CMD_NOTILEMODE},
            {L"THROW", L"THROW", &Throw, ACRX_CMD_MODAL},
        };
        for (const TestCommand& command : commands)
            acedRegCmds->addCommand(L"TEST", command.global, command.local, command.flags,
                                    command.function);
        acedEditor->addReactor(&reactor);
    }
    void TearDown() override {
        acedEditor->removeReactor(&reactor);
        acedRegCmds->removeGroup(L"TEST");
        platform::ed::pendingStrings().clear();
        platform::Interaction::instance().Reset();
        EdSessionTest::TearDown();
    }

    platform::ed::SessionResult run(const std::vector<std::wstring>& lines) {
        for (const std::wstring& line : lines) session.type(line);
        return session.run();
    }

    RecordingReactor reactor;
    platform::ed::CommandSession session;
};

using Events_ = std::vector<std::wstring>;

TEST_F(CommandSessionTest, TheLinesAfterACommandAnswerItsPromptsAndTheNextLineIsACommand) {
    const auto result = run({L"ЧИСЛА", L"1", L"2", L"_numbers", L"5", L"6", L""});
    EXPECT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    EXPECT_EQ(result.commandsRun, 2);
    EXPECT_EQ(Events(), (Events_{L"start NUMBERS", L"numbers 1 2", L"end NUMBERS", L"start NUMBERS",
                                 L"numbers 5 6", L"end NUMBERS"}));
}

TEST_F(CommandSessionTest, InputEndingInsideAPromptCancelsTheCommandAndFailsTheSession) {
    const auto result = run({L"_NUMBERS", L"1"});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.failure.find(L"prompt"), std::wstring::npos);
    EXPECT_EQ(Events(), (Events_{L"start NUMBERS", L"numbers 1 0", L"cancel NUMBERS"}));
}

TEST_F(CommandSessionTest, AnUnknownOrFailingCommandStopsTheSession) {
    auto result = run({L"NOSUCH", L"LOCK"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(Events(), (Events_{L"unknown NOSUCH"}));
    platform::ed::CommandSession again;
    again.type(L"THROW");
    result = again.run();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(Events(), (Events_{L"unknown NOSUCH", L"start THROW", L"fail THROW"}));
    EXPECT_NE(platform::ed::commandLineText().find(L"; error: broken"), std::wstring::npos);
}

TEST_F(CommandSessionTest, TextSentToTheDocumentRunsAfterTheCommandThatSentIt) {
    const auto result = run({L"SENDNEXT", L"LOCK"});
    EXPECT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    EXPECT_EQ(Events(),
              (Events_{L"start SENDNEXT", L"sending", L"end SENDNEXT", L"start NUMBERS",
                       L"numbers 3 4", L"end NUMBERS", L"start LOCK", L"lock 4", L"end LOCK"}));
}

TEST_F(CommandSessionTest, OnlyThePromptsThatAskedAreShownWhenSentTextGoesAhead) {
    const auto result = run({L"SENDNEXT", L"LOCK"});
    EXPECT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    EXPECT_EQ(platform::Interaction::instance().ShownPrompts(),
              (Events_{L"Command: ", L"Command: ", L"\nFirst: ", L"\nSecond: ", L"Command: "}));
}

TEST_F(CommandSessionTest, InputLeftAfterAStopIsDroppedWithoutShowingPrompts) {
    const auto result = run({L"NOSUCH", L"LOCK", L"_NUMBERS"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(platform::Interaction::instance().ShownPrompts(), (Events_{L"Command: "}));
    EXPECT_TRUE(platform::Interaction::instance().TakePromptAnswers().empty());
}

TEST_F(CommandSessionTest, TextSentOutsideACommandRunsWhenTheSessionRuns) {
    ASSERT_EQ(acDocManager->sendStringToExecute(document, L"LOCK\n"), Acad::eOk);
    EXPECT_EQ(acDocManager->sendStringToExecute(nullptr, L"LOCK\n"), Acad::eInvalidInput);
    EXPECT_EQ(acDocManager->sendStringToExecute(document, nullptr), Acad::eInvalidInput);
    EXPECT_TRUE(session.run().ok);
    EXPECT_EQ(Events(), (Events_{L"start LOCK", L"lock 4", L"end LOCK"}));
}

TEST_F(CommandSessionTest, SentTextWithoutATerminatorWaitsForTheNextEntryToEnterIt) {
    ASSERT_EQ(acDocManager->sendStringToExecute(document, L"LO"), Acad::eOk);
    EXPECT_TRUE(session.run().ok);
    EXPECT_TRUE(Events().empty()) << "nothing entered it yet";
    EXPECT_TRUE(run({L"CK"}).ok) << "typing goes on after the waiting text";
    EXPECT_EQ(Events(), (Events_{L"start LOCK", L"lock 4", L"end LOCK"}));
    Events().clear();
    ASSERT_EQ(acDocManager->sendStringToExecute(document, L"READ"), Acad::eOk);
    ASSERT_EQ(acDocManager->sendStringToExecute(document, L"LOCK"), Acad::eOk);
    EXPECT_TRUE(run({L""}).ok) << "Enter confirms the text";
    EXPECT_EQ(Events(), (Events_{L"start READLOCK", L"lock 32", L"end READLOCK"}));
}

TEST_F(CommandSessionTest, TextSentToADocumentClosedSinceIsDropped) {
    AcApDocument* other =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"Drawing2.dxf");
    ASSERT_EQ(acDocManager->sendStringToExecute(other, L"LOCK\n"), Acad::eOk);
    ASSERT_EQ(acDocManager->closeDocument(other), Acad::eOk);
    EXPECT_TRUE(session.run().ok);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(platform::ed::pendingStrings().empty());
}

TEST_F(CommandSessionTest, TextForAnInactiveDocumentWaitsUnlessItMayActivateIt) {
    AcApDocument* other =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"Drawing2.dxf");
    ASSERT_EQ(acDocManager->sendStringToExecute(other, L"LOCK\n", false), Acad::eOk);
    EXPECT_TRUE(session.run().ok);
    EXPECT_TRUE(Events().empty());
    ASSERT_EQ(acDocManager->sendStringToExecute(other, L"READLOCK\n", true), Acad::eOk);
    EXPECT_TRUE(session.run().ok);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), other);
    EXPECT_EQ(Events(), (Events_{L"start LOCK", L"lock 4", L"end LOCK", L"start READLOCK",
                                 L"lock 32", L"end READLOCK"}));
}

TEST_F(CommandSessionTest, ACommandHoldsTheLockItsFlagsAskForWhileItRuns) {
    EXPECT_TRUE(run({L"LOCK", L"READLOCK", L"SESSIONLOCK"}).ok);
    EXPECT_EQ(Events(),
              (Events_{L"start LOCK", L"lock 4", L"end LOCK", L"start READLOCK", L"lock 32",
                       L"end READLOCK", L"start SESSIONLOCK", L"lock 2", L"end SESSIONLOCK"}));
    EXPECT_EQ(document->myLockMode(), AcAp::kNotLocked);
}

TEST_F(CommandSessionTest, ACommandForLayoutsIsRefusedInTheModelTab) {
    const auto result = run({L"LAYOUTONLY"});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Events().empty());
    EXPECT_NE(platform::ed::commandLineText().find(L"not allowed in Model Tab"),
              std::wstring::npos);
}

struct SplitCase {
    std::wstring text;
    std::vector<std::wstring> entries;
};

TEST(TypedText, BlanksAndLineEndsEnterWhatCameBeforeThemAndCancelCharactersDropIt) {
    const SplitCase cases[] = {
        {L"_LINE 0,0 1,1  ", {L"_LINE", L"0,0", L"1,1", L""}},
        {L"\x03\x03_REGEN\n", {L"_REGEN"}},
        {L"ABC\x1b"
         L"DEF\r\n",
         {L"DEF", L""}},
        {L"TYPED", {}},
    };
    for (const SplitCase& c : cases) {
        std::vector<std::wstring> entries;
        for (const auto& typed : platform::ed::SplitTypedText(c.text, true))
            entries.push_back(typed.text);
        EXPECT_EQ(entries, c.entries) << platform::WideToUtf8(c.text);
    }
    EXPECT_EQ(platform::ed::UnenteredTail(L"TYPED"), L"TYPED");
    EXPECT_EQ(platform::ed::UnenteredTail(L"_LINE 0,0"), L"0,0");
    EXPECT_EQ(platform::ed::UnenteredTail(L"_REGEN\n"), L"");
    EXPECT_EQ(platform::ed::UnenteredTail(L"ABC\x1b"), L"");
}

}  // namespace
