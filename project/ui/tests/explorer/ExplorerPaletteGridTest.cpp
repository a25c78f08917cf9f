// The grid below the notebook's tree: what it shows of the selected item, and the names and
// descriptions typed into it or into a label of the tree.

#include <filesystem>

#include "platform/base/files/UserNames.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "project/ui/explorer/ExplorerMessages.h"
#include "project/ui/properties/ItemPropGrid.h"
#include "project/ui/tests/explorer/ExplorerPaletteFixture.h"

namespace kest::project::testing {
namespace {

class ExplorerPaletteGrid : public ExplorerPaletteTest {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        // The project is listed before the palette exists, so the tree has it without a FillTree
        // call.
        m_path = MakeProject("a/A.prj", {L"F"}, {{{L"F"}, L"x.dwg", "a/x.dwg"}});
        m_palette = AddPalette();
    }
    // The Interaction object is shared by the whole process, so its messages must not reach the
    // next test.
    void TearDown() override { platform::Interaction::instance().Reset(); }

    CItemPropGrid& Grid() {
        auto* grid = dynamic_cast<CItemPropGrid*>(
            m_palette->GetDlgItem(IDC_NOTEBOOK_SPLITTER)->GetDlgItem(IDC_NOTEBOOK_GRID));
        if (grid == nullptr) throw std::runtime_error("the notebook has no grid");
        return *grid;
    }

    // Looks the item up afresh by the text of m_path, so an item renamed to another path is no
    // longer found here.
    HTREEITEM ProjectItem() {
        CExplorerTree& tree = TreeOf(*m_palette);
        return tree.FindProjectItem(TreeText(m_path));
    }

    void Select(HTREEITEM item) { ASSERT_TRUE(TreeOf(*m_palette).SelectItem(item)); }

    // Reads the first group only. The bracketed texts take the place of a missing group, row or
    // string, so a failed comparison names what was lacking.
    std::wstring Row(int index) {
        CItemPropGrid& grid = Grid();
        if (grid.GetPropertyCount() == 0) return L"<no group>";
        const CMFCPropertyGridProperty* group = grid.GetProperty(0);
        if (index >= group->GetSubItemsCount()) return L"<no row>";
        const COleVariant& value = group->GetSubItem(index)->GetValue();
        return value.vt == VT_BSTR ? std::wstring(value.bstrVal) : L"<not text>";
    }

    // SetValue changes the property without the notice a user's edit would send, so the palette's
    // handler is called by hand.
    void Type(int index, const wchar_t* text) {
        Grid().GetProperty(0)->GetSubItem(index)->SetValue(COleVariant(text));
        m_palette->OnGridChanged();
    }

    static size_t MessagesShown() {
        return platform::Interaction::instance().ShownMessages().size();
    }

    CString m_path;
    CExplorerPalette* m_palette = nullptr;
};

TEST_F(ExplorerPaletteGrid, ShowsTheSelectedItemsProperties) {
    CExplorerTree& tree = TreeOf(*m_palette);
    Select(tree.RootItem());
    wchar_t computer[256] = {};
    DWORD size = 256;
    ASSERT_TRUE(GetComputerNameW(computer, &size));
    EXPECT_EQ(Row(0), computer);
    EXPECT_EQ(Row(2), L"1");
    Select(ProjectItem());
    EXPECT_EQ(Row(0), L"A");
    EXPECT_EQ(Row(1), m_path.str());
    const HTREEITEM filter = Child(tree, ProjectItem(), "F");
    Select(filter);
    EXPECT_EQ(Row(0), L"F");
    // A filter has no folder of its own, so the project's folder is expected, with its closing
    // slash.
    EXPECT_EQ(Row(1), Wide("a/").str());
    Select(Child(tree, filter, "x.dwg"));
    EXPECT_EQ(Row(0), L"x.dwg");
    EXPECT_EQ(Row(1), Wide("a/x.dwg").str());
}

TEST_F(ExplorerPaletteGrid, InThePhysicalViewAFileShowsItsDiskProperties) {
    ProjectSettings settings;
    settings.physicalView = true;
    m_palette->SetSettings(settings);
    // The tree is filled again under the new setting; x.dwg is then a direct child of the project
    // and no longer under F.
    m_palette->FillTree();
    CExplorerTree& tree = TreeOf(*m_palette);
    Select(Child(tree, ProjectItem(), "x.dwg"));
    EXPECT_EQ(Grid().GetProperty(0)->GetSubItemsCount(), 7);
    EXPECT_EQ(Row(1), Wide("a/x.dwg").str());
}

TEST_F(ExplorerPaletteGrid, RenamingTheCurrentProjectMovesItsFileAndTellsTheHost) {
    // Made current first, as the test is about what the host hears when the current project's path
    // changes.
    m_palette->SetCurrProjectByPath(m_path);
    Select(ProjectItem());
    Type(0, L"B");
    const CString renamed = Wide("a/B.prj");
    EXPECT_TRUE(std::filesystem::exists(Disk("a/B.prj")));
    EXPECT_FALSE(std::filesystem::exists(Disk("a/A.prj")));
    EXPECT_EQ(m_events.currentChanges.back(), renamed);
    EXPECT_EQ(m_palette->GetCurrProj().GetProjPath(), renamed);
    CExplorerTree& tree = TreeOf(*m_palette);
    EXPECT_NE(tree.FindProjectItem(TreeText(renamed)), nullptr);
    // A second holder reads the solution file, so the new entry is known to be on disk.
    CSolutionHolder solution(m_solutionPath);
    ASSERT_TRUE(solution.Load());
    CString listed;
    EXPECT_TRUE(solution.GetProjectPath(listed, TreeText(renamed)));
    EXPECT_EQ(listed, renamed);
    EXPECT_EQ(MessagesShown(), 0u);
}

TEST_F(ExplorerPaletteGrid, ARenameTheSolutionRefusesPutsTheProjectFileBack) {
    // A stale entry holds the name the renamed project would get.
    CSolutionHolder solution(m_solutionPath);
    ASSERT_TRUE(solution.Load());
    // The key is the text "B [path]" for a/B.prj, the one the rename needs, while the path listed
    // with it points elsewhere.
    ASSERT_TRUE(solution.AddProject(Wide("old/B.prj"), TreeText(Wide("a/B.prj"))));
    // The palette is built again so that it starts from the changed solution; the old m_palette is
    // not to be used between these two lines.
    m_set = std::make_unique<CProjPaletteSet>(m_handler, 0);
    m_palette = AddPalette();
    Select(ProjectItem());
    Type(0, L"B");
    EXPECT_TRUE(std::filesystem::exists(Disk("a/A.prj")));
    EXPECT_FALSE(std::filesystem::exists(Disk("a/B.prj")));
    EXPECT_EQ(MessagesShown(), 1u);
    EXPECT_NE(ProjectItem(), nullptr);
    // The project still loads from where the solution lists it.
    m_palette->FillTree();
    // Item data packs flags with the kind of item; a clear bit here means the project was found
    // again.
    EXPECT_EQ(TreeOf(*m_palette).GetItemData(ProjectItem()) & LostProjectFlag, 0u);
}

TEST_F(ExplorerPaletteGrid, AProjectsDescriptionIsSavedInItsFile) {
    Select(ProjectItem());
    Type(2, L"Тепловая сеть");
    CProjectHolder reread;
    ASSERT_TRUE(reread.Load(m_path));
    EXPECT_EQ(reread.GetProjDescr(), L"Тепловая сеть");
}

struct LabelCase {
    const char* name;
    const wchar_t* typed;
    // Expected both in the tree and in the project file read again, so the two must agree.
    const wchar_t* shown;
    size_t messages;
};

class FilterLabel : public ExplorerPaletteGrid, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(FilterLabel, RenamesTheFilterOnlyWhenTheModelTakesTheName) {
    CExplorerTree& tree = TreeOf(*m_palette);
    const HTREEITEM filter = Child(tree, ProjectItem(), "F");
    Select(filter);
    // The new label travels as a pointer in LPARAM. It has to last just for the call, since
    // SendMessage waits for the handler.
    m_palette->SendMessage(kExplorerLabelEditedMessage, 0,
                           reinterpret_cast<LPARAM>(GetParam().typed));
    EXPECT_EQ(tree.GetItemText(filter), GetParam().shown);
    EXPECT_EQ(MessagesShown(), GetParam().messages);
    CProjectHolder reread;
    ASSERT_TRUE(reread.Load(m_path));
    std::vector<CString> filters;
    ASSERT_TRUE(reread.GetFilters({}, filters));
    // Exactly one filter: a rename that added the new name beside the old would fail here.
    EXPECT_EQ(filters, std::vector<CString>{GetParam().shown});
}

// A free name is taken; three blanks are refused without a message and F stays. The lambda turns
// the name field into the test's suffix, so names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(ExplorerPalette, FilterLabel,
                         ::testing::Values(LabelCase{"AFreeName", L"Котельная", L"Котельная", 0},
                                           LabelCase{"OnlyBlanks", L"   ", L"F", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExplorerPaletteGrid, AFileLabelRenamesTheFileOnDisk) {
    CExplorerTree& tree = TreeOf(*m_palette);
    const HTREEITEM file = Child(tree, Child(tree, ProjectItem(), "F"), "x.dwg");
    Select(file);
    m_palette->SendMessage(kExplorerLabelEditedMessage, 0, reinterpret_cast<LPARAM>(L"y.dwg"));
    // The handle taken before the rename still works, so the item was changed in place.
    EXPECT_EQ(tree.GetItemText(file), L"y.dwg");
    EXPECT_TRUE(std::filesystem::exists(Disk("a/y.dwg")));
    EXPECT_FALSE(std::filesystem::exists(Disk("a/x.dwg")));
}

}  // namespace
}  // namespace kest::project::testing
