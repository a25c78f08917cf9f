// A rebuild over a tree already shown: items that stay keep their handles (and so the
// selection, the expansion and the rows shown), a project file changed on disk shows its
// change, and what is gone from disk or from the project goes from the tree.

#include <algorithm>
#include <filesystem>
#include <map>

#include "project/ui/tests/explorer/ExplorerPaletteFixture.h"

namespace kest::project::testing {
namespace {

using Lines = std::vector<std::string>;

// Every item below `parent`, by its path of texts (project texts shortened to their names).
void Handles(CTreeCtrl& tree, HTREEITEM parent, const std::string& above,
             std::map<std::string, HTREEITEM>& handles) {
    // Depth first, so a parent is recorded before its children. Siblings with equal text would
    // share one path and the later would replace the earlier, so the projects built here give
    // siblings different names.
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr;
         item = tree.GetNextSiblingItem(item)) {
        std::string text = platform::WideToUtf8(tree.GetItemText(item).str());
        // The cut is at the blank before the bracket: "A [path]" has it at 1 and becomes "A".
        // Without a bracket find gives npos, and min leaves the text whole.
        text.resize(std::min(text.size(), text.find(" [")));
        const std::string path = above + "/" + text;
        handles[path] = item;
        Handles(tree, item, path, handles);
    }
}

std::map<std::string, HTREEITEM> Handles(CTreeCtrl& tree) {
    std::map<std::string, HTREEITEM> handles;
    Handles(tree, TVI_ROOT, "", handles);
    return handles;
}

// A state image the notebook never sets tells an item kept from one made again, whatever
// addresses the new ones get.
constexpr UINT kKeptMark = INDEXTOSTATEIMAGEMASK(3);

void MarkAll(CTreeCtrl& tree) {
    for (const auto& [path, item] : Handles(tree)) tree.SetItemState(item, kKeptMark, kKeptMark);
}

bool Kept(CTreeCtrl& tree, HTREEITEM item) {
    // Index 3 is stored as 3 << 12 = 0x3000. The mask leaves out the selected and expanded bits,
    // which may differ without the item being a new one.
    return tree.GetItemState(item, TVIS_STATEIMAGEMASK) == kKeptMark;
}

// Two projects: A, whose project file the tests leave alone, and B, whose file they edit or
// remove. The palette is added last, once both project files exist, so the tree starts out showing
// them.
class TreeRebuild : public ExplorerPaletteTest {
protected:
    void SetUp() override {
        m_same = MakeProject("a/A.prj", {L"F", L"F/G"},
                             {{{L"F"}, L"x.dwg", "a/x.dwg"}, {{L"F", L"G"}, L"y.dwg", "a/y.dwg"}});
        m_changed = MakeProject("b/B.prj", {L"K"},
                                {{{L"K"}, L"kept.dwg", "b/kept.dwg"},
                                 {{L"K"}, L"dropped.dwg", "b/dropped.dwg"},
                                 {{}, L"moved.dwg", "b/moved.dwg"}});
        m_palette = AddPalette();
    }

    CExplorerTree& Tree() { return TreeOf(*m_palette); }

    CString m_same;
    CString m_changed;
    CExplorerPalette* m_palette = nullptr;
};

TEST_F(TreeRebuild, AnUnchangedTreeKeepsEveryItemWithTheSelectionExpansionAndRows) {
    CExplorerTree& tree = Tree();
    // Projects are found by their full text with the bracketed path, not by the short name the
    // handle map uses.
    const HTREEITEM project = tree.FindProjectItem(TreeText(m_same));
    const HTREEITEM filter = Child(tree, project, "F");
    ASSERT_TRUE(tree.Expand(project, TVE_EXPAND));
    ASSERT_TRUE(tree.Expand(filter, TVE_EXPAND));
    const HTREEITEM file = Child(tree, filter, "x.dwg");
    ASSERT_TRUE(tree.SelectItem(file));
    ASSERT_TRUE(tree.SelectSetFirstVisible(project));
    // Read back instead of taken to be the project, since a tree whose rows nearly fit the window
    // cannot scroll that far.
    const HTREEITEM first = tree.GetFirstVisibleItem();
    MarkAll(tree);
    const std::map<std::string, HTREEITEM> before = Handles(tree);
    const Lines outline = Outline(tree);

    m_palette->FillTree();
    EXPECT_EQ(Handles(tree), before);
    for (const auto& [path, item] : Handles(tree)) EXPECT_TRUE(Kept(tree, item)) << path;
    EXPECT_EQ(Outline(tree), outline);
    EXPECT_EQ(tree.GetSelectedItem(), file);
    EXPECT_EQ(tree.GetFirstVisibleItem(), first);
    EXPECT_TRUE(Expanded(tree, project));
    EXPECT_TRUE(Expanded(tree, filter));
    // G was not expanded before, so the rebuild must not open it while it keeps the others open.
    EXPECT_FALSE(Expanded(tree, Child(tree, filter, "G")));
}

TEST_F(TreeRebuild, AProjectChangedOnDiskShowsItsChangeAndKeepsWhatStayed) {
    CExplorerTree& tree = Tree();
    MarkAll(tree);
    const std::map<std::string, HTREEITEM> before = Handles(tree);
    // A second holder edits the same file behind the palette's back. No save is called, so each
    // edit has to reach the disk by itself for the next FillTree to show it.
    CProjectHolder other;
    ASSERT_TRUE(other.Load(m_changed));
    ASSERT_TRUE(other.DelFile({L"K"}, L"dropped.dwg"));
    kest::testing::WriteBytes(Disk("b/new.dwg"), "drawing");
    ASSERT_TRUE(other.AddFile({L"K"}, ProjFile(L"new.dwg", Wide("b/new.dwg"), L"")));
    ASSERT_TRUE(other.MoveFileW({}, {L"K"}, L"moved.dwg", -1));
    // A.prj still lists y.dwg, so its item stays and just turns to flag 2, missing, in the outline
    // below.
    std::filesystem::remove(Disk("a/y.dwg"));

    m_palette->FillTree();
    // dropped.dwg is gone, moved.dwg has left the project's own level for K, and the files in K
    // stand sorted by name.
    EXPECT_EQ(Outline(tree),
              (Lines{"Проекты 0 0", "  A 1 0", "    F 3 0", "      G 3 0", "        y.dwg 4 2",
                     "      x.dwg 4 0", "  B 1 0", "    K 3 0", "      kept.dwg 4 0",
                     "      moved.dwg 4 0", "      new.dwg 4 0"}));
    const std::map<std::string, HTREEITEM> after = Handles(tree);
    for (const char* stayed :
         {"/Проекты", "/Проекты/A", "/Проекты/A/F/x.dwg", "/Проекты/A/F/G/y.dwg", "/Проекты/B",
          "/Проекты/B/K", "/Проекты/B/K/kept.dwg"}) {
        SCOPED_TRACE(stayed);
        ASSERT_EQ(before.count(stayed), 1u);
        ASSERT_EQ(after.count(stayed), 1u);
        EXPECT_EQ(after.at(stayed), before.at(stayed));
        EXPECT_TRUE(Kept(tree, after.at(stayed)));
    }
    // A move to another parent makes a new item, so moved.dwg lacks the mark just as the newly
    // added file does.
    for (const char* made : {"/Проекты/B/K/moved.dwg", "/Проекты/B/K/new.dwg"}) {
        SCOPED_TRACE(made);
        ASSERT_EQ(after.count(made), 1u);
        EXPECT_FALSE(Kept(tree, after.at(made)));
    }
}

TEST_F(TreeRebuild, ALostProjectFileMarksItsProjectAndTheNextRebuildFindsItAgain) {
    CExplorerTree& tree = Tree();
    // The bytes are kept so that the very same project file can be put back later.
    const std::string bytes = kest::testing::ReadBytes(Disk("b/B.prj"));
    std::filesystem::remove(Disk("b/B.prj"));
    m_palette->FillTree();
    const HTREEITEM project = tree.FindProjectItem(TreeText(m_changed));
    EXPECT_EQ(tree.GetItemData(project) & LostProjectFlag, LostProjectFlag);
    kest::testing::WriteBytes(Disk("b/B.prj"), bytes);
    m_palette->FillTree();
    // The item from the lost state is used again, and its data equals the bare kind, so no flag
    // remains.
    EXPECT_EQ(tree.FindProjectItem(TreeText(m_changed)), project);
    EXPECT_EQ(tree.GetItemData(project), DWORD_PTR{ProjectItem::Project});
}

}  // namespace
}  // namespace kest::project::testing
