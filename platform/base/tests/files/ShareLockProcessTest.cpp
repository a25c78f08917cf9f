// Share modes between processes: a forked child opens the file and holds it
// while this process tries, and the other way round.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/files/File.h"
#include "platform/base/tests/FileTestSupport.h"
#include "platform/testing/ChildProcess.h"

namespace {

using kest::testing::ChildProcess;

// A child that opens `path` with `flags`, answers 'O' (opened) or 'F' (refused), and keeps
// the file until it is released or killed.
ChildProcess ChildOpener(const std::wstring& path, UINT flags) {
    return ChildProcess(
        [path, flags] {
            static CFile file;  // lives in the child until it ends, so the share lock is held
            return file.Open(path.c_str(), flags) ? 'O' : 'F';
        },
        ChildProcess::Begin::AtOnce, ChildProcess::After::Hold);
}

class ShareLockProcessTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(folder.Path() / "lock.sync") << "lock"; }
    std::wstring Path() const { return folder.Wide("lock.sync", L'\\'); }

    filetest::TempFolder folder;
};

constexpr UINT kRead = CFile::modeRead;
constexpr UINT kWrite = CFile::modeWrite;
constexpr UINT kBoth = CFile::modeReadWrite;

struct ShareCase {
    UINT holder;
    UINT other;
    bool otherOpens;
};

constexpr ShareCase kCases[] = {
    {kBoth | CFile::shareExclusive, kRead | CFile::shareDenyNone, false},
    {kRead | CFile::shareDenyWrite, kRead | CFile::shareDenyNone, true},
    {kRead | CFile::shareDenyWrite, kWrite | CFile::shareDenyNone, false},
    {kBoth | CFile::shareDenyNone, kRead | CFile::shareDenyWrite, false},
    {kRead | CFile::shareDenyNone, kBoth | CFile::shareDenyNone, true},
};

TEST_F(ShareLockProcessTest, FileHeldByAnotherProcessIsShared) {
    for (const auto& c : kCases) {
        ChildProcess child = ChildOpener(Path(), c.holder);
        ASSERT_EQ(child.Answer(), 'O');
        CFile file;
        CFileException error;
        EXPECT_EQ(file.Open(Path().c_str(), c.other, &error) != FALSE, c.otherOpens)
            << std::hex << c.holder << " held, " << c.other << " tried";
        if (!c.otherOpens) {
            EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
            EXPECT_EQ(error.m_lOsError, 32);
        }
        file.Abort();
        child.Release();
        EXPECT_TRUE(file.Open(Path().c_str(), c.other)) << "after the holder ended";
    }
}

TEST_F(ShareLockProcessTest, FileHeldHereIsSharedWithAnotherProcess) {
    for (const auto& c : kCases) {
        CFile holder(Path().c_str(), c.holder);
        ChildProcess child = ChildOpener(Path(), c.other);
        EXPECT_EQ(child.Answer(), c.otherOpens ? 'O' : 'F')
            << std::hex << c.holder << " held, " << c.other << " tried";
        child.Release();
    }
}

TEST_F(ShareLockProcessTest, Win32OpenSeesTheOtherProcessAndItsEnd) {
    ChildProcess child = ChildOpener(Path(), kBoth | CFile::shareExclusive);
    ASSERT_EQ(child.Answer(), 'O');
    const HANDLE refused = CreateFileW(Path().c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(refused, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);

    // A holder that dies without closing leaves nothing behind.
    child.Kill();
    const HANDLE opened = CreateFileW(Path().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(opened, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_TRUE(CloseHandle(opened));
}

}  // namespace
