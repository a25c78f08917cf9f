/*
 * Checks share modes between handles opened within one process, through CFile and through
 * CreateFileW. Each test lets a holder open shared.dat and then tries a second open, a deletion or
 * a rename, looking at the result, the error code and whether the data survived. The holder's
 * lifetime matters: its modes count until it is closed, so scopes and Close calls decide what the
 * next step meets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/files/File.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

class ShareModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(folder.Path() / "shared.dat", std::ios::binary) << "data";
    }

    std::wstring Path() const { return folder.Wide("shared.dat", L'\\'); }

    // Reads with a plain stream rather than a CFile, so that the check itself brings no share mode
    // into play.
    std::string Content() const {
        std::ifstream in(folder.Path() / "shared.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    filetest::TempFolder folder;
};

constexpr UINT kRead = CFile::modeRead;
constexpr UINT kWrite = CFile::modeWrite;
constexpr UINT kBoth = CFile::modeReadWrite;

// The check runs both ways: each opener's access must be allowed by the other's share mode. With
// `kBoth | shareDenyWrite` first and `kRead | shareDenyWrite` second, the first permits reading,
// but the second forbids the writing that the first already holds, so it is refused. shareCompat
// keeps out even a reader here, as shareExclusive does.
TEST_F(ShareModeTest, SecondOpenIsRefusedWhenTheModesConflict) {
    const struct {
        UINT first;
        UINT second;
        bool secondOpens;
    } cases[] = {
        {kRead | CFile::shareDenyNone, kRead | CFile::shareDenyNone, true},
        {kRead | CFile::shareDenyWrite, kRead | CFile::shareDenyWrite, true},
        {kRead | CFile::shareDenyNone, kBoth | CFile::shareDenyWrite, true},
        {kWrite | CFile::shareDenyRead, kWrite | CFile::shareDenyNone, true},
        {kBoth | CFile::shareDenyNone, kBoth | CFile::shareDenyNone, true},
        {kRead | CFile::shareDenyWrite, kWrite | CFile::shareDenyNone, false},
        {kWrite | CFile::shareDenyNone, kRead | CFile::shareDenyWrite, false},
        {kBoth | CFile::shareDenyWrite, kRead | CFile::shareDenyWrite, false},
        {kWrite | CFile::shareDenyRead, kRead | CFile::shareDenyNone, false},
        {kRead | CFile::shareExclusive, kRead | CFile::shareDenyNone, false},
        {kRead | CFile::shareDenyNone, kRead | CFile::shareExclusive, false},
        {kRead | CFile::shareCompat, kRead | CFile::shareDenyNone, false},
        {kRead | CFile::shareDenyNone, kBoth | CFile::modeCreate | CFile::shareDenyNone, true},
    };
    // Both files are local to the loop body, so each row starts with shared.dat unheld. The last
    // row empties the file, which does no harm because no row looks at the contents.
    for (const auto& c : cases) {
        CFile first(Path().c_str(), c.first);
        CFile second;
        CFileException error;
        const BOOL opened = second.Open(Path().c_str(), c.second, &error);
        EXPECT_EQ(opened != FALSE, c.secondOpens) << std::hex << c.first << " then " << c.second;
        if (!c.secondOpens) {
            EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
            // 32 is the number of ERROR_SHARING_VIOLATION.
            EXPECT_EQ(error.m_lOsError, 32);
        }
    }
}

TEST_F(ShareModeTest, ClosingTheHolderLetsOthersIn) {
    CFile holder(Path().c_str(), kBoth | CFile::shareExclusive);
    CFile other;
    // A refused open leaves the object closed, so it can be used again below.
    EXPECT_FALSE(other.Open(Path().c_str(), kRead | CFile::shareDenyNone));
    holder.Close();
    EXPECT_TRUE(other.Open(Path().c_str(), kRead | CFile::shareDenyNone));
}

// CREATE_ALWAYS empties an existing file, so the share check has to come before the truncation.
// The writer shares both reading and writing; it is the reader's shareDenyWrite that refuses it.
TEST_F(ShareModeTest, RefusedTruncationLeavesTheDataAlone) {
    CFile reader(Path().c_str(), kRead | CFile::shareDenyWrite);
    const HANDLE writer =
        CreateFileW(Path().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Content(), "data");
}

TEST_F(ShareModeTest, DeletionNeedsSharedDeleteAccess) {
    {
        // shareDenyNone shares reading and writing but not deletion, and a rename needs delete
        // sharing as well. The block closes this holder before the second half.
        CFile holder(Path().c_str(), kRead | CFile::shareDenyNone);
        EXPECT_FALSE(DeleteFileW(Path().c_str()));
        EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        EXPECT_FALSE(MoveFileW(Path().c_str(), folder.Wide("moved.dat").c_str()));
        EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        EXPECT_EQ(Content(), "data");
    }
    const HANDLE sharing = CreateFileW(Path().c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(sharing, INVALID_HANDLE_VALUE);
    // FILE_SHARE_DELETE lets the deletion through while the handle is open. The name is checked
    // only after the close, since on Windows it may last until the final handle goes.
    EXPECT_TRUE(DeleteFileW(Path().c_str()));
    EXPECT_TRUE(CloseHandle(sharing));
    EXPECT_FALSE(fs::exists(folder.Path() / "shared.dat"));
}

// An access of 0 asks for neither reading nor writing, so the exclusive holder doesn't block it,
// and its own share mode of 0 doesn't clash with the holder.
TEST_F(ShareModeTest, HandleWithoutDataAccessTakesNoPart) {
    CFile holder(Path().c_str(), kBoth | CFile::shareExclusive);
    const HANDLE query = CreateFileW(Path().c_str(), 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(query, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(CloseHandle(query));
}

}  // namespace
