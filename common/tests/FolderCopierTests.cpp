#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "common/files/FolderCopier.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using cmnCommonFuncs::CFolderCopyer;

class FolderCopier : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Source() / "sub/deeper");
        fs::create_directories(Source() / "empty");
        fs::create_directories(Target());
        Write(Source() / "top.txt", "top");
        Write(Source() / "sub/mid.txt", "mid");
        Write(Source() / "sub/deeper/low.txt", "low");
        Write(Source() / ".hidden", "hidden");
        SetFileAttributesW(Wide(Source() / ".hidden").c_str(),
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    }

    fs::path Source() const { return folder.Path() / "source"; }
    fs::path Target() const { return folder.Path() / "target"; }
    static std::wstring Wide(const fs::path& path) { return platform::Utf8ToWide(path.string()); }
    CString SourceFolder() const { return (Wide(Source()) + L"\\").c_str(); }
    CString TargetFolder() const { return (Wide(Target()) + L"\\").c_str(); }

    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every file of the target, by its path relative to it.
    std::set<std::string> TargetFiles() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Target()))
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), Target()).string());
        return files;
    }
    static ino_t Inode(const fs::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_ino;
    }
    // Makes a file newer than every other by a day.
    static void Touch(const fs::path& path, const std::string& text) {
        Write(path, text);
        fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::hours(24));
    }

    kest::testing::TempFolder folder;
};

TEST_F(FolderCopier, EmptyTargetGetsEveryFileOfTheTree) {
    EXPECT_TRUE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    EXPECT_EQ(TargetFiles(),
              (std::set<std::string>{".hidden", "sub/deeper/low.txt", "sub/mid.txt", "top.txt"}));
    EXPECT_EQ(Contents(Target() / "sub/deeper/low.txt"), "low");
    EXPECT_FALSE(fs::exists(Target() / "empty"));
    EXPECT_EQ(GetFileAttributesW(Wide(Target() / ".hidden").c_str()),
              FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

TEST_F(FolderCopier, OnlyNewerFilesReplaceTheirTargetsLeavingAnOldOne) {
    ASSERT_TRUE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    const ino_t untouched = Inode(Target() / "top.txt");
    EXPECT_TRUE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    EXPECT_EQ(Inode(Target() / "top.txt"), untouched);
    EXPECT_EQ(TargetFiles().size(), 4u);

    Touch(Source() / "sub/mid.txt", "mid 2");
    EXPECT_TRUE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    EXPECT_EQ(Contents(Target() / "sub/mid.txt"), "mid 2");
    EXPECT_EQ(Contents(Target() / "sub/mid.txt.old"), "mid");
    EXPECT_EQ(Inode(Target() / "top.txt"), untouched);

    Write(Source() / "sub/mid.txt", "mid 3");
    fs::last_write_time(Source() / "sub/mid.txt",
                        fs::file_time_type::clock::now() + std::chrono::hours(48));
    EXPECT_TRUE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    EXPECT_EQ(Contents(Target() / "sub/mid.txt"), "mid 3");
    EXPECT_EQ(Contents(Target() / "sub/mid.txt.old"), "mid");
}

TEST_F(FolderCopier, NewerTargetIsLeftAlone) {
    Touch(Target() / "top.txt", "edited in the target");
    EXPECT_TRUE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    EXPECT_EQ(Contents(Target() / "top.txt"), "edited in the target");
    EXPECT_FALSE(fs::exists(Target() / "top.txt.old"));
}

TEST_F(FolderCopier, MissingSourceCopiesNothing) {
    Write(Target() / "kept.txt", "kept");
    EXPECT_FALSE(CFolderCopyer::CopyFolder((Wide(folder.Path() / "absent") + L"\\").c_str(),
                                           TargetFolder()));
    EXPECT_EQ(TargetFiles(), (std::set<std::string>{"kept.txt"}));
}

TEST_F(FolderCopier, FilesThatCannotBeCopiedAreReportedAndTheOthersCopied) {
    // A folder where the target file should go cannot be replaced by a file.
    fs::create_directories(Target() / "top.txt");
    // A file where a folder of the tree should go blocks the files below it.
    Write(Target() / "sub", "in the way");
    EXPECT_FALSE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    EXPECT_EQ(Contents(Target() / ".hidden"), "hidden");
    EXPECT_TRUE(fs::is_directory(Target() / "top.txt"));
    EXPECT_EQ(Contents(Target() / "sub"), "in the way");
}

TEST_F(FolderCopier, FileHeldWithoutSharingIsReported) {
    ASSERT_TRUE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    Touch(Source() / "top.txt", "new top");
    const HANDLE held =
        CreateFileW(Wide(Target() / "top.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    CloseHandle(held);
    EXPECT_EQ(Contents(Target() / "top.txt"), "top");
    EXPECT_TRUE(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()));
    EXPECT_EQ(Contents(Target() / "top.txt"), "new top");
}

// Symbolic links in the source: one to the folder above it and one to itself would make a
// copy without end; they are not followed and the copy says it is not complete. A link to a
// file is copied as that file; a dangling link fails as a file.
TEST_F(FolderCopier, LinksToFoldersAreNotFollowedAndDanglingLinksFail) {
    const struct {
        const char* what;
        const char* link;
        const char* to;
        bool complete;
    } cases[] = {
        {"a loop up to the parent", "sub/up", "..", false},
        {"a link to itself", "self", "self", false},
        {"a link to a folder elsewhere", "elsewhere", "/tmp", false},
        {"a link to a file", "sub/alias.txt", "mid.txt", true},
        {"a dangling link", "gone.txt", "nothing-here.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Target());
        fs::create_directories(Target());
        fs::create_symlink(c.to, Source() / c.link);
        EXPECT_EQ(CFolderCopyer::CopyFolder(SourceFolder(), TargetFolder()), c.complete);
        std::set<std::string> expected = {"top.txt", "sub/mid.txt", "sub/deeper/low.txt",
                                          ".hidden"};
        if (std::string(c.what) == "a link to a file") expected.insert("sub/alias.txt");
        EXPECT_EQ(TargetFiles(), expected);
        fs::remove(Source() / c.link);
    }
}

}  // namespace
