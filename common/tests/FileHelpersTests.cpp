#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/files/FileHelpers.h"
#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace cmnCommonFuncs;

class FileHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(folder.Path() / "a.txt") << "a";
        std::ofstream(folder.Path() / "b.xml") << "b";
        fs::create_directory(folder.Path() / "sub");
    }
    CString Path(const std::string& name) const { return folder.Wide(name, L'\\').c_str(); }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    kest::testing::TempFolder folder;
};

TEST_F(FileHelpers, FilesAndFoldersAreToldApart) {
    EXPECT_TRUE(IsFileExist(Path("a.txt")));
    EXPECT_FALSE(IsFileExist(Path("sub")));
    EXPECT_FALSE(IsFileExist(Path("absent.txt")));
    EXPECT_TRUE(IsFolderExist(Path("sub")));
    EXPECT_TRUE(IsFolderExist(folder.Wide("sub/", L'/').c_str()));
    EXPECT_FALSE(IsFolderExist(Path("a.txt")));
    EXPECT_FALSE(IsFolderExist(Path("absent")));
}

TEST_F(FileHelpers, WritableFileIsOneNobodyElseHolds) {
    EXPECT_TRUE(IsWritableFile(Path("a.txt")));
    EXPECT_FALSE(IsWritableFile(Path("absent.txt")));
    EXPECT_FALSE(fs::exists(folder.Path() / "absent.txt"));
    EXPECT_FALSE(IsWritableFile(Path("sub")));
    const HANDLE reader = CreateFileW(Path("a.txt"), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(IsWritableFile(Path("a.txt")));
    CloseHandle(reader);
    EXPECT_TRUE(IsWritableFile(Path("a.txt")));
    EXPECT_EQ(Contents(folder.Path() / "a.txt"), "a");
}

TEST_F(FileHelpers, DeletionTellsWhyItFailed) {
    CString error;
    EXPECT_TRUE(FileWork_Del(Path("a.txt"), error));
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_FALSE(fs::exists(folder.Path() / "a.txt"));
    EXPECT_FALSE(FileWork_Del(Path("a.txt"), error));
    EXPECT_EQ(error, L"The system cannot find the file specified.\r\n");
    EXPECT_FALSE(FileWork_Del(Path("none\\a.txt"), error));
    EXPECT_EQ(error, L"The system cannot find the path specified.\r\n");
}

TEST_F(FileHelpers, HiddenFolderIsMadeOrMarked) {
    EXPECT_TRUE(CreateHidenDirectory(Path("cache")));
    EXPECT_EQ(GetFileAttributesW(Path("cache")), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(CreateHidenDirectory(Path("sub")));
    EXPECT_EQ(GetFileAttributesW(Path("sub")), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(CreateHidenDirectory(Path("none\\cache")));
    EXPECT_FALSE(CreateHidenDirectory(Path("a.txt")));
}

TEST_F(FileHelpers, ShellCopyTakesAFolderAndANameOrAPath) {
    EXPECT_TRUE(CopyFileW(folder.Wide("", L'\\').c_str(), Path("sub"), L"a.txt"));
    EXPECT_EQ(Contents(folder.Path() / "sub/a.txt"), "a");
    EXPECT_TRUE(CopyFileW(Path("b.xml"), Path("new\\copy.xml"), L""));
    EXPECT_EQ(Contents(folder.Path() / "new/copy.xml"), "b");
    EXPECT_TRUE(CopyFileW(Path("sub"), Path("tree"), L""));
    EXPECT_EQ(Contents(folder.Path() / "tree/a.txt"), "a");
    EXPECT_FALSE(CopyFileW(folder.Wide("", L'\\').c_str(), Path("sub"), L"absent.txt"));
}

TEST_F(FileHelpers, ListingLeavesOutTheDotsAndAppends) {
    std::vector<CString> files{L"kept"};
    EXPECT_TRUE(GetFilesFromDirectory(Path("*"), files));
    EXPECT_EQ(files, (std::vector<CString>{L"kept", Path("a.txt"), Path("b.xml"), Path("sub")}));

    files.clear();
    EXPECT_TRUE(GetFilesFromDirectory(folder.Wide("*.xml", L'/').c_str(), files));
    EXPECT_EQ(files, (std::vector<CString>{folder.Wide("b.xml", L'/').c_str()}));

    files.clear();
    EXPECT_FALSE(GetFilesFromDirectory(Path("sub\\*"), files));
    EXPECT_FALSE(GetFilesFromDirectory(Path("*.dwg"), files));
    EXPECT_FALSE(GetFilesFromDirectory(Path("absent\\*"), files));
    EXPECT_TRUE(files.empty());
}

}  // namespace
