// A read-only file (write bits off) refuses every change through the layer,
// also to the superuser the tests run as; reading and renaming it still work.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/base/files/CopyFile.h"
#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Reads with a plain stream, so the check doesn't lean on the layer under test. A missing file
// reads as an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test starts with locked.txt, which must survive, and the writable other.txt, which serves
// as the source for moves and copies over it.
class ReadOnlyFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(folder / "locked.txt") << "kept";
        std::ofstream(folder / "other.txt") << "other";
        // The attribute comes last: with the write bits off, an ordinary user's stream couldn't
        // put the contents in any more.
        ASSERT_TRUE(SetFileAttributesW(Locked().c_str(), FILE_ATTRIBUTE_READONLY));
    }

    std::wstring Locked() const { return folder.Wide("locked.txt", L'\\'); }
    std::wstring Other() const { return folder.Wide("other.txt", L'\\'); }

    // The last error of a CreateFileW on the locked file, closing what opened.
    DWORD OpenError(DWORD access, DWORD disposition) const {
        const HANDLE file = CreateFileW(Locked().c_str(), access, FILE_SHARE_READ, nullptr,
                                        disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Taken before CloseHandle can change it. After a successful open the value may still be
        // nonzero, as OPEN_ALWAYS reports ERROR_ALREADY_EXISTS for an existing file, so success is
        // judged by the handle and returned as ERROR_SUCCESS.
        const DWORD error = GetLastError();
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        return file == INVALID_HANDLE_VALUE ? error : ERROR_SUCCESS;
    }

    filetest::TempFolder folder;
};

// The access asked for doesn't decide alone. CREATE_ALWAYS is denied even with GENERIC_READ
// because it would empty the file, while OPEN_ALWAYS with GENERIC_READ passes because the file
// exists and stays unchanged.
TEST_F(ReadOnlyFileTest, OpeningToChangeIsDeniedAndReadingIsNot) {
    const struct {
        const char* what;
        DWORD access;
        DWORD disposition;
        DWORD error;
    } cases[] = {
        {"read", GENERIC_READ, OPEN_EXISTING, ERROR_SUCCESS},
        {"read, open always", GENERIC_READ, OPEN_ALWAYS, ERROR_SUCCESS},
        {"write", GENERIC_WRITE, OPEN_EXISTING, ERROR_ACCESS_DENIED},
        {"read and write", GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, ERROR_ACCESS_DENIED},
        {"append", FILE_APPEND_DATA, OPEN_EXISTING, ERROR_ACCESS_DENIED},
        {"delete access", GENERIC_READ | DELETE, OPEN_EXISTING, ERROR_ACCESS_DENIED},
        {"create always, reading", GENERIC_READ, CREATE_ALWAYS, ERROR_ACCESS_DENIED},
        {"truncate", GENERIC_WRITE, TRUNCATE_EXISTING, ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenError(c.access, c.disposition), c.error) << c.what;
        // Checked after each row, because a truncating open could empty the file and still report
        // a refusal.
        EXPECT_EQ(Contents(folder / "locked.txt"), "kept") << c.what;
    }
}

TEST_F(ReadOnlyFileTest, DeletingAndReplacingAreDeniedAndLeaveTheFile) {
    const std::string path = (folder / "locked.txt").string();
    const struct {
        const char* what;
        // True means that the change went through, so each row has to give false.
        std::function<bool()> change;
    } cases[] = {
        {"DeleteFileW", [&] { return DeleteFileW(Locked().c_str()) != FALSE; }},
        {"MoveFileExW over it",
         [&] {
             return MoveFileExW(Other().c_str(), Locked().c_str(), MOVEFILE_REPLACE_EXISTING) !=
                    FALSE;
         }},
        {"CopyFileW over it", [&] { return CopyFileW(Other().c_str(), Locked().c_str(), FALSE); }},
        {"ReplaceFile",
         [&] {
             // Only the refusal counts here; ReplacingReportsAccessDenied looks at the text.
             std::wstring error;
             return platform::ReplaceFile(path, "new", error);
         }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.change()) << c.what;
        EXPECT_EQ(Contents(folder / "locked.txt"), "kept") << c.what;
    }
    // A refused move must not cost the source either.
    EXPECT_EQ(Contents(folder / "other.txt"), "other");
    // The two entries are locked.txt and other.txt. A replacement that first writes its contents
    // beside the target has to remove that file when it is refused.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2)
        << "no temporary file is left";
}

// The Win32 calls report through the last error, which is read straight after each call, before
// the next can overwrite it. ReplaceFile reports through its text instead, and `Permission denied`
// is the system's English wording for EACCES.
TEST_F(ReadOnlyFileTest, ReplacingReportsAccessDenied) {
    EXPECT_FALSE(DeleteFileW(Locked().c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(MoveFileExW(Other().c_str(), Locked().c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    std::wstring error;
    EXPECT_FALSE(platform::ReplaceFile((folder / "locked.txt").string(), "new", error));
    EXPECT_NE(error.find(L"Permission denied"), std::wstring::npos) << error;
}

// The attribute belongs to the file and not to its name, so it travels with the rename and still
// blocks deletion under the new name.
TEST_F(ReadOnlyFileTest, RenamingKeepsTheAttributeAndClearingItAllowsChanges) {
    const std::wstring moved = folder.Wide("moved.txt", L'\\');
    ASSERT_TRUE(MoveFileW(Locked().c_str(), moved.c_str()));
    // Compared as a whole value, so no other attribute may be set beside read-only.
    EXPECT_EQ(GetFileAttributesW(moved.c_str()), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(DeleteFileW(moved.c_str()));
    // FILE_ATTRIBUTE_NORMAL stands for no other attributes, so setting it clears read-only. The
    // same kind of replacement and deletion refused before must now succeed.
    ASSERT_TRUE(SetFileAttributesW(moved.c_str(), FILE_ATTRIBUTE_NORMAL));
    std::wstring error;
    EXPECT_TRUE(platform::ReplaceFile((folder / "moved.txt").string(), "new", error)) << error;
    EXPECT_EQ(Contents(folder / "moved.txt"), "new");
    EXPECT_TRUE(DeleteFileW(moved.c_str()));
}

// Access is decided when a handle is opened. The one that creates the file may write despite the
// attribute, which binds only later opens.
TEST_F(ReadOnlyFileTest, AFileCreatedReadOnlyIsWrittenThroughItsOwnHandle) {
    const std::wstring path = folder.Wide("fresh.txt", L'\\');
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_READONLY, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, "abc", 3, &written, nullptr));
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(Contents(folder / "fresh.txt"), "abc");
    EXPECT_EQ(GetFileAttributesW(path.c_str()), FILE_ATTRIBUTE_READONLY);
    // The first handle is closed by now, so the refusal comes from the attribute; a handle still
    // open would give a sharing violation instead.
    const HANDLE again = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(again, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

}  // namespace
