/*
 * Tests how the external calculation program is found from the module's path and how it is run on
 * an exchange file under a time limit. Shell scripts in a temporary folder play the runner, so a
 * test decides whether it finishes, hangs or crashes. RunRunner answers with a return value and an
 * error text, and the tests check both.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "converters/hydroui/runner/RunnerStart.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace wl::zulu {
namespace {

namespace fs = std::filesystem;

CString Wide(const fs::path& path) { return CString(platform::Utf8ToWide(path.string()).c_str()); }

std::wstring Text(const CString& text) { return static_cast<const wchar_t*>(text); }

// A shell script at `path` that runs `body`.
fs::path Script(const fs::path& path, const std::string& body) {
    // The #! line lets the file be started directly as a program, which also needs the execute
    // permission set next.
    kest::testing::WriteBytes(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

TEST(RunnerStart, TheRunnerIsLookedForBesideTheModuleWholeHoweverLong) {
    // With the slash this is 301 characters, past the 260 of the Windows MAX_PATH. The folder is
    // only text here and is not created.
    const std::wstring longFolder = L"/" + std::wstring(300, L'п');
    struct Case {
        std::wstring module;
        std::wstring runner;
    };
    const Case cases[] = {
        {L"/opt/kest/lib/libwlHydroUI.so", L"/opt/kest/lib/ZuluRunner.exe"},
        {L"C:\\Kest\\wlHydroUI.dll", L"C:\\Kest\\ZuluRunner.exe"},
        {longFolder + L"/libwlHydroUI.so", longFolder + L"/ZuluRunner.exe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(RunnerBeside(CString(c.module.c_str()))), c.runner) << c.module.size();
}

TEST(RunnerStart, ARunnerThatCannotStartIsNamedWithTheReason) {
    const kest::testing::TempFolder folder;
    const fs::path text = folder.Path() / "ZuluRunner.exe";
    kest::testing::WriteBytes(text, "no program\n");
    ::chmod(text.c_str(), 0644);
    struct Case {
        fs::path runner;
        std::wstring reason;
    };
    // In order: no file, no folder, a file that is there but holds no program, and an empty path,
    // which gets the general message with nothing between the quotes.
    const Case cases[] = {
        {folder.Path() / "missing.exe", L"Файл не найден:\t"},
        {folder.Path() / "no-folder" / "ZuluRunner.exe", L"Не верный путь:\t"},
        {text, L"exe файл - поврежден:\t"},
        {fs::path(), L"Не удалось запустить расчет:\t"},
    };
    for (const Case& c : cases) {
        // Starts non-empty to show that a failure replaces the text rather than adding to it.
        CString error = L"old";
        EXPECT_FALSE(RunRunner(Wide(c.runner), L"/tmp/x.xml", 10000, error));
        EXPECT_EQ(Text(error), c.reason + L"\"" + Text(Wide(c.runner)) + L"\"") << c.runner;
    }
}

TEST(RunnerStart, ThePathWithBlanksReachesTheRunnerWholeAndTheEndIsWaitedFor) {
    const kest::testing::TempFolder folder;
    const fs::path seen = folder.Path() / "seen.txt";
    // The script writes its argument count and first argument. A path split at its blanks would
    // give a count above 1, and because of the sleep the file would not be there yet if RunRunner
    // did not wait.
    const fs::path runner =
        Script(folder.Path() / "ZuluRunner.exe",
               "sleep 0.2; printf '%s|%s' \"$#\" \"$1\" > '" + seen.string() + "'");
    const fs::path exchange = folder.Path() / "Гидро расчет" / "ГидроРасчет.xml";
    CString error = L"old";
    EXPECT_TRUE(RunRunner(Wide(runner), Wide(exchange), 10000, error));
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_EQ(kest::testing::ReadBytes(seen), "1|" + exchange.string());
}

TEST(RunnerStart, ARunnerThatOverstaysIsEndedAndReported) {
    const kest::testing::TempFolder folder;
    const fs::path mark = folder.Path() / "mark.txt";
    const fs::path runner =
        Script(folder.Path() / "ZuluRunner.exe", "sleep 30; echo late > '" + mark.string() + "'");
    CString error;
    EXPECT_FALSE(RunRunner(Wide(runner), L"/tmp/x.xml", 100, error));
    EXPECT_EQ(Text(error),
              L"Расчет не завершился за отведенное время:\t\"" + Text(Wide(runner)) + L"\"");
    EXPECT_FALSE(fs::exists(mark));
}

TEST(RunnerStart, ACrashingRunnerHasRunAndEnded) {
    const kest::testing::TempFolder folder;
    // The shell kills itself with a signal, and RunRunner still returns true: the result says that
    // the runner started and ended, not that it succeeded.
    const fs::path runner = Script(folder.Path() / "ZuluRunner.exe", "kill -SEGV $$");
    CString error;
    EXPECT_TRUE(RunRunner(Wide(runner), L"/tmp/x.xml", 10000, error));
    EXPECT_TRUE(error.IsEmpty());
}

}  // namespace
}  // namespace wl::zulu
