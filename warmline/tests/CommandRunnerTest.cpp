/*
 * Checks what wl::RunCommand does with an exception that escapes a command's body. The fixture
 * registers a command for a loaded module and opens a log; a test puts the body's behaviour in
 * Failure(), runs the command, then compares the messages shown, the log entries and whether the
 * module is still loaded. Commands and bodies are plain functions, so they share state with the
 * tests through statics.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/RunningApplication.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/Exception.h"
#include "platform/base/system/MessageBoxStyles.h"
#include "platform/ed/CommandRunner.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "warmline/shell/CommandRunner.h"
#include "warmline/shell/LogFile.h"
#include "warmline/tests/LogEntries.h"

namespace {

// Holds the behaviour of FailingBody, which as a plain function can capture nothing. Set it before
// each run: a callable left from an earlier test may refer to locals that are gone.
std::function<void()>& Failure() {
    static std::function<void()> failure;
    return failure;
}

void FailingBody() { Failure()(); }

// The module the command belongs to, and whether it was still loaded when the runner
// returned into the command.
std::wstring& Application() {
    static std::wstring application;
    return application;
}
bool g_loadedAfterRunner = false;

void GuardedCommand() {
    // The line after this call is reached only if the runner lets no exception through; otherwise
    // the flag keeps the false that SetUp gave it.
    wl::RunCommand(&FailingBody);
    g_loadedAfterRunner = acrxDynamicLinker->isModuleLoaded(Application().c_str());
}

// Takes the expected text from MFC itself, so the test does not depend on its wording or language.
std::wstring MemoryMessage() {
    wchar_t text[256] = {};
    CMemoryException().GetErrorMessage(text, 256);
    return text;
}

// A command of a loaded module runs its body in the runner, with the plug-in's log open.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(acrxLoadModule(platform::Utf8ToWide(KEST_ECHO_MODULE).c_str(), false));
        application = acrxDynamicLinker->loadedModules().back();
        Application() = application;
        g_loadedAfterRunner = false;
        // Makes the module the running application while the command is added, so that the command
        // belongs to it and not to the test program.
        const platform::RunningApplicationScope running(application);
        ASSERT_EQ(
            acedRegCmds->addCommand(L"RUNNER_TEST", L"GUARDED", L"GUARDED", 0, &GuardedCommand),
            Acad::eOk);
        ASSERT_TRUE(wl::OpenLog(&log, folder.Wide("Warmline.log").c_str()));
        wl::SetLogFile(&log);
        platform::Interaction::instance().ClearShownMessages();
    }
    void TearDown() override {
        acedRegCmds->removeGroup(L"RUNNER_TEST");
        // The failures marked `unloads` have already removed the module by now.
        if (acrxDynamicLinker->isModuleLoaded(application.c_str()))
            acrxUnloadModule(application.c_str());
        // The log is a member of the fixture, so its address must not stay set after the test.
        wl::SetLogFile(nullptr);
    }

    std::vector<std::string> Log() {
        // Closing writes the last entries, so call this after the command has run. At least four
        // entries must be there, two to cut at each end; exactly four give an empty result.
        wl::CloseLog(&log);
        const std::vector<std::string> entries =
            warmlinetest::LogEntries(kest::testing::ReadBytes(folder / "Warmline.log"));
        // Without the time and start entries and the closing ones.
        return {entries.begin() + 2, entries.end() - 2};
    }

    kest::testing::TempFolder folder;
    CStdioFile log;
    std::wstring application;
};

struct EscapingFailure {
    const char* kind;
    std::function<void()> failure;
    std::wstring logged;
    std::wstring shown;
    bool unloads;
};

void PrintTo(const EscapingFailure& failure, std::ostream* out) { *out << failure.kind; }

class RunnerFailure : public Runner, public ::testing::WithParamInterface<EscapingFailure> {};

TEST_P(RunnerFailure, IsLoggedAndShownAndAnMfcOrStandardOneUnloadsOnceTheCommandHasEnded) {
    const EscapingFailure& c = GetParam();
    bool loadedInside = false;
    Failure() = [&] {
        loadedInside = acrxDynamicLinker->isModuleLoaded(application.c_str());
        c.failure();
    };
    // The unload waits for the command's end: the module is loaded in the body and after the
    // runner returns, and gone only once runCommand is back.
    const platform::ed::CommandRun run = platform::ed::runCommand(L"GUARDED");
    EXPECT_EQ(run.outcome, platform::ed::CommandOutcome::kEnded);
    EXPECT_TRUE(loadedInside);
    EXPECT_TRUE(g_loadedAfterRunner);
    EXPECT_EQ(acrxDynamicLinker->isModuleLoaded(application.c_str()), !c.unloads);
    const std::vector<platform::ShownMessage> shown =
        platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.shown);
    EXPECT_NE(shown[0].type & MB_ICONERROR, 0u);
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "GUARDED", "Фатальная ошибка" + platform::WideToUtf8(c.logged)}));
}

// MFC exceptions are thrown as pointers, hence the `new`. An int carries no text, so its log entry
// is the bare "Фатальная ошибка", the user sees a general message, and the module stays loaded.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RunnerFailure,
    ::testing::Values(
        EscapingFailure{"mfc", [] { throw new CMemoryException(); }, MemoryMessage(),
                        MemoryMessage(), true},
        EscapingFailure{"standard", [] { throw std::runtime_error("Диск переполнен"); },
                        L"Диск переполнен", L"Диск переполнен", true},
        EscapingFailure{"other", [] { throw 7; }, L"",
                        L"Критическая ошибка в программе Калорис! Обратитесь в тех. поддержку.",
                        false}),
    [](const ::testing::TestParamInfo<EscapingFailure>& info) { return info.param.kind; });

TEST_F(Runner, ABodyThatEndsWellLeavesTheCommandNameAloneAndThePluginLoaded) {
    Failure() = [] {};
    platform::ed::runCommand(L"GUARDED");
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(application.c_str()));
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
    EXPECT_EQ(Log(), std::vector<std::string>{"GUARDED"});
}

TEST_F(Runner, WithoutARunningCommandTheBodyRunsAndNothingIsLogged) {
    bool ran = false;
    Failure() = [&ran] { ran = true; };
    // Called directly and not through runCommand, so there is no command name to log.
    wl::RunCommand(&FailingBody);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Log().empty());
}

}  // namespace
