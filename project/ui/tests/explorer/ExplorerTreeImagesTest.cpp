// The explorer tree's icons: those of the Windows folder and its programs, and the module's
// server-project icon added to the system small image list the tree shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/dialogs/Shell.h"
#include "platform/ui/dialogs/ShellIcons.h"
#include "project/ui/explorer/ExplorerTree.h"

namespace kest::project {
namespace {

// The environment variable is set from m_drive.Path(), so m_drive has to stay declared before
// m_driveC. The tree is declared after its owner window and is therefore destroyed before it, and
// the temporary folder goes last.
class ExplorerTreeImages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 200, 200), nullptr, 0));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 150), &m_owner, 3));
    }
    // A test that wants the programs' icons calls this before InitImages. Two bytes per file are
    // enough for the icon lookup checked below.
    void MakeWindowsFolder() {
        std::filesystem::create_directories(m_drive.Path() / "Windows");
        for (const char* program : {"regedit.exe", "explorer.exe"})
            std::ofstream(m_drive.Path() / "Windows" / program) << "MZ";
    }

    kest::testing::TempFolder m_drive;
    kest::testing::ScopedEnv m_driveC{"KEST_DRIVE_C", m_drive.Path().string()};
    CWnd m_owner;
    CExplorerTree m_tree;
};

TEST_F(ExplorerTreeImages, TheTreeShowsTheSystemListWithTheServerIconAdded) {
    MakeWindowsFolder();
    CImageList* system = CImageList::FromHandle(platform::ui::SystemImageList(true));
    // Looked up before the count is taken, so that an image this call may bring into the list is
    // not mistaken for the one InitImages adds.
    const int exe = platform::ui::ExtensionIcon(L"regedit.exe");
    const int before = system->GetImageCount();
    m_tree.InitImages();
    EXPECT_EQ(m_tree.GetImageList(TVSIL_NORMAL)->GetSafeHandle(), system->GetSafeHandle());
    // An added image takes the old count as its index: with 5 images before, the server icon is
    // number 5 and the count becomes 6.
    EXPECT_EQ(system->GetImageCount(), before + 1);
    EXPECT_EQ(m_tree.ServerIcon(), before);
    EXPECT_EQ(m_tree.FolderIcon(), platform::ui::kFolderIcon);
    EXPECT_EQ(m_tree.RootIcon(), exe);
    EXPECT_EQ(m_tree.ProjectIcon(), m_tree.RootIcon());

    ASSERT_TRUE(m_tree.PlaceRootItem());
    EXPECT_EQ(m_tree.GetSelectedItem(), m_tree.RootItem());
    struct Case {
        bool onServer;
        bool lost;
        int image;
        DWORD_PTR data;
    };
    // The lost flag changes the data, not the picture: 0x201 is the project kind 1 with 0x200
    // added, and the icon stays the server one.
    const Case cases[] = {{false, false, m_tree.ProjectIcon(), 1},
                          {true, false, m_tree.ServerIcon(), 1},
                          {true, true, m_tree.ServerIcon(), 0x201}};
    for (const Case& each : cases) {
        HTREEITEM project = m_tree.InsertProjectItem(L"P", each.onServer, each.lost);
        TVITEMW item;
        item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.hItem = project;
        ASSERT_TRUE(m_tree.GetItem(&item));
        EXPECT_EQ(item.iImage, each.image);
        EXPECT_EQ(item.iSelectedImage, each.image);
        EXPECT_EQ(m_tree.GetItemData(project), each.data);
        EXPECT_EQ(m_tree.GetParentItem(project), m_tree.RootItem());
    }
    // The system list outlives the tree.
    m_tree.DestroyWindow();
    EXPECT_EQ(system->GetImageCount(), before + 1);
}

TEST_F(ExplorerTreeImages, WithoutTheWindowsProgramsTheirIconsStayTheFirst) {
    m_tree.InitImages();
    EXPECT_EQ(m_tree.RootIcon(), 0);
    EXPECT_EQ(m_tree.ProjectIcon(), 0);
    // Nothing was created below m_drive, so the lookups fall back to index 0, the one for the
    // folder path included.
    EXPECT_EQ(CExplorerTree::GetFileIconIndex(L"C:\\Windows"), 0);
}

}  // namespace
}  // namespace kest::project
