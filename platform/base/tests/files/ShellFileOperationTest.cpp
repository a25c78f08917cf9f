/*
 * Checks copying through SHFileOperationW on a small tree in a temporary folder. List builds the
 * zero-separated path lists, Copy fills the operation and returns its code, and the tests then
 * read the resulting files directly. Whether the target already exists matters throughout: dst is
 * there from the start, while targets such as tree and masked are made by the copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/files/ShellFileOperation.h"
#include "platform/base/system/LastError.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so comparing with a letter also shows that the file
// exists.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ShellFileOperationTest : public ::testing::Test {
protected:
    // Each file holds its own letter, so a copy under the wrong name shows up in its contents.
    void SetUp() override {
        fs::create_directories(folder.Path() / "src/deep");
        std::ofstream(folder.Path() / "src/a.txt") << "a";
        std::ofstream(folder.Path() / "src/b.dat") << "b";
        std::ofstream(folder.Path() / "src/deep/c.txt") << "c";
        fs::create_directory(folder.Path() / "dst");
    }

    // Paths of the test's folder, each ended by a zero, the list by another.
    std::wstring List(std::initializer_list<const char*> names) const {
        std::wstring list;
        for (const char* name : names) list += folder.Wide(name, L'\\') + L'\0';
        // The string's own terminator supplies the second closing zero: for one name the buffer
        // reads path, zero, zero. An empty list is a lone zero.
        return list;
    }

    int Copy(const std::wstring& from, const std::wstring& to, FILEOP_FLAGS flags = 0) const {
        SHFILEOPSTRUCTW operation{};
        operation.wFunc = FO_COPY;
        operation.pFrom = from.c_str();
        operation.pTo = to.c_str();
        // These flags keep the call from asking or showing errors, so a test can't hang on a
        // dialog and failures arrive only as the returned code.
        operation.fFlags = flags | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
        return SHFileOperationW(&operation);
    }

    fs::path At(const char* name) const { return folder.Path() / name; }

    filetest::TempFolder folder;
};

TEST_F(ShellFileOperationTest, FilesGoIntoAnExistingFolder) {
    EXPECT_EQ(Copy(List({"src/a.txt", "src/b.dat"}), List({"dst"})), 0);
    EXPECT_EQ(Contents(At("dst/a.txt")), "a");
    EXPECT_EQ(Contents(At("dst/b.dat")), "b");
}

// The missing folders on the way are created. A folder copied to a new path takes that name
// itself, giving tree/deep/c.txt and not tree/src/deep/c.txt.
TEST_F(ShellFileOperationTest, OneSourceToANewPathIsCopiedUnderThatName) {
    EXPECT_EQ(Copy(List({"src/a.txt"}), List({"made/on/the/way/renamed.txt"})), 0);
    EXPECT_EQ(Contents(At("made/on/the/way/renamed.txt")), "a");
    EXPECT_EQ(Copy(List({"src"}), List({"tree"})), 0);
    EXPECT_EQ(Contents(At("tree/deep/c.txt")), "c");
    EXPECT_EQ(Contents(At("tree/b.dat")), "b");
}

// As dst exists, src goes inside it as dst/src. A mask instead puts its matches straight into the
// target, and FOF_FILESONLY leaves out the folder deep that `*` also matches.
TEST_F(ShellFileOperationTest, FolderAndMaskCopyTheirContents) {
    EXPECT_EQ(Copy(List({"src"}), List({"dst"})), 0);
    EXPECT_EQ(Contents(At("dst/src/deep/c.txt")), "c");
    EXPECT_EQ(Copy(List({"src/*.txt"}), List({"masked"})), 0);
    EXPECT_EQ(Contents(At("masked/a.txt")), "a");
    EXPECT_FALSE(fs::exists(At("masked/b.dat")));
    EXPECT_EQ(Copy(List({"src/*"}), List({"files"}), FOF_FILESONLY), 0);
    EXPECT_TRUE(fs::exists(At("files/b.dat")));
    EXPECT_FALSE(fs::exists(At("files/deep")));
}

TEST_F(ShellFileOperationTest, ExistingFilesAreOverwritten) {
    std::ofstream(At("dst/a.txt")) << "old";
    EXPECT_EQ(Copy(List({"src/a.txt"}), List({"dst"})), 0);
    EXPECT_EQ(Contents(At("dst/a.txt")), "a");
}

// Links to folders may lead back up the tree: they are left out and the copy says so; a
// link to a file is copied as the file.
TEST_F(ShellFileOperationTest, FolderLinksAreNotFollowed) {
    // Seen from src/deep, `..` is src, so following this link would descend through deep/up again
    // and again.
    fs::create_directory_symlink("..", At("src/deep/up"));
    fs::create_directory_symlink(At("src"), At("src/back"));
    fs::create_symlink("a.txt", At("src/link.txt"));
    // The code is nonzero although the rest of the tree is copied, so a caller can't take it as
    // proof that nothing was done.
    const int leftOut = static_cast<int>(ERROR_CANT_RESOLVE_FILENAME);
    EXPECT_EQ(Copy(List({"src"}), List({"dst"})), leftOut);
    EXPECT_EQ(Contents(At("dst/src/deep/c.txt")), "c");
    EXPECT_EQ(Contents(At("dst/src/b.dat")), "b");
    // symlink_status looks at the entry itself, so a copied link would be found even if its target
    // were missing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(At("dst/src/deep/up"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(At("dst/src/back"))));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(At("dst/src/link.txt"))));
    EXPECT_EQ(Contents(At("dst/src/link.txt")), "a");

    // With a mask the link src/back is itself a match, and not just something met further down; it
    // is left out all the same.
    EXPECT_EQ(Copy(List({"src/*"}), List({"masked"})), leftOut);
    EXPECT_EQ(Contents(At("masked/deep/c.txt")), "c");
    EXPECT_FALSE(fs::exists(fs::symlink_status(At("masked/back"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(At("masked/deep/up"))));
}

TEST_F(ShellFileOperationTest, FailuresAreAnsweredAndStopTheCopy) {
    // The missing source comes first, so a.txt staying uncopied shows that the list is not carried
    // on after a failure.
    EXPECT_EQ(Copy(List({"src/none.txt", "src/a.txt"}), List({"dst"})),
              static_cast<int>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(fs::exists(At("dst/a.txt")));
    EXPECT_EQ(Copy(List({"src/a.txt"}), List({"src/a.txt"})), DE_SAMEFILE);
    EXPECT_EQ(Contents(At("src/a.txt")), "a");
    // The target lies inside the source, so the copy would have to contain itself.
    EXPECT_EQ(Copy(List({"src"}), List({"src/deep"})), DE_DESTSUBTREE);
    EXPECT_EQ(Copy(std::wstring(), List({"dst"})), DE_INVALIDFILES);

    SHFILEOPSTRUCTW remove{};
    // Kept in a variable because pFrom only points into it and must stay valid until the call.
    const std::wstring from = List({"src/a.txt"});
    remove.wFunc = FO_DELETE;
    remove.pFrom = from.c_str();
    EXPECT_EQ(SHFileOperationW(&remove), static_cast<int>(ERROR_NOT_SUPPORTED));
    EXPECT_TRUE(fs::exists(At("src/a.txt")));
}

}  // namespace
