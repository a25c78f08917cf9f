// The locker against a second process: a forked child tries to open the file
// while the locker holds it, or holds it while the locker tries.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "common/FileLocker.h"
#include "platform/base/UniqueFd.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

using cmnCommonFuncs::CFileLocker;
using platform::UniqueFd;

constexpr int kAnswerWaitMs = 10000;
constexpr int kHoldLimitMs = 30000;
constexpr DWORD kBoth = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kShareBoth = FILE_SHARE_READ | FILE_SHARE_WRITE;
// So long that a locker which waited where it must not would stall the test.
constexpr unsigned kNeverWaited = 60000;

// A child process that opens the file with the access and share mode given,
// answers 'O' (opened) or 'F' (refused) and holds the file until released.
class ChildOpener {
public:
    ChildOpener(const std::wstring& path, DWORD access, DWORD share) {
        int toParent[2];
        int toChild[2];
        if (::pipe2(toParent, O_CLOEXEC) != 0 || ::pipe2(toChild, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            const HANDLE file = CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
            const char answer = file != INVALID_HANDLE_VALUE ? 'O' : 'F';
            (void)!::write(toParent[1], &answer, 1);
            pollfd release{toChild[0], POLLIN, 0};
            ::poll(&release, 1, kHoldLimitMs);
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        m_answers = UniqueFd(toParent[0]);
        m_release = UniqueFd(toChild[1]);
        if (m_pid < 0) throw std::runtime_error("fork failed");
    }
    ~ChildOpener() {
        m_release.Close();
        if (m_pid > 0) {
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    ChildOpener(const ChildOpener&) = delete;
    ChildOpener& operator=(const ChildOpener&) = delete;

    char Answer() {
        pollfd ready{m_answers.Get(), POLLIN, 0};
        char answer = 0;
        if (::poll(&ready, 1, kAnswerWaitMs) == 1) (void)!::read(m_answers.Get(), &answer, 1);
        return answer;
    }

private:
    pid_t m_pid = -1;
    UniqueFd m_answers;
    UniqueFd m_release;
};

// What a second process gets when it opens the file.
char OtherProcessOpens(const std::wstring& path, DWORD access = kBoth, DWORD share = kShareBoth) {
    ChildOpener child(path, access, share);
    return child.Answer();
}

class FileLocker : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(folder.Path() / "data.lock") << "lock"; }
    std::wstring Path(const char* name = "data.lock") const { return folder.Wide(name, L'\\'); }

    static CFileLocker Exclusive(const std::wstring& path, unsigned interval, unsigned count,
                                 DWORD disposition = OPEN_EXISTING) {
        return CFileLocker(path.c_str(), interval, count, kBoth, 0, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    filetest::TempFolder folder;
};

TEST_F(FileLocker, ExclusiveLockerKeepsOtherProcessesOutWhileItLives) {
    {
        CFileLocker locker = Exclusive(Path(), 10, 3);
        EXPECT_TRUE(locker.IfLockWaitForUnlock(false));
        EXPECT_EQ(OtherProcessOpens(Path()), 'F');
        EXPECT_EQ(OtherProcessOpens(Path(), GENERIC_READ, kShareBoth | FILE_SHARE_DELETE), 'F');
    }
    EXPECT_EQ(OtherProcessOpens(Path(), kBoth, 0), 'O');
}

TEST_F(FileLocker, DefaultLockerSharesReadingAndWriting) {
    CFileLocker locker(Path().c_str(), 10, 3);
    EXPECT_TRUE(locker.IfLockWaitForUnlock(false));
    EXPECT_EQ(OtherProcessOpens(Path()), 'O');
    EXPECT_EQ(OtherProcessOpens(Path(), GENERIC_READ, FILE_SHARE_READ), 'F');
}

TEST_F(FileLocker, FileHeldByAnotherProcessAnswersFalseAtOnce) {
    ChildOpener holder(Path(), kBoth, 0);
    ASSERT_EQ(holder.Answer(), 'O');
    CFileLocker locker = Exclusive(Path(), kNeverWaited, 5);
    EXPECT_EQ(locker.LastError(), ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(locker.IfLockWaitForUnlock(false));
    CFileLocker shared(Path().c_str(), kNeverWaited, 5);
    EXPECT_FALSE(shared.IfLockWaitForUnlock(true));
}

TEST_F(FileLocker, MissingFileIsFreeOrWaitedForABoundedTime) {
    CFileLocker free(Path("absent.lock").c_str(), kNeverWaited, 1000);
    EXPECT_EQ(free.LastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(free.IfLockWaitForUnlock(true));

    CFileLocker never(Path("absent.lock").c_str(), kNeverWaited, 0);
    EXPECT_FALSE(never.IfLockWaitForUnlock(false));

    const auto start = std::chrono::steady_clock::now();
    CFileLocker waited(Path("absent.lock").c_str(), 20, 3);
    EXPECT_FALSE(waited.IfLockWaitForUnlock(false));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
    EXPECT_EQ(waited.LastError(), ERROR_FILE_NOT_FOUND);

    CFileLocker nowhere(Path("none\\absent.lock").c_str(), kNeverWaited, 5);
    EXPECT_EQ(nowhere.LastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(nowhere.IfLockWaitForUnlock(true));
}

TEST_F(FileLocker, FileThatAppearsIsTakenWithTheShareModeFirstAskedFor) {
    CFileLocker locker = Exclusive(Path("late.lock"), 10, 1000);
    std::thread creator([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ofstream(folder.Path() / "late.lock") << "late";
    });
    EXPECT_TRUE(locker.IfLockWaitForUnlock(false));
    creator.join();
    EXPECT_EQ(locker.LastError(), ERROR_SUCCESS);
    EXPECT_EQ(OtherProcessOpens(Path("late.lock")), 'F');
}

TEST_F(FileLocker, OpeningThatFoundTheFileIsRepeatedKeepingItsShareMode) {
    CFileLocker locker = Exclusive(Path(), 10, 3, OPEN_ALWAYS);
    EXPECT_EQ(locker.LastError(), ERROR_ALREADY_EXISTS);
    // The earlier handle is closed before the new opening, which it would refuse.
    EXPECT_TRUE(locker.IfLockWaitForUnlock(false));
    EXPECT_EQ(locker.LastError(), ERROR_SUCCESS);
    EXPECT_EQ(OtherProcessOpens(Path()), 'F');
}

TEST_F(FileLocker, MovedLockerHandsOverTheOneHandle) {
    CFileLocker first = Exclusive(Path(), 10, 3);
    {
        CFileLocker second(std::move(first));
        EXPECT_TRUE(second.IfLockWaitForUnlock(false));
        EXPECT_EQ(OtherProcessOpens(Path()), 'F');
        first = std::move(second);
    }
    EXPECT_EQ(OtherProcessOpens(Path()), 'F');
    { const CFileLocker last(std::move(first)); }
    EXPECT_EQ(OtherProcessOpens(Path()), 'O');
}

}  // namespace
