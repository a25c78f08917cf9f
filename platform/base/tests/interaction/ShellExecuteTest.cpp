#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/base/interaction/ShellExecute.h"
#include "platform/base/interaction/WindowsCommandLine.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/tests/FileTestSupport.h"
#include "platform/testing/DesktopOpenerStandIn.h"

namespace {

namespace fs = std::filesystem;

// The returned HINSTANCE is no real handle but a number in a pointer's type, so it is cast back to
// an integer for comparing with 32 and the SE_ERR codes.
INT_PTR Open(const std::wstring& path, const wchar_t* verb = L"open",
             const wchar_t* directory = nullptr) {
    return reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, verb, path.c_str(), nullptr, directory, SW_SHOWNORMAL));
}

class ShellExecuteTest : public ::testing::Test {
protected:
    filetest::TempFolder folder;
};

TEST_F(ShellExecuteTest, TheOpenerGetsThePathAsOneArgumentUnread) {
    const kest::testing::DesktopOpenerStandIn opener;
    // Quotes, a dollar sign, backquotes, a semicolon and an ampersand would each be acted on by a
    // shell, so the name reaches the log unchanged only if no shell reads it.
    const std::string name = "plan 'a' \"b\" $HOME; `x` & y.dwg";
    std::ofstream(folder.Path() / name) << "x";
    EXPECT_GT(Open(folder.Wide(name, L'\\')), 32);
    fs::create_directory(folder.Path() / "sub");
    EXPECT_GT(Open(folder.Wide("sub"), L"explore"), 32);
    // The log has one line for each opening. The paths went in as Windows paths, the first with
    // backslashes, and come out in the system's own form.
    EXPECT_EQ(opener.Log(),
              (folder.Path() / name).string() + "\n" + (folder.Path() / "sub").string() + "\n");
}

TEST_F(ShellExecuteTest, RelativeFileIsTakenInTheGivenFolder) {
    const kest::testing::DesktopOpenerStandIn opener;
    // A bare name with a leading dash could be read as an option by the opener; the log must show
    // the full path, which starts with the folder.
    std::ofstream(folder.Path() / "-n.txt") << "x";
    EXPECT_GT(Open(L"-n.txt", nullptr, folder.Wide("").c_str()), 32);
    EXPECT_EQ(opener.Log(), (folder.Path() / "-n.txt").string() + "\n");
}

TEST_F(ShellExecuteTest, FailuresGiveTheShellsCodes) {
    std::ofstream(folder.Path() / "doc.xyz") << "x";
    const std::wstring document = folder.Wide("doc.xyz", L'\\');
    {
        const kest::testing::DesktopOpenerStandIn opener;
        // Only the file is missing here, while in the next case its folder is missing too, which
        // gives the path code instead of the file code.
        EXPECT_EQ(Open(folder.Wide("absent.xyz")), SE_ERR_FNF);
        EXPECT_EQ(Open(folder.Wide("none/absent.xyz")), SE_ERR_PNF);
        EXPECT_EQ(Open(document, L"print"), SE_ERR_NOASSOC);
        // The three refusals above are decided before the opener is started, so its log stays
        // empty.
        EXPECT_EQ(opener.Log(), "");
    }
    {
        const kest::testing::DesktopOpenerStandIn noProgram(3);
        EXPECT_EQ(Open(document), SE_ERR_NOASSOC);
    }
    {
        const kest::testing::DesktopOpenerStandIn fileGone(2);
        EXPECT_EQ(Open(document), SE_ERR_FNF);
    }
    {
        const filetest::ScopedEnv missing("KEST_OPEN_PROGRAM", "/nonexistent/opener");
        EXPECT_EQ(Open(document), SE_ERR_NOASSOC);
    }
}

// A program that writes its working folder and each argument on a line of its own.
fs::path WriteEchoProgram(const fs::path& path) {
    // The log lies beside the script as its own path plus ".log". The working folder is written
    // with ">", which starts the file anew, and the arguments are appended with ">>". The
    // temporary stream closes at the end of this statement, so the script is complete before it is
    // made executable.
    std::ofstream(path)
        << "#!/bin/sh\npwd > \"$0.log\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> "
           "\"$0.log\"; done\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

// Polls up to 500 times at 10 ms, about five seconds, for the log to appear. A log that does not
// appear gives an empty string, which fails the caller's comparison.
std::string WaitForLog(const fs::path& log) {
    for (int i = 0; i < 500 && !fs::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The script creates the log with its first line and appends the arguments afterwards, so the
    // file can exist before it is complete.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(log);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ShellExecuteTest, AProgramStartsInTheFolderWithItsParametersSplitAsWindowsDoes) {
    const fs::path program = WriteEchoProgram(folder.Path() / "acad.exe");
    fs::create_directory(folder.Path() / "work dir");
    // Without the C++ escapes, the quoted part "say ""hi""" yields say "hi", since a doubled quote
    // inside quotes stands for one. In a\\"b c" the two backslashes before a quote become one and
    // the quote opens a quoted part, which gives a\b c. $HOME;`x` must arrive unexpanded.
    const INT_PTR result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", folder.Wide("acad.exe", L'\\').c_str(),
                      L" /ld \"C:\\a b\\x.arx\" /p \"say \"\"hi\"\"\" a\\\\\"b c\" $HOME;`x` ",
                      folder.Wide("work dir", L'\\').c_str(), SW_SHOWDEFAULT));
    EXPECT_GT(result, 32);
    EXPECT_EQ(WaitForLog(program.string() + ".log"),
              (folder.Path() / "work dir").string() +
                  "\n/ld\nC:\\a b\\x.arx\n/p\nsay \"hi\"\na\\b c\n$HOME;`x`\n");
}

TEST_F(ShellExecuteTest, ProgramFailuresGiveTheShellsCodes) {
    std::ofstream(folder.Path() / "broken.exe") << "not a program";
    const fs::path program = WriteEchoProgram(folder.Path() / "echo");
    const auto run = [&](const std::string& name, const wchar_t* directory) {
        return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, nullptr, folder.Wide(name).c_str(),
                                                       L"", directory, SW_SHOWDEFAULT));
    };
    // The order matters: the file is first tried without execute permission, then with it, when
    // the system gets as far as its contents and finds no program there.
    EXPECT_EQ(run("broken.exe", nullptr), SE_ERR_ACCESSDENIED);  // may not be executed
    fs::permissions(folder.Path() / "broken.exe", fs::perms::owner_all);
    EXPECT_EQ(run("broken.exe", nullptr), SE_ERR_BAD_FORMAT);
    // The program itself exists, so the path code is about the working folder.
    EXPECT_EQ(run("echo", folder.Wide("absent").c_str()), SE_ERR_PNF);
    EXPECT_EQ(run("absent.exe", nullptr), SE_ERR_FNF);
}

TEST_F(ShellExecuteTest, AWebAddressGoesToTheOpenerAsItStands) {
    const kest::testing::DesktopOpenerStandIn opener;
    // The scheme is recognised in capitals, yet the address is passed on without being changed to
    // lower case.
    EXPECT_GT(Open(L"HTTPS://example.org/a?b=1&c"), 32);
    EXPECT_EQ(Open(L"https://example.org/", L"print"), SE_ERR_NOASSOC);
    EXPECT_EQ(opener.Log(), "HTTPS://example.org/a?b=1&c\n");
}

struct SplitCase {
    const wchar_t* parameters;
    std::vector<std::wstring> arguments;
};

TEST(WindowsCommandLineTest, SplitsAsTheRunTimeOfAWindowsProgram) {
    // Backslashes are plain text unless a quote follows: a\\b keeps both, a\\"b c" gives a\b c,
    // and a\"b gives a"b. An empty string has no arguments, but a pair of quotes is one empty
    // argument. In the last case the quote before the second C: closes the first one, so the text
    // between them, spaces and /ld included, stays in one argument.
    const SplitCase cases[] = {
        {L"", {}},
        {L"  a\tb  ", {L"a", L"b"}},
        {L"\"a b\" c", {L"a b", L"c"}},
        {L"a\\\\b", {L"a\\\\b"}},
        {L"a\\\\\"b c\"", {L"a\\b c"}},
        {L"a\\\"b", {L"a\"b"}},
        {L"\"a \"\"b\"\" c\"", {L"a \"b\" c"}},
        {L"\"\"", {L""}},
        {L"/ld \"C:\\x\\a.arx /ld \"C:\\y", {L"/ld", L"C:\\x\\a.arx /ld C:\\y"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(platform::SplitWindowsParameters(c.parameters), c.arguments)
            << platform::WideToUtf8(c.parameters);
}

}  // namespace
