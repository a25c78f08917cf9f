// The locker against a second process: a forked child tries to open the file
// while the locker holds it, or holds it while the locker tries.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "common/files/FileLocker.h"
#include "platform/testing/ChildProcess.h"
#include "platform/testing/TempFolder.h"

namespace {

using cmnCommonFuncs::CFileLocker;
using kest::testing::ChildProcess;

constexpr DWORD kBoth = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kShareBoth = FILE_SHARE_READ | FILE_SHARE_WRITE;
// So long that a locker which waited where it must not would stall the test.
constexpr unsigned kNeverWaited = 60000;

// A child process that opens the file with the access and share mode given,
// answers 'O' (opened) or 'F' (refused) and holds the file until it ends.
ChildProcess ChildOpener(const std::wstring& path, DWORD access, DWORD share) {
    return ChildProcess(
        [path, access, share] {
            const HANDLE file = CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
            return file != INVALID_HANDLE_VALUE ? 'O' : 'F';
        },
        ChildProcess::Begin::AtOnce, ChildProcess::After::Hold);
}

// What a second process gets when it opens the file.
char OtherProcessOpens(const std::wstring& path, DWORD access = kBoth, DWORD share = kShareBoth) {
    return ChildOpener(path, access, share).Answer();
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

    kest::testing::TempFolder folder;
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
    ChildProcess holder = ChildOpener(Path(), kBoth, 0);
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
