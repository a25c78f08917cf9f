#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/DesktopOpenerStandIn.h"
#include "FileTestSupport.h"
#include "platform/base/interaction/ShellExecute.h"

namespace {

namespace fs = std::filesystem;

// ShellExecuteW returns a number dressed as a handle: above 32 means success, other values are
// error codes such as SE_ERR_FNF.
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
    // Quotes, a variable, a semicolon, backticks and an ampersand: a shell reading this name would
    // split or change it, so the log matches only if the name passes untouched.
    const std::string name = "plan 'a' \"b\" $HOME; `x` & y.dwg";
    std::ofstream(folder.Path() / name) << "x";
    EXPECT_GT(Open(folder.Wide(name, L'\\')), 32);
    fs::create_directory(folder.Path() / "sub");
    EXPECT_GT(Open(folder.Wide("sub"), L"explore"), 32);
    EXPECT_EQ(opener.Log(),
              (folder.Path() / name).string() + "\n" + (folder.Path() / "sub").string() + "\n");
}

TEST_F(ShellExecuteTest, RelativeFileIsTakenInTheGivenFolder) {
    const kest::testing::DesktopOpenerStandIn opener;
    // A bare name with a leading hyphen could be taken for an option; the log must show the full
    // path instead.
    std::ofstream(folder.Path() / "-n.txt") << "x";
    EXPECT_GT(Open(L"-n.txt", nullptr, folder.Wide("").c_str()), 32);
    EXPECT_EQ(opener.Log(), (folder.Path() / "-n.txt").string() + "\n");
}

TEST_F(ShellExecuteTest, FailuresGiveTheShellsCodes) {
    std::ofstream(folder.Path() / "doc.xyz") << "x";
    const std::wstring document = folder.Wide("doc.xyz", L'\\');
    {
        const kest::testing::DesktopOpenerStandIn opener;
        EXPECT_EQ(Open(folder.Wide("absent.xyz")), SE_ERR_FNF);
        EXPECT_EQ(Open(folder.Wide("none/absent.xyz")), SE_ERR_PNF);
        EXPECT_EQ(Open(document, L"print"), SE_ERR_NOASSOC);
        // The three refusals above must come before the opener is run, so its log stays empty.
        EXPECT_EQ(opener.Log(), "");
    }
    {
        const kest::testing::DesktopOpenerStandIn noProgram(3);
        EXPECT_EQ(Open(document), SE_ERR_NOASSOC);
    }
    {
        // The document exists, so this file-not-found code has to come from the opener's result
        // and not from a check of the path.
        const kest::testing::DesktopOpenerStandIn fileGone(2);
        EXPECT_EQ(Open(document), SE_ERR_FNF);
    }
    {
        // An opener that cannot be started counts as no associated program.
        const filetest::ScopedEnv missing("KEST_OPEN_PROGRAM", "/nonexistent/opener");
        EXPECT_EQ(Open(document), SE_ERR_NOASSOC);
    }
}

}  // namespace
