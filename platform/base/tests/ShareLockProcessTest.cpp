// Share modes between processes: a forked child opens the file and holds it
// while this process tries, and the other way round.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "FileTestSupport.h"
#include "platform/base/File.h"
#include "platform/base/UniqueFd.h"

namespace {

using platform::UniqueFd;

// Shorter than the child's hold limit, so a child that has opened the file still holds it while
// this process waits for the answer.
constexpr int kAnswerWaitMs = 10000;
// Bounds the life of a child that is neither released nor killed.
constexpr int kHoldLimitMs = 30000;

// A child process that opens `path` with `flags`, answers 'O' (opened) or 'F'
// (refused), and keeps the file until it is released, killed or times out.
class ChildOpener {
public:
    ChildOpener(const std::wstring& path, UINT flags) {
        int toParent[2];
        int toChild[2];
        if (::pipe2(toParent, O_CLOEXEC) != 0 || ::pipe2(toChild, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        m_pid = ::fork();
        if (m_pid == 0) {
            // Opened after the fork, so the open belongs to the child. The object lives until
            // _exit, which runs no destructor; the system then closes the process's descriptors.
            CFile file;
            // The open comes before the answer, so once the parent reads 'O' the file is already
            // held.
            const char answer = file.Open(path.c_str(), flags) ? 'O' : 'F';
            ::close(toParent[0]);
            ::close(toChild[1]);
            (void)!::write(toParent[1], &answer, 1);
            // The parent sends no byte; it closes its end, and poll wakes on the hang-up. That
            // works because the child closed its own copy of the write end above, which would
            // otherwise keep the pipe open.
            pollfd release{toChild[0], POLLIN, 0};
            ::poll(&release, 1, kHoldLimitMs);
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        m_answers = UniqueFd(toParent[0]);
        m_release = UniqueFd(toChild[1]);
        // Thrown once the members own the pipe ends, since a constructor that throws gets no call
        // of ~ChildOpener.
        if (m_pid < 0) throw std::runtime_error("fork failed");
    }
    ~ChildOpener() {
        // Release and Kill both leave -1 behind, so a child is not signalled after it was reaped.
        if (m_pid > 0) Kill();
    }
    ChildOpener(const ChildOpener&) = delete;
    ChildOpener& operator=(const ChildOpener&) = delete;

    // 'O', 'F', or 0 when the child said nothing in time.
    char Answer() {
        pollfd ready{m_answers.Get(), POLLIN, 0};
        char answer = 0;
        if (::poll(&ready, 1, kAnswerWaitMs) == 1) (void)!::read(m_answers.Get(), &answer, 1);
        return answer;
    }

    // Lets the child close the file and end; waits for it.
    void Release() {
        // Closing the write end is the signal to end. Waiting afterwards means the child's hold on
        // the file is gone when this returns.
        m_release.Close();
        Wait();
    }

    // Ends the child without giving it a chance to tidy up, and returns after it has been reaped.
    void Kill() {
        ::kill(m_pid, SIGKILL);
        Wait();
    }

private:
    void Wait() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        // Tells the destructor that no child is left; the old id may by now belong to another
        // process.
        m_pid = -1;
    }

    pid_t m_pid = -1;
    UniqueFd m_answers;
    UniqueFd m_release;
};

class ShareLockProcessTest : public ::testing::Test {
protected:
    // The stream is a temporary and closes at the end of the statement, so the test starts with a
    // file nobody holds.
    void SetUp() override { std::ofstream(folder.Path() / "lock.sync") << "lock"; }
    std::wstring Path() const { return folder.Wide("lock.sync", L'\\'); }

    filetest::TempFolder folder;
};

constexpr UINT kRead = CFile::modeRead;
constexpr UINT kWrite = CFile::modeWrite;
constexpr UINT kBoth = CFile::modeReadWrite;

// One pair of opens: holder goes first and keeps the file, then other is tried, and otherOpens
// says whether it must succeed.
struct ShareCase {
    UINT holder;
    UINT other;
    bool otherOpens;
};

// Both sides count. A holder with shareDenyWrite lets a reader in but no writer. In the fourth row
// the holder denies nothing, yet the second open fails because it wants to deny writing while the
// holder already has write access.
constexpr ShareCase kCases[] = {
    {kBoth | CFile::shareExclusive, kRead | CFile::shareDenyNone, false},
    {kRead | CFile::shareDenyWrite, kRead | CFile::shareDenyNone, true},
    {kRead | CFile::shareDenyWrite, kWrite | CFile::shareDenyNone, false},
    {kBoth | CFile::shareDenyNone, kRead | CFile::shareDenyWrite, false},
    {kRead | CFile::shareDenyNone, kBoth | CFile::shareDenyNone, true},
};

TEST_F(ShareLockProcessTest, FileHeldByAnotherProcessIsShared) {
    for (const auto& c : kCases) {
        ChildOpener child(Path(), c.holder);
        ASSERT_EQ(child.Answer(), 'O');
        CFile file;
        CFileException error;
        EXPECT_EQ(file.Open(Path().c_str(), c.other, &error) != FALSE, c.otherOpens)
            << std::hex << c.holder << " held, " << c.other << " tried";
        // A refusal must show in both forms: as the CFileException cause and as the Win32 number
        // 32, ERROR_SHARING_VIOLATION.
        if (!c.otherOpens) {
            EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
            EXPECT_EQ(error.m_lOsError, 32);
        }
        // Lets go of the file where the open succeeded, so the same object can be opened again
        // below.
        file.Abort();
        child.Release();
        // The same flags must now succeed in each row, which shows that the earlier refusals came
        // from the holder alone.
        EXPECT_TRUE(file.Open(Path().c_str(), c.other)) << "after the holder ended";
    }
}

TEST_F(ShareLockProcessTest, FileHeldHereIsSharedWithAnotherProcess) {
    for (const auto& c : kCases) {
        // This constructor throws when the open fails, so the child is tried against a file that
        // is really held. The holder goes out of scope with the row.
        CFile holder(Path().c_str(), c.holder);
        ChildOpener child(Path(), c.other);
        EXPECT_EQ(child.Answer(), c.otherOpens ? 'O' : 'F')
            << std::hex << c.holder << " held, " << c.other << " tried";
        child.Release();
    }
}

TEST_F(ShareLockProcessTest, Win32OpenSeesTheOtherProcessAndItsEnd) {
    ChildOpener child(Path(), kBoth | CFile::shareExclusive);
    ASSERT_EQ(child.Answer(), 'O');
    // This open shares both reading and writing, so the refusal can come only from the child's
    // exclusive hold.
    const HANDLE refused = CreateFileW(Path().c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(refused, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);

    // A holder that dies without closing leaves nothing behind.
    child.Kill();
    // Share mode 0 tolerates no other holder, so success shows that nothing of the killed child's
    // lock remains.
    const HANDLE opened = CreateFileW(Path().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(opened, INVALID_HANDLE_VALUE);
    // A successful open must also clear the sharing violation left by the refused one.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_TRUE(CloseHandle(opened));
}

}  // namespace
