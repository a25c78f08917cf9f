// What the notebook's tree shows of the solution: its projects, their filters and files
// with the marks of files outside the project folder or missing, the lost projects, the
// order with and without sorting, and the folders on disk in the physical view.

#include <filesystem>

#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/ed/CommandLine.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/tests/explorer/ExplorerPaletteFixture.h"

namespace kest::project::testing {
namespace {

using Lines = std::vector<std::string>;

// An outline line is indented by depth and ends in two numbers. The first is the kind of item: 0
// root, 1 project, 2 disk folder, 3 filter, 4 file. The second is the mark: 0 none, 1 outside the
// project folder, 2 missing, 3 both, so lost-out.dwg shows 1 + 2 = 3.
TEST_F(ExplorerPaletteTest, ShowsProjectsFiltersAndFilesWithTheirMarks) {
    // The files are given out of name order, yet the outline lists gone, lost-out, out: the
    // default settings sort. Filters still come before files, as F2 does before x.dwg.
    MakeProject("a/A.prj", {L"F1", L"F1/F2"},
                {{{L"F1"}, L"x.dwg", "a/x.dwg"},
                 {{L"F1", L"F2"}, L"deep.dwg", "a/deep.dwg"},
                 {{}, L"out.dwg", "elsewhere/out.dwg"},
                 {{}, L"gone.dwg", "a/gone.dwg", false},
                 {{}, L"lost-out.dwg", "elsewhere/lost-out.dwg", false}});
    const CString lost = MakeProject("b/B.prj", {}, {{{}, L"b.dwg", "b/b.dwg"}});
    // Removed after the solution has recorded the project and before the palette loads it. B then
    // appears as missing and without b.dwg, since the list of its files went with the project
    // file.
    std::filesystem::remove(Disk("b/B.prj"));
    CExplorerPalette* palette = AddPalette();
    EXPECT_EQ(Outline(TreeOf(*palette)),
              (Lines{"Проекты 0 0", "  A 1 0", "    F1 3 0", "      F2 3 0", "        deep.dwg 4 0",
                     "      x.dwg 4 0", "    gone.dwg 4 2", "    lost-out.dwg 4 3",
                     "    out.dwg 4 1", "  B 1 2"}));
    // The lost project stays selectable.
    CExplorerTree& tree = TreeOf(*palette);
    EXPECT_TRUE(tree.SelectItem(tree.FindProjectItem(TreeText(lost))));
}

TEST_F(ExplorerPaletteTest, AMissingSolutionIsCreatedEmpty) {
    CExplorerPalette* palette = AddPalette();
    EXPECT_EQ(Outline(TreeOf(*palette)), Lines{"Проекты 0 0"});
    // A second holder loads from disk, which proves that the empty solution was really written and
    // can be read back.
    CSolutionHolder written(m_solutionPath);
    EXPECT_TRUE(written.Load());
}

TEST_F(ExplorerPaletteTest, ADamagedSolutionIsKeptBesideBeforeAnEmptyOneReplacesIt) {
    // The elements are never closed, so this is not well-formed XML and cannot be loaded.
    const std::string damaged = "<?xml version=\"1.0\"?>\n<solution><project name=\"A\">";
    kest::testing::WriteBytes(Disk("Проекты.xml"), damaged);
    platform::ed::clearCommandLine();
    CExplorerPalette* palette = AddPalette();
    EXPECT_EQ(Outline(TreeOf(*palette)), Lines{"Проекты 0 0"});
    // The copy must match byte for byte, because the original is replaced by an empty solution and
    // this is all that remains of it.
    EXPECT_EQ(kest::testing::ReadBytes(Disk("Проекты.xml.bak")), damaged);
    CSolutionHolder written(m_solutionPath);
    EXPECT_TRUE(written.Load());
    CString told;
    // The user is told both paths, first the solution and then its copy. The text is built from
    // the same format string, so a change of wording does not break the test.
    told.Format(ui::MsgSolutionKept, m_solutionPath.GetString(),
                (m_solutionPath + L".bak").GetString());
    EXPECT_NE(platform::ed::commandLineText().find(told.str()), std::wstring::npos)
        << platform::WideToUtf8(platform::ed::commandLineText());
}

TEST_F(ExplorerPaletteTest, ADamagedSolutionThatCannotBeKeptIsLeftAsItIs) {
    const std::string damaged = "<solution><project name=\"A\"/></solution>";
    kest::testing::WriteBytes(Disk("Проекты.xml"), damaged);
    // A folder that already has the backup's name stops the copy from being made. The damaged file
    // must then stay, since replacing it would lose its only copy.
    std::filesystem::create_directory(Disk("Проекты.xml.bak"));
    platform::ed::clearCommandLine();
    // The returned palette is not needed; adding it is what loads the solution.
    AddPalette();
    EXPECT_EQ(kest::testing::ReadBytes(Disk("Проекты.xml")), damaged);
    EXPECT_NE(platform::ed::commandLineText().find(L"Проекты.xml.bak"), std::wstring::npos);
}

// One setting of sortProjects and the whole outline it must give for the same two projects.
struct OrderCase {
    const char* name;
    bool sort;
    Lines outline;
};

class NotebookOrder : public ExplorerPaletteTest,
                      public ::testing::WithParamInterface<OrderCase> {};

TEST_P(NotebookOrder, FollowsTheSortSetting) {
    // The names are chosen to tell the orders apart: zeta is attached before Alpha, b comes before
    // A, and Y.dwg before x.dwg.
    MakeProject("z/zeta.prj", {L"b", L"A", L"a"},
                {{{}, L"Y.dwg", "z/Y.dwg"}, {{}, L"x.dwg", "z/x.dwg"}});
    MakeProject("m/Alpha.prj", {}, {});
    ProjectSettings settings;
    settings.sortProjects = GetParam().sort;
    EXPECT_EQ(Outline(TreeOf(*AddPalette(settings))), GetParam().outline);
}

// Sorting ignores case: by character codes Y.dwg (0x59) would come before x.dwg (0x78), but here x
// comes first. A and a stay two separate filters. Unsorted, everything keeps the order in which it
// was added, with filters still ahead of files.
INSTANTIATE_TEST_SUITE_P(
    ExplorerPalette, NotebookOrder,
    ::testing::Values(OrderCase{"Sorted",
                                true,
                                {"Проекты 0 0", "  Alpha 1 0", "  zeta 1 0", "    A 3 0",
                                 "    a 3 0", "    b 3 0", "    x.dwg 4 0", "    Y.dwg 4 0"}},
                      OrderCase{"AsStored",
                                false,
                                {"Проекты 0 0", "  zeta 1 0", "    b 3 0", "    A 3 0", "    a 3 0",
                                 "    Y.dwg 4 0", "    x.dwg 4 0", "  Alpha 1 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings of the physical view and the outline they must give for the folder made in SetUp.
struct DiskCase {
    const char* name;
    bool showHidden;
    bool showSystem;
    const wchar_t* filter;
    Lines outline;
};

class PhysicalView : public ExplorerPaletteTest, public ::testing::WithParamInterface<DiskCase> {
protected:
    void SetUp() override {
        MakeProject("p/P.prj", {}, {{{}, L"top.dwg", "p/top.dwg"}});
        for (const char* file : {"p/sub/in.dwg", "p/sub/note.txt", "p/secret/s.dwg", "p/hidden.dwg",
                                 "p/sys/deep/d.dwg"}) {
            std::filesystem::create_directories(Disk(file).parent_path());
            kest::testing::WriteBytes(Disk(file), "x");
        }
        // Only the folder is marked hidden, not s.dwg inside it, so the file's absence from the
        // plain outline shows that a skipped folder takes its contents with it. The same holds for
        // sys and what lies below it.
        ASSERT_TRUE(SetFileAttributesW(Wide("p/secret").GetString(), FILE_ATTRIBUTE_HIDDEN));
        ASSERT_TRUE(SetFileAttributesW(Wide("p/hidden.dwg").GetString(), FILE_ATTRIBUTE_HIDDEN));
        ASSERT_TRUE(SetFileAttributesW(Wide("p/sys").GetString(), FILE_ATTRIBUTE_SYSTEM));
        // A link back to the project folder would be followed without end.
        std::filesystem::create_directory_symlink(Disk("p"), Disk("p/sub/loop"));
    }
};

// Lists what is on disk and not what the project holds: only top.dwg was added to the project, yet
// the other files show up as well.
TEST_P(PhysicalView, ListsTheProjectFolderAsTheSettingsAsk) {
    ProjectSettings settings;
    settings.physicalView = true;
    settings.showHidden = GetParam().showHidden;
    settings.showSystem = GetParam().showSystem;
    settings.fileFilter = GetParam().filter;
    EXPECT_EQ(Outline(TreeOf(*AddPalette(settings))), GetParam().outline);
}

// The name filter applies to files alone: with *.dwg, P.prj and note.txt go while the folders
// remain. Folders and files are sorted together here, so sub stands between hidden.dwg and
// top.dwg. The link named loop is in none of the outlines.
INSTANTIATE_TEST_SUITE_P(
    ExplorerPalette, PhysicalView,
    ::testing::Values(
        DiskCase{"PlainFiles",
                 false,
                 false,
                 L"*.*",
                 {"Проекты 0 0", "  P 1 0", "    P.prj 4 0", "    sub 2 0", "      in.dwg 4 0",
                  "      note.txt 4 0", "    top.dwg 4 0"}},
        DiskCase{"HiddenToo",
                 true,
                 false,
                 L"*.dwg",
                 {"Проекты 0 0", "  P 1 0", "    hidden.dwg 4 0", "    secret 2 0",
                  "      s.dwg 4 0", "    sub 2 0", "      in.dwg 4 0", "    top.dwg 4 0"}},
        DiskCase{"SystemToo",
                 false,
                 true,
                 L"*.dwg",
                 {"Проекты 0 0", "  P 1 0", "    sub 2 0", "      in.dwg 4 0", "    sys 2 0",
                  "      deep 2 0", "        d.dwg 4 0", "    top.dwg 4 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list of projects is taken from the solution once, at the first load; FillTree does not read
// it again, so B stays out of this tree although the solution file has it.
TEST_F(ExplorerPaletteTest, AProjectAttachedAfterTheFirstLoadIsNotPickedUpByARebuild) {
    MakeProject("a/A.prj", {}, {});
    CExplorerPalette* palette = AddPalette();
    MakeProject("b/B.prj", {}, {});
    palette->FillTree();
    EXPECT_EQ(Outline(TreeOf(*palette)), (Lines{"Проекты 0 0", "  A 1 0"}));
}

TEST_F(ExplorerPaletteTest, ARebuildReadsTheProjectFilesAgainAndKeepsTheSelection) {
    const CString path = MakeProject("a/A.prj", {L"F"}, {{{L"F"}, L"x.dwg", "a/x.dwg"}});
    CExplorerPalette* palette = AddPalette();
    CExplorerTree& tree = TreeOf(*palette);
    const HTREEITEM filter = Child(tree, tree.FindProjectItem(TreeText(path)), "F");
    ASSERT_TRUE(tree.SelectItem(Child(tree, filter, "x.dwg")));
    // A second holder changes the project file behind the palette's back, so y.dwg can reach the
    // tree only if FillTree reads that file again.
    CProjectHolder other;
    ASSERT_TRUE(other.Load(path));
    // The drawing has to exist on disk, or its line in the outline would carry the mark of a
    // missing file.
    kest::testing::WriteBytes(Disk("a/y.dwg"), "drawing");
    ASSERT_TRUE(other.AddFile({L"F"}, ProjFile(L"y.dwg", Wide("a/y.dwg"), L"")));
    palette->FillTree();
    EXPECT_EQ(Outline(tree),
              (Lines{"Проекты 0 0", "  A 1 0", "    F 3 0", "      x.dwg 4 0", "      y.dwg 4 0"}));
    // Checked by text and kind and not by handle, since a rebuild may give the same file another
    // item.
    EXPECT_EQ(tree.GetSelectedText(), L"x.dwg");
    EXPECT_EQ(tree.GetItemType(tree.GetSelectedItem()), ProjectItem::File);
}

// Both projects list the same drawing, and a lookup by file answers with the one attached first.
TEST_F(ExplorerPaletteTest, TwoProjectsListingOneDrawingGiveTheFirst) {
    const CString first = MakeProject("a/A.prj", {}, {{{}, L"x.dwg", "shared/x.dwg"}});
    const CString second = MakeProject("b/B.prj", {}, {{{}, L"x.dwg", "shared/x.dwg"}});
    CExplorerPalette* palette = AddPalette();
    CString name, path;
    CString asked = Wide("shared/x.dwg");
    // The file was added in its original case and is asked for in capitals, so the search by path
    // must ignore case.
    asked.MakeUpper();
    // A drawing that no project lists gives false, so callers have to test the result before using
    // the name.
    EXPECT_FALSE(palette->GetProjNameByFile(name, Wide("shared/none.dwg")));
    ASSERT_TRUE(palette->GetProjNameByFile(name, asked));
    EXPECT_EQ(name, TreeText(first));
    ASSERT_TRUE(palette->GetProjPathByFile(path, Wide("shared/x.dwg")));
    EXPECT_EQ(path, first);
    EXPECT_NE(path, second);
}

}  // namespace
}  // namespace kest::project::testing
