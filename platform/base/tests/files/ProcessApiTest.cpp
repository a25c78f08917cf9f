/*
 * Runs the Windows process calls against real Unix programs: starting, waiting, reading the exit
 * code, ending and closing. Start gives a handle that the caller must close, and ExitCodeOf waits,
 * reads the code and closes it in that order, so a handle passed to it is spent. Tests that need
 * files put them in the fixture's temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/files/ProcessApi.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Starts the command line; the handle, or null with the last error.
HANDLE Start(std::wstring commandLine) {
    STARTUPINFOW startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    PROCESS_INFORMATION started;
    // With a null application name the program is taken from the command line itself.
    // CreateProcessW asks for a writable buffer, which is why the string is received by value.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &started))
        return nullptr;
    EXPECT_NE(started.dwProcessId, 0u);
    return started.hProcess;
}

DWORD ExitCodeOf(HANDLE process) {
    EXPECT_EQ(WaitForSingleObject(process, INFINITE), WAIT_OBJECT_0);
    // Starting at STILL_ACTIVE keeps a failed read from passing for exit code 0.
    DWORD code = STILL_ACTIVE;
    EXPECT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_TRUE(CloseHandle(process));
    return code;
}

std::wstring Wide(const fs::path& path) { return platform::Utf8ToWide(path.string()); }

class ProcessApi : public ::testing::Test {
protected:
    // A copy of `program` in a folder whose name has a blank and Cyrillic letters.
    fs::path Copied(const fs::path& program) {
        const fs::path folder = m_folder.Path() / "Папка программ";
        fs::create_directories(folder);
        const fs::path copy = folder / program.filename();
        // copy_file takes over the permissions too, so the copy can still be executed.
        fs::copy_file(program, copy);
        return copy;
    }

    kest::testing::TempFolder m_folder;
};

// The name holds blanks, quotes and a Cyrillic letter. If the argument were split or its quotes
// removed, touch would make files under other names and the last check would fail. The three
// blanks after the program must not become part of the name.
TEST_F(ProcessApi, TheRestOfTheCommandLineIsOneArgumentVerbatim) {
    const fs::path made = m_folder.Path() / "a  b \"c\" д";
    const HANDLE process = Start(L"/usr/bin/touch   " + Wide(made));
    ASSERT_NE(process, nullptr) << GetLastError();
    EXPECT_EQ(ExitCodeOf(process), 0u);
    EXPECT_TRUE(fs::exists(made));
}

// The copy's folder name has a blank, so without the quotes the program would end inside that
// name.
TEST_F(ProcessApi, AQuotedProgramMayHoldBlanks) {
    const fs::path program = Copied("/usr/bin/touch");
    const fs::path made = m_folder.Path() / "made";
    const HANDLE process = Start(L"\"" + Wide(program) + L"\" " + Wide(made));
    ASSERT_NE(process, nullptr) << GetLastError();
    EXPECT_EQ(ExitCodeOf(process), 0u);
    EXPECT_TRUE(fs::exists(made));
}

TEST_F(ProcessApi, ExitCodesComeBack) {
    EXPECT_EQ(ExitCodeOf(Start(L"/bin/true")), 0u);
    // Backslashes in the program path work as separators, so this runs /bin/false.
    EXPECT_EQ(ExitCodeOf(Start(L"\\bin\\false")), 1u);
}

// Missing file, missing folder, unusable program and empty program each have their own code.
// Unquoted `no folder/none.exe` is looked up as `no` in the existing temporary folder, so the file
// is what's missing, not the path.
TEST_F(ProcessApi, FailuresToStartGiveWindowsCodes) {
    const fs::path plain = m_folder.Path() / "plain.exe";
    std::ofstream(plain) << "not a program\n";
    const fs::path notProgram = m_folder.Path() / "script.exe";
    std::ofstream(notProgram) << "not a program either\n";
    // With execute rights set, only the contents can make the start fail; plain.exe is left
    // without them, and both expect ERROR_BAD_FORMAT.
    fs::permissions(notProgram, fs::perms::owner_all);
    const struct {
        std::wstring commandLine;
        DWORD error;
    } cases[] = {
        {L"\"" + Wide(m_folder.Path() / "none.exe") + L"\" file.xml", ERROR_FILE_NOT_FOUND},
        {Wide(m_folder.Path() / "no-folder" / "none.exe"), ERROR_PATH_NOT_FOUND},
        // Unquoted, the program ends at the first blank.
        {Wide(m_folder.Path() / "no folder" / "none.exe"), ERROR_FILE_NOT_FOUND},
        {Wide(plain), ERROR_BAD_FORMAT},
        {Wide(notProgram), ERROR_BAD_FORMAT},
        {Wide(m_folder.Path()), ERROR_BAD_FORMAT},
        {L"", ERROR_INVALID_PARAMETER},
        {L"\"\" x", ERROR_INVALID_PARAMETER},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so a code left by the row before can't satisfy the check.
        SetLastError(0);
        EXPECT_EQ(Start(c.commandLine), nullptr) << platform::WideToUtf8(c.commandLine);
        EXPECT_EQ(GetLastError(), c.error) << platform::WideToUtf8(c.commandLine);
    }
}

// The 20 ms wait runs out long before the 600 second sleep, and the code reads STILL_ACTIVE until
// then. The 7 given to TerminateProcess comes back as the exit code.
TEST_F(ProcessApi, AWaitEndsAtItsLimitAndTheProcessIsEndedById) {
    const HANDLE process = Start(L"/bin/sleep 600");
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(WaitForSingleObject(process, 20), WAIT_TIMEOUT);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_TRUE(TerminateProcess(process, 7));
    EXPECT_EQ(ExitCodeOf(process), 7u);
}

TEST_F(ProcessApi, AHandleClosesOnce) {
    const HANDLE process = Start(L"/bin/true");
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(WaitForSingleObject(process, INFINITE), WAIT_OBJECT_0);
    // Ending a process that has already ended succeeds but doesn't replace its code: 0 is read
    // below, not 3.
    EXPECT_TRUE(TerminateProcess(process, 3));
    // 9 differs from both 0 and 3, so a call that leaves the variable untouched is noticed.
    DWORD code = 9;
    EXPECT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(CloseHandle(process));
    EXPECT_FALSE(CloseHandle(process));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_FAILED);
    EXPECT_FALSE(GetExitCodeProcess(process, &code));
}

}  // namespace
