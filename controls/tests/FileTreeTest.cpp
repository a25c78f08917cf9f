/*
 * Tests a folder tree with check boxes against a small desktop written to disk for each test. The
 * fixture makes the files, points the desktop at them and opens a host dialog; the first call to
 * Tree() creates the tree, so a test can set the clock or environment beforehand. Tests find items
 * by name, click their boxes and read back state numbers, paths and notices. A folder must be
 * listed with Expand before its children are looked up. For whole listings, a Python walk of the
 * same folder supplies the expected names.
 */
#include <fstream>
#include <sstream>

#include "controls/FileTreeCtrl.h"
#include "controls/tests/HostWindow.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace kest::controls {
namespace {

constexpr UINT kTreeDialog = IDD_TREE_HOST;
constexpr UINT kTree = 3401;

// A dialog that counts the tree's notices.
class TreeHost : public CDialog {
public:
    int notices = 0;

protected:
    afx_msg void OnTreeNotice(NMHDR*, LRESULT*) { ++notices; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeHost, CDialog)
ON_NOTIFY(kFileTreeStateChanged, kTree, OnTreeNotice)
END_MESSAGE_MAP()

// Reads protected state the way a derived tree would.
class TestTree : public CFileTreeCtrl {
public:
    // On a folder the values read as two halves: 2 or 3 for some or all of its own drawings, plus
    // 4 or 12 for some or all of its subfolders, so 15 is 3 + 12. Apart from these, 0 is nothing
    // selected, 8 a folder without drawings, 5 a checked drawing and 9 the root.
    int State(HTREEITEM item) { return GetItemState(item, nullptr); }
    const CString& Error() const { return m_strError; }
    HTREEITEM Root() const { return m_hRoot; }
    BOOL Set(HTREEITEM item, int state, int mode) { return SetItemState(item, state, mode); }
};

// What an independent walk of the folder expects: the desktop's items in tree order (folders
// first, then drawings, each without regard to case), the folders shown empty from the
// start, and every drawing below the desktop sorted without regard to case.
constexpr const char* kOracle = R"(
import os, sys
root = sys.argv[1]
def shown(path, name):
    return not name.startswith('.')
def has_drawing(folder):
    return any(not os.path.isdir(os.path.join(folder, n)) and n[-4:].upper() == '.DWG' for n in os.listdir(folder))
def has_subfolder(folder):
    return any(os.path.isdir(os.path.join(folder, n)) and shown(folder, n) for n in os.listdir(folder))
names = [n for n in os.listdir(root) if shown(root, n)]
folders = sorted([n for n in names if os.path.isdir(os.path.join(root, n))], key=lambda n: os.path.join(root, n).casefold())
files = sorted([n for n in names if not os.path.isdir(os.path.join(root, n)) and n[-4:].upper() == '.DWG'], key=lambda n: os.path.join(root, n).casefold())
print('items', *(folders + files), sep='|')
print('empty', *[n for n in folders if not has_subfolder(os.path.join(root, n)) and not has_drawing(os.path.join(root, n))], sep='|')
drawings = []
for folder, subfolders, entries in os.walk(root):
    subfolders[:] = [s for s in subfolders if shown(folder, s)]
    drawings += [os.path.join(folder, e) for e in entries if e[-4:].upper() == '.DWG' and shown(folder, e)]
print('drawings', *sorted(drawings, key=str.casefold), sep='|')
)";

// Turns each output line into a map entry: the first field is the key, the rest its values in
// printed order. The fixture's files give items|Bare|Drawings|Net|Nothing|alpha.DWG|Zeta.dwg, so
// no file name may contain the separator.
std::map<std::string, std::vector<std::wstring>> RunOracle(const std::filesystem::path& root) {
    const auto result =
        kest::testing::RunProgram({"/usr/bin/python3", "-c", kOracle, root.string()});
    std::map<std::string, std::vector<std::wstring>> lines;
    std::istringstream output(result.output);
    for (std::string line; std::getline(output, line);) {
        std::istringstream fields(line);
        std::string key;
        std::getline(fields, key, '|');
        // Creates the entry even when no values follow, so at() still finds a key whose list is
        // empty.
        auto& values = lines[key];
        for (std::string value; std::getline(fields, value, '|');)
            values.push_back(platform::Utf8ToWide(value));
    }
    return lines;
}

class FileTreeTest : public ::testing::Test {
protected:
    // The files cover mixed-case names, files that are no drawings, nested folders and a dot
    // folder whose drawing must not show up. The desktop is set before any tree exists, since a
    // tree lists it when created.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        Make("Drawings/plan.dwg");
        Make("Drawings/Profile.DWG");
        Make("Drawings/notes.txt");
        Make("Net/main.dwg");
        Make("Net/Part/a1.dwg");
        Make("Net/Part/B2.dwg");
        Make("Bare/readme.txt");
        Make("Bare/Inner/.keep");
        Make("Nothing/list.txt");
        Make(".hidden/secret.dwg");
        Make("alpha.DWG");
        Make("Zeta.dwg");
        Make("memo.txt");
        platform::ui::SetDesktopFolder(platform::Utf8ToWide(m_desk.Path().string()));
        ASSERT_TRUE(m_host.Create(kTreeDialog));
    }
    void TearDown() override {
        m_tree.reset();
        m_host.DestroyWindow();
        // Undoes the tick count set by the slow-folder test, which would otherwise carry over into
        // later tests.
        platform::ui::FollowClock();
        platform::ui::SetDesktopFolder(L"");
    }
    void Make(const std::string& relative) {
        const std::filesystem::path path = m_desk / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    // Creates the tree on first use. The check is EXPECT because ASSERT returns no value and can't
    // be used in a function that returns a reference.
    TestTree& Tree() {
        if (!m_tree) {
            m_tree = std::make_unique<TestTree>();
            EXPECT_TRUE(m_tree->Create(WS_VISIBLE | WS_TABSTOP | TVS_CHECKBOXES | TVS_HASBUTTONS,
                                       CRect(0, 0, 380, 580), &m_host, kTree));
        }
        return *m_tree;
    }
    // Looks at direct children only and matches case exactly. A miss records a failure and returns
    // null, but the test carries on.
    HTREEITEM Child(HTREEITEM parent, const wchar_t* name) {
        for (HTREEITEM item = Tree().GetChildItem(parent); item != nullptr;
             item = Tree().GetNextSiblingItem(item))
            if (Tree().GetItemText(item) == name) return item;
        ADD_FAILURE() << "no item " << platform::WideToUtf8(name);
        return nullptr;
    }
    std::vector<std::wstring> Children(HTREEITEM parent) {
        std::vector<std::wstring> names;
        for (HTREEITEM item = Tree().GetChildItem(parent); item != nullptr;
             item = Tree().GetNextSiblingItem(item))
            names.push_back(Tree().GetItemText(item).str());
        return names;
    }
    // A click on the item's check box, as a user makes it.
    void ClickBox(HTREEITEM item, unsigned modifiers = platform::ui::NoModifier) {
        // The rectangle covers only the label text; the box stands to its left, hence the step
        // back of 24 pixels.
        CRect label;
        ASSERT_TRUE(Tree().GetItemRect(item, &label, TRUE));
        platform::ui::Click(Tree().m_hWnd, POINT{label.left - 24, label.top + 8}, modifiers);
    }
    // The tree allocates the array and the caller owns it, so the names are copied out before
    // delete[]. A null list with a count of zero gives an empty vector.
    std::vector<std::wstring> Files() {
        CString* list = nullptr;
        const auto count = Tree().GetSelectedFiles(list);
        std::vector<std::wstring> files(list, list + count);
        delete[] list;
        return files;
    }
    std::vector<std::wstring> Folders() {
        CString* list = nullptr;
        const auto count = Tree().GetSelectedFolders(list);
        std::vector<std::wstring> folders(list, list + count);
        delete[] list;
        return folders;
    }
    std::wstring Path(const std::string& relative) const { return m_desk.Wide(relative); }

    kest::testing::TempFolder m_desk;
    TreeHost m_host;
    std::unique_ptr<TestTree> m_tree;
};

TEST_F(FileTreeTest, TheDesktopListsFoldersThenDrawingsAsAnIndependentWalkDoes) {
    const auto expected = RunOracle(m_desk.Path());
    ASSERT_FALSE(expected.at("items").empty());
    HTREEITEM root = Tree().Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Tree().GetItemText(root), L"Desktop");
    EXPECT_EQ(Tree().State(root), 9);
    EXPECT_EQ(Children(root), expected.at("items"));
    for (const std::wstring& name : expected.at("items")) {
        // Only Nothing is expected to be 8. Bare holds no drawing either, but its subfolder Inner
        // keeps it from counting as empty before it is listed.
        const bool empty = std::find(expected.at("empty").begin(), expected.at("empty").end(),
                                     name) != expected.at("empty").end();
        EXPECT_EQ(Tree().State(Child(root, name.c_str())) == 8, empty)
            << platform::WideToUtf8(name);
    }
}

TEST_F(FileTreeTest, OneClickSelectsAFolderOfDrawingsAndASecondClearsIt) {
    HTREEITEM folder = Child(Tree().Root(), L"Drawings");
    Tree().Expand(folder, TVE_EXPAND);
    // Once case is ignored, plan comes before Profile because l sorts before r; a plain character
    // comparison would put the capital P first.
    EXPECT_EQ(Children(folder), (std::vector<std::wstring>{L"plan.dwg", L"Profile.DWG"}));
    ClickBox(folder);
    EXPECT_EQ(Tree().State(folder), 3);
    EXPECT_EQ(Tree().State(Child(folder, L"plan.dwg")), 5);
    EXPECT_EQ(Tree().State(Child(folder, L"Profile.DWG")), 5);
    EXPECT_EQ(Files(),
              (std::vector<std::wstring>{Path("Drawings/plan.dwg"), Path("Drawings/Profile.DWG")}));
    EXPECT_EQ(m_host.notices, 1);
    // Drawings has no subfolders to add, so the second click clears it; Net, which has one, passes
    // through more stops.
    ClickBox(folder);
    EXPECT_EQ(Tree().State(folder), 0);
    EXPECT_TRUE(Files().empty());
}

TEST_F(FileTreeTest, PartialSelectionsReachTheParent) {
    HTREEITEM net = Child(Tree().Root(), L"Net");
    Tree().Expand(net, TVE_EXPAND);
    HTREEITEM part = Child(net, L"Part");
    Tree().Expand(part, TVE_EXPAND);
    ClickBox(Child(part, L"a1.dwg"));
    // One of Part's two drawings is checked, giving 2, and Net gets 4 for a partly selected
    // subfolder. Completing Part raises Net to 12, and checking main.dwg adds 3 to make 15.
    EXPECT_EQ(Tree().State(part), 2);
    EXPECT_EQ(Tree().State(net), 4);
    ClickBox(Child(part, L"B2.dwg"));
    EXPECT_EQ(Tree().State(part), 3);
    EXPECT_EQ(Tree().State(net), 12);
    ClickBox(Child(net, L"main.dwg"));
    EXPECT_EQ(Tree().State(net), 15);
    // The counts cover direct children only: a1.dwg and B2.dwg belong to Part and are not among
    // Net's files.
    EXPECT_EQ(Tree().GetInfo(net),
              L"Files: 1;   Dirs: 1;   SelFiles: 1;   SelDirs: 1;   PartDirs: 0");
    EXPECT_EQ(Tree().GetInfo(nullptr), L"No info");
    EXPECT_EQ(Tree().GetInfo(Tree().Root()), L"No info");
}

// Net is clicked without being expanded, so it has no child items to hold the selection and its
// own path stands for it. The prefix tells what is taken: f its own drawings, A everything, F only
// its subfolders. Shift-click visits the same stops in reverse.
TEST_F(FileTreeTest, AFolderNeverListedKeepsItsSelectionAsAPrefixedPath) {
    HTREEITEM net = Child(Tree().Root(), L"Net");
    ClickBox(net);
    EXPECT_EQ(Folders(), (std::vector<std::wstring>{L"f" + Path("Net")}));
    ClickBox(net);
    EXPECT_EQ(Folders(), (std::vector<std::wstring>{L"A" + Path("Net")}));
    ClickBox(net);
    EXPECT_EQ(Tree().State(net), 12);
    EXPECT_EQ(Folders(), (std::vector<std::wstring>{L"F" + Path("Net")}));
    Tree().Expand(net, TVE_EXPAND);
    // The listed folder's children carry the selection now: a subfolder never listed takes
    // everything.
    EXPECT_EQ(Folders(), (std::vector<std::wstring>{L"A" + Path("Net/Part")}));
    EXPECT_EQ(Tree().State(Child(net, L"main.dwg")), 0);
    EXPECT_EQ(Tree().State(Child(net, L"Part")), 15);
    EXPECT_EQ(Tree().State(net), 12);
}

TEST_F(FileTreeTest, ShiftClickCyclesBackwards) {
    HTREEITEM net = Child(Tree().Root(), L"Net");
    ClickBox(net, platform::ui::Shift);
    EXPECT_EQ(Tree().State(net), 12);
    ClickBox(net, platform::ui::Shift);
    EXPECT_EQ(Tree().State(net), 15);
    ClickBox(net, platform::ui::Shift);
    EXPECT_EQ(Tree().State(net), 3);
    ClickBox(net, platform::ui::Shift);
    EXPECT_EQ(Tree().State(net), 0);
}

TEST_F(FileTreeTest, FoldersWithoutDrawingsAreEmptyAndIgnoreClicks) {
    HTREEITEM nothing = Child(Tree().Root(), L"Nothing");
    EXPECT_EQ(Tree().State(nothing), 8);
    ClickBox(nothing);
    EXPECT_EQ(Tree().State(nothing), 8);
    HTREEITEM bare = Child(Tree().Root(), L"Bare");
    // Having a subfolder keeps Bare at 0 at first. Listing it shows that Inner is empty too, and
    // only then does Bare become 8.
    EXPECT_EQ(Tree().State(bare), 0);
    Tree().Expand(bare, TVE_EXPAND);
    EXPECT_EQ(Tree().State(bare), 8);
    EXPECT_EQ(Tree().State(Child(bare, L"Inner")), 8);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(Folders().empty());
}

TEST_F(FileTreeTest, SelectedFilesAreSortedWithoutRegardToCase) {
    HTREEITEM root = Tree().Root();
    for (const wchar_t* name : {L"Zeta.dwg", L"alpha.DWG"}) ClickBox(Child(root, name));
    HTREEITEM net = Child(root, L"Net");
    Tree().Expand(net, TVE_EXPAND);
    HTREEITEM part = Child(net, L"Part");
    Tree().Expand(part, TVE_EXPAND);
    // Each folder is expanded before it is clicked, so its drawings are reported as files and not
    // as one prefixed folder path. All seven visible drawings end up selected, matching the
    // oracle's full list.
    ClickBox(part);
    ClickBox(Child(net, L"main.dwg"));
    HTREEITEM drawings = Child(root, L"Drawings");
    Tree().Expand(drawings, TVE_EXPAND);
    ClickBox(drawings);
    EXPECT_EQ(Files(), RunOracle(m_desk.Path()).at("drawings"));
}

TEST_F(FileTreeTest, RightClicksDoNothingAndSpaceTogglesTheCaretItem) {
    HTREEITEM zeta = Child(Tree().Root(), L"Zeta.dwg");
    CRect label;
    Tree().GetItemRect(zeta, &label, TRUE);
    platform::ui::RightClick(Tree().m_hWnd, POINT{label.left - 24, label.top + 8});
    EXPECT_EQ(Tree().State(zeta), 0);
    Tree().SelectItem(zeta);
    Tree().SetFocus();
    platform::ui::PressKey(VK_SPACE);
    EXPECT_EQ(Tree().State(zeta), 5);
    EXPECT_EQ(Tree().GetSelectedFile(), Path("Zeta.dwg"));
    Tree().SelectItem(Child(Tree().Root(), L"Net"));
    // This call follows the caret item, not the check boxes: Zeta.dwg was checked just before, yet
    // a selected folder gives an empty result.
    EXPECT_EQ(Tree().GetSelectedFile(), L"");
}

TEST_F(FileTreeTest, ASlowFolderIsTakenToHoldDrawings) {
    // Must come before the first Tree() call, because creating the tree examines the desktop's
    // folders. With the normal clock Nothing is 8 at once; here it stays 0 and expandable until
    // Expand finds nothing in it.
    platform::ui::SetTickCount(0, 600);
    HTREEITEM nothing = Child(Tree().Root(), L"Nothing");
    EXPECT_EQ(Tree().State(nothing), 0);
    EXPECT_TRUE(Tree().ItemHasChildren(nothing));
    Tree().Expand(nothing, TVE_EXPAND);
    EXPECT_FALSE(Tree().ItemHasChildren(nothing));
}

TEST_F(FileTreeTest, HiddenFoldersAreLeftOut) {
    // Makes the documents folder resolve to Net. That is what CSIDL_PERSONAL hides below, not the
    // path passed with it, while an id of 0 hides the given path.
    const kest::testing::ScopedEnv documents("KEST_DOCUMENTS_DIR", (m_desk / "Net").string());
    Tree().AddHidFolder(0, Path("Drawings").c_str());
    Tree().AddHidFolder(CSIDL_PERSONAL, L"ignored");
    ASSERT_TRUE(Tree().DisplayTree());
    const auto items = Children(Tree().Root());
    EXPECT_EQ(std::count(items.begin(), items.end(), L"Drawings"), 0);
    EXPECT_EQ(std::count(items.begin(), items.end(), L"Net"), 0);
    EXPECT_EQ(std::count(items.begin(), items.end(), L"Bare"), 1);
    Tree().FreeHidFoldersList();
    ASSERT_TRUE(Tree().DisplayTree());
    EXPECT_EQ(Children(Tree().Root()).size(), RunOracle(m_desk.Path()).at("items").size());
}

TEST_F(FileTreeTest, RebuildingTheTreeDropsTheOldSelection) {
    ClickBox(Child(Tree().Root(), L"Zeta.dwg"));
    ClickBox(Child(Tree().Root(), L"Net"));
    // One, not two: Net was never expanded, so its selection is a folder path and appears in
    // Folders().
    ASSERT_EQ(Files().size(), 1u);
    ASSERT_TRUE(Tree().DisplayTree());
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(Folders().empty());
}

TEST_F(FileTreeTest, TheRootCannotBeCollapsed) {
    EXPECT_FALSE(Tree().Expand(Tree().Root(), TVE_COLLAPSE));
    // The qualified call reads the control's own item flags; the tree's GetItemState gives the
    // selection state instead.
    EXPECT_NE(Tree().CTreeCtrl::GetItemState(Tree().Root(), TVIS_EXPANDED), 0u);
}

TEST_F(FileTreeTest, TheDesktopOutlivesEveryTreeThatSharesIt) {
    Tree();
    {
        // This tree is closed once by DestroyWindow and once by its destructor, and the first tree
        // must still list the shared desktop afterwards.
        TestTree other;
        ASSERT_TRUE(
            other.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 100, 100), &m_host, kTree + 1));
        other.DestroyWindow();
        ASSERT_TRUE(
            other.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 100, 100), &m_host, kTree + 1));
    }
    ASSERT_TRUE(Tree().DisplayTree());
    EXPECT_EQ(Children(Tree().Root()), RunOracle(m_desk.Path()).at("items"));
}

TEST_F(FileTreeTest, RefreshRecountsAndBadItemsAreRefused) {
    HTREEITEM net = Child(Tree().Root(), L"Net");
    Tree().Expand(net, TVE_EXPAND);
    ClickBox(Child(net, L"main.dwg"));
    EXPECT_TRUE(Tree().RefreshTree());
    EXPECT_EQ(Tree().State(net), 3);
    EXPECT_EQ(Tree().GetInfo(net),
              L"Files: 1;   Dirs: 1;   SelFiles: 1;   SelDirs: 0;   PartDirs: 0");
    EXPECT_FALSE(Tree().Set(nullptr, 0, 0));
    EXPECT_EQ(Tree().Error(), L"NULL item in CFileTreeCtrl::SetItemState!");
    // 5 belongs to a drawing and 3 to a folder, so each is refused on the other kind. 11 is none
    // of the values a folder takes in these tests.
    EXPECT_FALSE(Tree().Set(net, 5, 0));
    EXPECT_FALSE(Tree().Set(Child(net, L"main.dwg"), 3, 0));
    EXPECT_FALSE(Tree().Set(net, 11, 0));
}

}  // namespace
}  // namespace kest::controls
