// What a rebuild of the tree learns of the disk from one listing a folder: the same answers
// as looking each file up, links included, and the shell's icon of each kind of file.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/files/FileHelpers.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "project/ui/explorer/DiskSnapshot.h"
#include "project/ui/explorer/ExplorerTree.h"

namespace kest::project::testing {
namespace {

// Builds one temporary folder holding plain files, a folder named like a drawing, a link to a file
// and a link to nothing, then asks a DiskSnapshot about them. The answers are compared with direct
// look-ups on the same paths, and with changes made to the folder after the first question. Each
// test makes its own snapshot, because one keeps what it has learned.
class DiskSnapshots : public ::testing::Test {
protected:
    void SetUp() override {
        kest::testing::WriteBytes(m_folder / "plan.dwg", "drawing");
        kest::testing::WriteBytes(m_folder / "note.txt", "note");
        std::filesystem::create_directories(m_folder / "folder.dwg");
        std::filesystem::create_symlink(m_folder / "plan.dwg", m_folder / "link.dwg");
        std::filesystem::create_symlink(m_folder / "gone.dwg", m_folder / "dangling.dwg");
    }
    CString Path(const char* name) const { return CString(m_folder.Wide(name)); }

    kest::testing::TempFolder m_folder;
};

TEST_F(DiskSnapshots, AFileExistsExactlyWhenItsOwnLookUpSaysSo) {
    DiskSnapshot disk;
    // PLAN.DWG differs from the file on disk by case alone, and inside.dwg is asked for in an
    // empty folder. The expected value comes from the direct look-up, so the test follows the file
    // system's own case rule.
    for (const char* name : {"plan.dwg", "note.txt", "folder.dwg", "link.dwg", "dangling.dwg",
                             "missing.dwg", "PLAN.DWG", "folder.dwg/inside.dwg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(disk.FileExists(Path(name)), cmnCommonFuncs::IsFileExist(Path(name)));
    }
}

TEST_F(DiskSnapshots, IconsAreTheShellsForEachFile) {
    DiskSnapshot disk;
    kest::testing::WriteBytes(m_folder / "other.dwg", "drawing");
    for (const char* name : {"plan.dwg", "other.dwg", "note.txt", "missing.dwg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(disk.FileIcon(Path(name)), CExplorerTree::GetFileIconIndex(Path(name)));
    }
    EXPECT_EQ(disk.FileIcon(Path("missing.dwg")), 0);
    EXPECT_NE(disk.FileIcon(Path("plan.dwg")), disk.FileIcon(Path("note.txt")));
}

TEST_F(DiskSnapshots, AFolderIsListedOnceForTheWholeRebuild) {
    DiskSnapshot disk;
    // This question makes the snapshot list the folder, so the file added and the file removed
    // next are too late for it.
    ASSERT_TRUE(disk.FileExists(Path("plan.dwg")));
    kest::testing::WriteBytes(m_folder / "later.dwg", "drawing");
    std::filesystem::remove(m_folder / "plan.dwg");
    EXPECT_TRUE(disk.FileExists(Path("plan.dwg")));
    EXPECT_FALSE(disk.FileExists(Path("later.dwg")));
    DiskSnapshot next;
    EXPECT_FALSE(next.FileExists(Path("plan.dwg")));
    EXPECT_TRUE(next.FileExists(Path("later.dwg")));
}

}  // namespace
}  // namespace kest::project::testing
