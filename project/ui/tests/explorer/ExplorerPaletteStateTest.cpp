// The notebook's current project and what it tells the host of it, which items it keeps
// expanded in the solution file, its buttons and its help.

#include "platform/base/files/FileApi.h"
#include "platform/ed/HelpRequests.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/windows/Messages.h"
#include "plinth/controls/BmpPushlikeButton.h"
#include "project/ui/tests/explorer/ExplorerPaletteFixture.h"

namespace kest::project::testing {
namespace {

// A null item counts as not bold, so an expected false does not prove that the item was found.
bool IsBold(CTreeCtrl& tree, HTREEITEM item) {
    return item != nullptr && (tree.GetItemState(item, TVIS_BOLD) & TVIS_BOLD) != 0;
}

// Sets the current project by both routes, first by its text in the tree and then by its path, and
// expects one call to the host for each, carrying the path both times.
TEST_F(ExplorerPaletteTest, TheCurrentProjectIsBoldCopiedAndToldToTheHost) {
    const CString first = MakeProject("a/A.prj", {}, {});
    const CString second = MakeProject("b/B.prj", {}, {});
    CExplorerPalette* palette = AddPalette();
    CExplorerTree& tree = TreeOf(*palette);
    palette->SetCurrProj(TreeText(first));
    palette->SetCurrProjectByPath(second);
    EXPECT_EQ(m_events.currentChanges, (std::vector<CString>{first, second}));
    EXPECT_EQ(palette->GetCurrProj().GetProjPath(), second);
    // The selection follows the current project. The pointer is checked first because the next
    // line reads through it.
    ASSERT_NE(palette->GetSelectedProj(), nullptr);
    EXPECT_EQ(palette->GetSelectedProj()->GetProjPath(), second);
    EXPECT_FALSE(IsBold(tree, tree.FindProjectItem(TreeText(first))));
    EXPECT_TRUE(IsBold(tree, tree.FindProjectItem(TreeText(second))));
    // The rebuild keeps the mark.
    palette->FillTree();
    EXPECT_TRUE(IsBold(tree, tree.FindProjectItem(TreeText(second))));
}

// One way of asking for a project that cannot be found: byPath picks the setter that gets asked,
// and told is the path the host must then hear.
struct NoneCase {
    const char* name;
    bool byPath;
    const wchar_t* asked;
    const wchar_t* told;
};

class NoCurrentProject : public ExplorerPaletteTest,
                         public ::testing::WithParamInterface<NoneCase> {};

TEST_P(NoCurrentProject, ClearsTheCopyAndTheSelectionAndTellsAnEmptyPath) {
    const CString path = MakeProject("a/A.prj", {}, {});
    CExplorerPalette* palette = AddPalette();
    CExplorerTree& tree = TreeOf(*palette);
    palette->SetCurrProjectByPath(path);
    // Forgets the call made for the valid project, so the single call counted below comes from the
    // request under test.
    m_events.currentChanges.clear();
    if (GetParam().byPath)
        palette->SetCurrProjectByPath(GetParam().asked);
    else
        palette->SetCurrProj(GetParam().asked);
    ASSERT_EQ(m_events.currentChanges.size(), 1u);
    EXPECT_EQ(m_events.currentChanges[0], GetParam().told);
    EXPECT_TRUE(palette->GetCurrProj().GetProjPath().IsEmpty());
    EXPECT_EQ(palette->GetSelectedProj(), nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    // The project is still listed in the tree; only its bold mark goes.
    EXPECT_FALSE(IsBold(tree, tree.FindProjectItem(TreeText(path))));
}

// Only an unknown path is passed on to the host as it was asked. An unlisted name and both empty
// requests tell an empty path, and in all four cases the palette's own copy ends up empty.
INSTANTIATE_TEST_SUITE_P(
    ExplorerPalette, NoCurrentProject,
    ::testing::Values(NoneCase{"UnlistedName", false, L"Нет [/nowhere.prj]", L""},
                      NoneCase{"EmptyName", false, L"", L""}, NoneCase{"EmptyPath", true, L"", L""},
                      NoneCase{"UnknownPath", true, L"/nowhere.prj", L"/nowhere.prj"}),
    [](const auto& info) { return std::string(info.param.name); });

// Expands the project and F, destroys the palette set and builds a new one on the same solution,
// so the expansion can return only through what was stored outside the set.
TEST_F(ExplorerPaletteTest, ExpandedItemsComeBackWhenTheNotebookIsMadeAgain) {
    const CString path = MakeProject("a/A.prj", {L"F", L"F/G", L"H"}, {});
    {
        CExplorerPalette* palette = AddPalette();
        CExplorerTree& tree = TreeOf(*palette);
        const HTREEITEM project = tree.FindProjectItem(TreeText(path));
        tree.Expand(project, TVE_EXPAND);
        tree.Expand(Child(tree, project, "F"), TVE_EXPAND);
        // Destroys the set while the solution file stays. The palette and tree of this block must
        // not be used after this, and the block closes here so that their names go too.
        m_set.reset();
    }
    m_set = std::make_unique<CProjPaletteSet>(m_handler, 0);
    CExplorerTree& tree = TreeOf(*AddPalette());
    const HTREEITEM project = tree.FindProjectItem(TreeText(path));
    EXPECT_TRUE(Expanded(tree, project));
    EXPECT_TRUE(Expanded(tree, Child(tree, project, "F")));
    // H was never expanded, which shows that the stored state is applied item by item and not to
    // the whole project.
    EXPECT_FALSE(Expanded(tree, Child(tree, project, "H")));
}

TEST_F(ExplorerPaletteTest, ARebuildKeepsTheProjectsAnotherCopyAddedToTheSolution) {
    const CString path = MakeProject("a/A.prj", {L"F"}, {});
    CExplorerPalette* palette = AddPalette();
    CExplorerTree& tree = TreeOf(*palette);
    // Attached after the palette has loaded the solution, so the palette's own copy does not know
    // this project while the file on disk does.
    const CString other = MakeProject("b/B.prj", {}, {});
    // The exact bytes are kept, so even a rewrite with the same meaning but another layout would
    // fail the comparison.
    const std::string written = kest::testing::ReadBytes(Disk("Проекты.xml"));
    // Nothing changed: the file is left as the other copy wrote it.
    palette->FillTree();
    EXPECT_EQ(kest::testing::ReadBytes(Disk("Проекты.xml")), written);
    // A change is written into the file as it is now.
    tree.Expand(tree.FindProjectItem(TreeText(path)), TVE_EXPAND);
    palette->FillTree();
    // A fresh holder reads the file from disk, so the checks see what was written and not what the
    // palette has in memory.
    CSolutionHolder solution(m_solutionPath);
    ASSERT_TRUE(solution.Load());
    CString found;
    EXPECT_TRUE(solution.GetProjectPath(found, TreeText(other)));
    // The empty list is the path of filters below the project, so it asks about the project item
    // itself.
    EXPECT_TRUE(solution.ReadTreeExpansion().IsExpanded(TreeText(path), {}));
}

// Goes from filters to disk folders and back. The project item exists in both views and keeps its
// state; F exists only among the filters and comes back collapsed.
TEST_F(ExplorerPaletteTest, ThePhysicalViewKeepsTheProjectsExpansionButNotTheFilters) {
    const CString path = MakeProject("a/A.prj", {L"F", L"F/G"}, {});
    ProjectSettings settings;
    CExplorerPalette* palette = AddPalette(settings);
    CExplorerTree& tree = TreeOf(*palette);
    HTREEITEM project = tree.FindProjectItem(TreeText(path));
    tree.Expand(project, TVE_EXPAND);
    tree.Expand(Child(tree, project, "F"), TVE_EXPAND);
    // Rebuilds while the filters are still shown, so both expansions have been through a rebuild
    // before the view changes.
    palette->FillTree();
    settings.physicalView = true;
    palette->SetSettings(settings);
    // SetSettings alone is not relied on to redraw the tree; each change of view in this test is
    // followed by FillTree.
    palette->FillTree();
    // On disk there are no filters: only the project's own expansion is kept.
    tree.Expand(tree.FindProjectItem(TreeText(path)), TVE_EXPAND);
    settings.physicalView = false;
    palette->SetSettings(settings);
    // Two rebuilds: the first returns to the filters, the second checks that the result also holds
    // when the tree is rebuilt from that view.
    palette->FillTree();
    palette->FillTree();
    // Looked up again because the handle taken before the rebuilds may no longer name an item.
    project = tree.FindProjectItem(TreeText(path));
    EXPECT_TRUE(Expanded(tree, project));
    EXPECT_FALSE(Expanded(tree, Child(tree, project, "F")));
}

// The expected place and kind of one button; left is in client coordinates of the palette.
struct ButtonCase {
    UINT id;
    int left;
    bool toggle;
};

TEST_F(ExplorerPaletteTest, TheBarHoldsNineBitmapButtonsInARow) {
    CExplorerPalette* palette = AddPalette();
    // Each left edge is 27 pixels after the one before, a 26 pixel button and a 1 pixel gap: the
    // ninth starts at 2 + 8 * 27 = 218.
    const ButtonCase buttons[] = {{IDC_NOTEBOOK_NEW, 2, false},
                                  {IDC_NOTEBOOK_OPEN, 29, false},
                                  {IDC_NOTEBOOK_UPDATE, 56, false},
                                  {IDC_NOTEBOOK_DELETE, 83, false},
                                  {IDC_NOTEBOOK_VIEW, 110, true},
                                  {IDC_NOTEBOOK_EXPLORER, 137, false},
                                  {IDC_NOTEBOOK_DRAWING_LIST, 164, false},
                                  {IDC_NOTEBOOK_STAMP_PROPERTIES, 191, false},
                                  {IDC_NOTEBOOK_STAMP, 218, false}};
    for (const ButtonCase& each : buttons) {
        SCOPED_TRACE(each.id);
        auto* button = dynamic_cast<CAdUiBitmapButton*>(palette->GetDlgItem(each.id));
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetBitmap(), nullptr);
        // Compared in both directions: the view button must be of the push-like class and the
        // other eight must not.
        EXPECT_EQ(dynamic_cast<CUtlBmpPushlikeButton*>(button) != nullptr, each.toggle);
        CRect rect;
        button->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates, so they are converted before being compared with
        // positions inside the palette.
        palette->ScreenToClient(&rect);
        EXPECT_EQ(rect, CRect(each.left, 2, each.left + 26, 28));
    }
    CRect splitter;
    palette->GetDlgItem(IDC_NOTEBOOK_SPLITTER)->GetWindowRect(&splitter);
    palette->ScreenToClient(&splitter);
    // The buttons end at 28, which leaves 4 pixels between the bar and the splitter.
    EXPECT_EQ(splitter.top, 32);
}

TEST_F(ExplorerPaletteTest, HelpOpensTheHelpFileWhenOneIsSet) {
    CExplorerPalette* palette = AddPalette();
    // The list of requests is not part of the fixture and could hold entries from before, so it is
    // emptied before counting.
    platform::ed::clearHelpRequests();
    palette->SendMessage(WM_HELP, 0, 0);
    // With no help path set, WM_HELP is swallowed without a request; the same message after
    // SetHelpPath makes exactly one.
    EXPECT_TRUE(platform::ed::helpRequests().empty());
    palette->SetHelpPath(L"/help/notebook.chm");
    palette->SendMessage(WM_HELP, 0, 0);
    ASSERT_EQ(platform::ed::helpRequests().size(), 1u);
    EXPECT_EQ(platform::ed::helpRequests()[0].file, L"/help/notebook.chm");
}

}  // namespace
}  // namespace kest::project::testing
