// The notebook's commands: new groups, excluding projects, filters and files, drops, and
// which buttons work on the selected item.

#include <filesystem>
#include <optional>

#include "platform/base/interaction/Interaction.h"
#include "platform/db/database/Database.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/PendingInput.h"
#include "platform/ui/menus/Menu.h"
#include "project/ui/explorer/ExplorerMessages.h"
#include "project/ui/tests/explorer/ExplorerPaletteFixture.h"

namespace kest::project::testing {
namespace {

// Drives the notebook palette as a user would, by selecting a tree item and sending WM_COMMAND,
// and then checks what changed in the tree, in the files on disk and in the calls the host
// received. Dialogs and message boxes take their answers from the shared Interaction object, so an
// answer has to be queued before the command that asks for it. Stored results are read back
// through a newly loaded CProjectHolder or CSolutionHolder. The later fixtures build on this one
// to cover attaching files, attaching the open drawing, context menus and button states.
class ExplorerCommands : public ExplorerPaletteTest {
protected:
    // Interaction is one object for the whole process, so answers and messages left by another
    // test would leak into this one without the Reset here and in TearDown. The project is made
    // before the palette, so its item can be found without refreshing the tree.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        m_path = MakeProject("a/A.prj", {L"F", L"G"},
                             {{{L"F"}, L"x.dwg", "a/x.dwg"}, {{L"F"}, L"n.txt", "a/n.txt"}});
        m_palette = AddPalette();
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    CExplorerTree& Tree() { return TreeOf(*m_palette); }
    // The handle is looked up on each call and not kept, because a command may rebuild the tree
    // and leave an old handle pointing at nothing. Null means the tree has no item for the
    // project, which is how the tests see that it was excluded.
    HTREEITEM ProjectItem() { return Tree().FindProjectItem(TreeText(m_path)); }
    HTREEITEM Filter(const char* name) { return Child(Tree(), ProjectItem(), name); }
    HTREEITEM FileItem(const char* name) { return Child(Tree(), Filter("F"), name); }
    // A failed ASSERT leaves only this helper: the test is marked failed but runs on with whatever
    // was selected before.
    void Select(HTREEITEM item) { ASSERT_TRUE(Tree().SelectItem(item)); }
    // SendMessage returns after the command has run, so a test can check its results at once. The
    // high word of wParam is 0, which WM_COMMAND uses both for a menu item and for a button click,
    // so IDC_ and ID_ identifiers are sent the same way.
    void Press(UINT id) { m_palette->SendMessage(WM_COMMAND, id, 0); }
    void Exclude(HTREEITEM item, int answer) {
        Select(item);
        // Queued ahead of the press because the question is asked while the command runs, inside
        // Press.
        platform::Interaction::instance().QueueMessageBoxAnswer(answer);
        Press(IDC_NOTEBOOK_DELETE);
    }

    // Loads the project from disk on each call, so a change that the palette made in memory but
    // did not save is not seen here. The load is checked with EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    CProjectHolder Stored() {
        CProjectHolder holder;
        EXPECT_TRUE(holder.Load(m_path));
        return holder;
    }
    std::vector<CString> StoredFilters(const CProjectHolder::FolderPath& folder) {
        std::vector<CString> names;
        Stored().GetFilters(folder, names);
        return names;
    }
    std::vector<CString> StoredFiles(const CProjectHolder::FolderPath& folder) {
        std::vector<CString> names;
        Stored().GetFiles(folder, names);
        return names;
    }
    // False both when the solution cannot be loaded and when it loads but lists no such project.
    bool Listed() {
        CSolutionHolder solution(m_solutionPath);
        CString found;
        return solution.Load() && solution.GetProjectPath(found, TreeText(m_path));
    }

    CString m_path;
    CExplorerPalette* m_palette = nullptr;
};

TEST_F(ExplorerCommands, NewGroupsInOnePlaceAreNumberedFromTwo) {
    for (int press = 0; press < 3; ++press) {
        // The project is selected again on each pass to keep the three groups side by side;
        // without it the second group would go inside the first.
        Select(ProjectItem());
        Press(IDC_NOTEBOOK_NEW);
    }
    // The first group takes the plain name, the second press finds it taken and adds (2), and the
    // third adds (3).
    EXPECT_EQ(StoredFilters({}), (std::vector<CString>{L"F", L"G", L"Новая группа",
                                                       L"Новая группа (2)", L"Новая группа (3)"}));
    // The new group is selected: the next one goes inside it.
    EXPECT_EQ(Tree().GetSelectedText(), L"Новая группа (3)");
    Press(IDC_NOTEBOOK_NEW);
    // Numbers are counted within one parent: inside group (3) nothing has the plain name yet, so
    // it is used again without a number.
    EXPECT_EQ(StoredFilters({L"Новая группа (3)"}), (std::vector<CString>{L"Новая группа"}));
}

TEST_F(ExplorerCommands, NewOnAFilterMakesAGroupInsideAndOnAFileNothing) {
    Select(Filter("G"));
    Press(ID_NOTEBOOK_NEW_GROUP);
    EXPECT_EQ(StoredFilters({L"G"}), (std::vector<CString>{L"Новая группа"}));
    // Comparing the whole project file byte for byte catches any change at all, not just an added
    // group.
    const std::string before = kest::testing::ReadBytes(Disk("a/A.prj"));
    Select(FileItem("x.dwg"));
    Press(IDC_NOTEBOOK_NEW);
    EXPECT_EQ(kest::testing::ReadBytes(Disk("a/A.prj")), before);
}

TEST_F(ExplorerCommands, ExcludingTheCurrentProjectTellsTheHostFirstAndForgetsIt) {
    m_palette->SetCurrProjectByPath(m_path);
    // Drops the calls caused by making the project current, so that the list below holds those of
    // the exclusion alone.
    m_events.calls.clear();
    Exclude(ProjectItem(), IDYES);
    // The order matters to the host: "current " with no path after it says that no project is
    // current, and only then is the path reported as deleted.
    EXPECT_EQ(m_events.calls, (std::vector<CString>{L"current ", L"deleted " + m_path}));
    EXPECT_FALSE(Listed());
    EXPECT_EQ(ProjectItem(), nullptr);
    EXPECT_EQ(m_palette->GetSelectedProj(), nullptr);
    EXPECT_TRUE(m_palette->GetCurrProj().GetProjPath().IsEmpty());
    // The rebuild does not bring it back.
    m_palette->FillTree();
    EXPECT_EQ(ProjectItem(), nullptr);
}

TEST_F(ExplorerCommands, NoKeepsTheProject) {
    m_palette->SetCurrProjectByPath(m_path);
    m_events.calls.clear();
    Exclude(ProjectItem(), IDNO);
    // An empty list shows that the question is asked before the host is told anything, so
    // answering No leaves nothing to take back.
    EXPECT_TRUE(m_events.calls.empty());
    EXPECT_TRUE(Listed());
    EXPECT_NE(ProjectItem(), nullptr);
    EXPECT_EQ(m_palette->GetCurrProj().GetProjPath(), m_path);
}

TEST_F(ExplorerCommands, ASolutionThatRefusesTheExclusionGetsTheCurrentProjectBack) {
    m_palette->SetCurrProjectByPath(m_path);
    m_events.calls.clear();
    // A folder put under the solution file's name cannot be read or written as a file, so the
    // exclusion fails at the solution while the project itself is intact.
    std::filesystem::remove(Disk("Проекты.xml"));
    std::filesystem::create_directory(Disk("Проекты.xml"));
    Exclude(ProjectItem(), IDYES);
    // By the time the solution refuses, the host has already heard that no project is current and
    // that this one is deleted. The third call makes the project current again, and the palette's
    // own selected and current projects must agree with it.
    EXPECT_EQ(m_events.calls,
              (std::vector<CString>{L"current ", L"deleted " + m_path, L"current " + m_path}));
    EXPECT_NE(ProjectItem(), nullptr);
    ASSERT_NE(m_palette->GetSelectedProj(), nullptr);
    EXPECT_EQ(m_palette->GetSelectedProj()->GetProjPath(), m_path);
    EXPECT_EQ(m_palette->GetCurrProj().GetProjPath(), m_path);
}

TEST_F(ExplorerCommands, ExcludingAFilterOrAFileDropsItFromTheProjectAndTheTree) {
    Exclude(Filter("G"), IDYES);
    EXPECT_EQ(StoredFilters({}), (std::vector<CString>{L"F"}));
    EXPECT_EQ(Filter("G"), nullptr);
    // Made current before the file goes, so that the check on GetCurrProj4M below looks at a
    // loaded project; with none current it would prove nothing about the exclusion.
    m_palette->SetCurrProjectByPath(m_path);
    Exclude(FileItem("x.dwg"), IDYES);
    EXPECT_EQ(StoredFiles({L"F"}), (std::vector<CString>{L"n.txt"}));
    EXPECT_EQ(FileItem("x.dwg"), nullptr);
    // The current project's copy no longer lists it either.
    EXPECT_FALSE(m_palette->GetCurrProj4M().HaveDWG(Wide("a/x.dwg")));
    // Excluding changes the project's list only; the drawing stays on disk.
    EXPECT_TRUE(std::filesystem::exists(Disk("a/x.dwg")));
}

TEST_F(ExplorerCommands, ADropMovesTheFileInTheLogicalViewOnly) {
    Select(FileItem("x.dwg"));
    DropRecord drop;
    // Both paths are lists of filter names counted from the project down, so the record asks to
    // move x.dwg from F to G.
    drop.sourcePath = {L"F"};
    drop.targetPath = {L"G"};
    drop.fileName = L"x.dwg";
    drop.projectName = TreeText(m_path);
    ProjectSettings physical;
    physical.physicalView = true;
    m_palette->SetSettings(physical);
    const std::string before = kest::testing::ReadBytes(Disk("a/A.prj"));
    // The record's address travels in LPARAM, and the local record is still alive while the
    // message is handled because SendMessage waits. The result is 0 when the file was moved and -1
    // when the drop was refused, as here in the physical view.
    EXPECT_EQ(m_palette->SendMessage(kExplorerDropMessage, 0, reinterpret_cast<LPARAM>(&drop)), -1);
    EXPECT_EQ(kest::testing::ReadBytes(Disk("a/A.prj")), before);
    m_palette->SetSettings(ProjectSettings());
    EXPECT_EQ(m_palette->SendMessage(kExplorerDropMessage, 0, reinterpret_cast<LPARAM>(&drop)), 0);
    EXPECT_EQ(StoredFiles({L"G"}), (std::vector<CString>{L"x.dwg"}));
    // A file the model does not find stays where it is.
    drop.fileName = L"none.dwg";
    EXPECT_EQ(m_palette->SendMessage(kExplorerDropMessage, 0, reinterpret_cast<LPARAM>(&drop)), -1);
    // A message without a record is refused with -1 as well.
    EXPECT_EQ(m_palette->SendMessage(kExplorerDropMessage, 0, 0), -1);
}

TEST_F(ExplorerCommands, NewOnTheRootCreatesAProjectListedAndSelected) {
    std::filesystem::create_directories(Disk("c"));
    // The answer names a file that does not exist yet in a folder that does; the command has to
    // create the project file itself.
    platform::Interaction::instance().QueuePathDialogAnswer(Wide("c/C.prj").str());
    Select(Tree().RootItem());
    Press(IDC_NOTEBOOK_NEW);
    const CString created = Wide("c/C.prj");
    EXPECT_TRUE(std::filesystem::exists(Disk("c/C.prj")));
    CSolutionHolder solution(m_solutionPath);
    CString found;
    ASSERT_TRUE(solution.Load());
    EXPECT_TRUE(solution.GetProjectPath(found, TreeText(created)));
    EXPECT_EQ(Tree().GetSelectedText(), TreeText(created));
    // A cancelled dialog makes nothing.
    platform::Interaction::instance().QueuePathDialogCancel();
    // The root is selected again because creating the project moved the selection to it.
    Select(Tree().RootItem());
    Press(ID_NOTEBOOK_NEW_PROJECT);
    // Seven lines are the root, project A with its filters F and G and the two files in F, which
    // make six, and the new project C. An eighth would mean the cancelled dialog had still added
    // something.
    EXPECT_EQ(Outline(Tree()).size(), 7u);
}

TEST_F(ExplorerCommands, AttachingAProjectListsItWithItsBranchSelected) {
    const CString other = Wide("b/B.prj");
    std::filesystem::create_directories(Disk("b"));
    {
        // The holder lives in its own block, so what the palette attaches afterwards is only what
        // was written to disk.
        CProjectHolder holder;
        ASSERT_TRUE(holder.Create(other));
        ASSERT_TRUE(holder.AddFilter({}, ProjFilter(L"K", L"", L"")));
    }
    platform::Interaction::instance().QueuePathDialogAnswer(other.str());
    Select(Tree().RootItem());
    Press(IDC_NOTEBOOK_OPEN);
    const HTREEITEM item = Tree().FindProjectItem(TreeText(other));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Tree().GetSelectedItem(), item);
    EXPECT_NE(Child(Tree(), item, "K"), nullptr);
    ASSERT_NE(m_palette->GetSelectedProj(), nullptr);
    EXPECT_EQ(m_palette->GetSelectedProj()->GetProjPath(), other);
}

TEST_F(ExplorerCommands, AProjectTheSolutionRefusesLeavesNothingPointingAtIt) {
    Select(ProjectItem());
    Select(Tree().RootItem());
    auto& interaction = platform::Interaction::instance();
    // The path answered is that of a project the solution already lists, and this is the case it
    // refuses, with a single message.
    interaction.QueuePathDialogAnswer(m_path.str());
    Press(ID_NOTEBOOK_ATTACH_PROJECT);
    EXPECT_EQ(interaction.ShownMessages().size(), 1u);
    // After the refusal either no project is selected or the listed one is; both are accepted, and
    // a selected project with any other path fails.
    const CProjectHolder* selected = m_palette->GetSelectedProj();
    if (selected != nullptr) {
        EXPECT_EQ(selected->GetProjPath(), m_path);
    }
    m_palette->FillTree();
    // Project A stands in the rebuilt tree once, so the refused attach added no second branch.
    EXPECT_EQ(Outline(Tree()),
              (std::vector<std::string>{"Проекты 0 0", "  A 1 0", "    F 3 0", "      n.txt 4 0",
                                        "      x.dwg 4 0", "    G 3 0"}));
}

TEST_F(ExplorerCommands, TheTitleBlockOfAProjectOrADrawingIsStoredOnOk) {
    auto& interaction = platform::Interaction::instance();
    // Each pair gives a field of the dialog and the text put into it, and "OK" is the button that
    // closes it. Here field 117 ends up in the project's listov, and further down field 108 ends
    // up in the drawing's code.
    interaction.QueueDialogAnswer(platform::DialogAnswer(L"OK", {{L"117", L"12"}}));
    Select(ProjectItem());
    Press(IDC_NOTEBOOK_STAMP_PROPERTIES);
    EXPECT_EQ(Stored().GetProjStamp().listov, L"12");
    interaction.QueueDialogAnswer(platform::DialogAnswer(L"OK", {{L"108", L"ТС-01"}}));
    Select(FileItem("x.dwg"));
    Press(IDC_NOTEBOOK_STAMP_PROPERTIES);
    ProjFile file(L"x.dwg", L"", L"");
    // GetFile takes the name from the file passed in and fills in the rest, so the same object can
    // be used for the second look-up after the cancelled dialog.
    ASSERT_TRUE(Stored().GetFile({L"F"}, file));
    EXPECT_EQ(file.stamp.code, L"ТС-01");
    // Texts the drawing leaves empty read as the project's.
    EXPECT_EQ(file.stamp.listov, L"12");
    // The drawing is still selected from the step before. The cancelled text "x" must not reach
    // the project, so the code read back is the earlier one.
    interaction.QueueDialogAnswer(platform::DialogAnswer(L"Cancel", {{L"108", L"x"}}));
    Press(ID_NOTEBOOK_FILE_STAMP);
    ASSERT_TRUE(Stored().GetFile({L"F"}, file));
    EXPECT_EQ(file.stamp.code, L"ТС-01");
    EXPECT_TRUE(interaction.TakeAnswerFaults().empty());
}

class AttachFiles : public ExplorerCommands {
protected:
    // Creates the files that are missing, answers the file dialog with all of them and presses the
    // command on the given item. The prompt is the answer to the question asked about files
    // outside the project folder; nullopt is for cases where no question should come.
    void Attach(HTREEITEM where, const std::vector<std::string>& files,
                std::optional<platform::DialogAnswer> prompt) {
        std::vector<std::wstring> paths;
        for (const std::string& file : files) {
            std::filesystem::create_directories(Disk(file).parent_path());
            // A new file holds its own relative path as its content, so a test can tell from the
            // bytes of a copy which source it came from. A file already there is left as it is.
            if (!std::filesystem::exists(Disk(file))) kest::testing::WriteBytes(Disk(file), file);
            paths.push_back(Wide(file).str());
        }
        auto& interaction = platform::Interaction::instance();
        interaction.QueuePathDialogAnswer(paths);
        if (prompt) interaction.QueueDialogAnswer(*prompt);
        Select(where);
        Press(ID_NOTEBOOK_ATTACH_FILE);
        EXPECT_TRUE(interaction.TakeAnswerFaults().empty());
    }
    // The file starts with an empty path and the result of GetFile is not checked, so a file the
    // project does not hold shows up as a wrong path in the caller's comparison.
    CString StoredPath(const CProjectHolder::FolderPath& folder, const CString& name) {
        ProjFile file(name, L"", L"");
        Stored().GetFile(folder, file);
        return file.path;
    }
};

TEST_F(AttachFiles, FilesInTheProjectFolderAreAttachedWithoutAQuestion) {
    Attach(Filter("G"), {"a/p.dwg", "a/q.txt"}, std::nullopt);
    EXPECT_EQ(StoredFiles({L"G"}), (std::vector<CString>{L"p.dwg", L"q.txt"}));
    // Of several files attached at once, the last one ends up selected.
    EXPECT_EQ(Tree().GetSelectedText(), L"q.txt");
    EXPECT_NE(Child(Tree(), Filter("G"), "p.dwg"), nullptr);
}

TEST_F(AttachFiles, CopiesGoIntoTheProjectFolder) {
    Attach(ProjectItem(), {"elsewhere/p.dwg", "elsewhere/q.dwg"}, platform::DialogAnswer(L"OK"));
    EXPECT_EQ(StoredPath({}, L"p.dwg"), Wide("a/p.dwg"));
    EXPECT_EQ(StoredPath({}, L"q.dwg"), Wide("a/q.dwg"));
    // The copy in the project folder holds the text "elsewhere/q.dwg", which Attach wrote into the
    // source, so the bytes were really copied and not only the path changed.
    EXPECT_EQ(kest::testing::ReadBytes(Disk("a/q.dwg")), "elsewhere/q.dwg");
}

TEST_F(AttachFiles, AFileThatCannotBeCopiedIsLeftOutAndTheSameNamedOneKept) {
    // The project does not list this file; it is only in the way on disk. The copy of p.dwg
    // therefore fails, and q.dwg from the same dialog must still be copied and attached.
    kest::testing::WriteBytes(Disk("a/p.dwg"), "kept");
    Attach(Filter("G"), {"elsewhere/p.dwg", "elsewhere/q.dwg"}, platform::DialogAnswer(L"OK"));
    EXPECT_EQ(StoredFiles({L"G"}), (std::vector<CString>{L"q.dwg"}));
    EXPECT_EQ(kest::testing::ReadBytes(Disk("a/p.dwg")), "kept");
}

TEST_F(AttachFiles, FilesAttachedWhereTheyLieAreMarkedOutside) {
    // Field 121 set to 1 attaches the file where it lies; an OK without it, as in the tests above,
    // copies the file into the project folder.
    Attach(Filter("G"), {"elsewhere/p.dwg"}, platform::DialogAnswer(L"OK", {{L"121", L"1"}}));
    EXPECT_EQ(StoredPath({L"G"}, L"p.dwg"), Wide("elsewhere/p.dwg"));
    const HTREEITEM item = Child(Tree(), Filter("G"), "p.dwg");
    ASSERT_NE(item, nullptr);
    // Only the flag's own bits are compared, whatever else the item data holds.
    EXPECT_EQ(Tree().GetItemData(item) & OutsideFolderFlag, OutsideFolderFlag);
}

TEST_F(AttachFiles, CancelOrANameTheFolderHoldsAttachesNothing) {
    const std::string before = kest::testing::ReadBytes(Disk("a/A.prj"));
    Attach(Filter("G"), {"elsewhere/p.dwg"}, platform::DialogAnswer(L"Cancel"));
    // F already holds an x.dwg, stored as a/x.dwg. Nothing would be copied here, so the refusal
    // comes from the name inside the filter and not from a file in the way on disk.
    Attach(Filter("F"), {"elsewhere/x.dwg"}, platform::DialogAnswer(L"OK", {{L"121", L"1"}}));
    EXPECT_EQ(kest::testing::ReadBytes(Disk("a/A.prj")), before);
    EXPECT_EQ(StoredPath({L"F"}, L"x.dwg"), Wide("a/x.dwg"));
}

class AttachCurrentFile : public ExplorerCommands {
protected:
    void SetUp() override {
        ExplorerCommands::SetUp();
        std::filesystem::create_directories(Disk("elsewhere"));
        // The drawing is saved first, so the document opened below has a real file behind its
        // name. The document then takes over the database.
        auto database = std::make_unique<AcDbDatabase>();
        ASSERT_EQ(database->saveAs(Wide("elsewhere/d.dxf")), Acad::eOk);
        acDocManager->addDocument(std::move(database), Wide("elsewhere/d.dxf").str());
    }
    void TearDown() override {
        // The document manager is shared by the whole process, so a drawing left open would still
        // be there for the next test.
        acDocManager->closeAll();
        ExplorerCommands::TearDown();
    }
    void AttachCurrent(HTREEITEM where, std::optional<platform::DialogAnswer> prompt) {
        auto& interaction = platform::Interaction::instance();
        if (prompt) interaction.QueueDialogAnswer(*prompt);
        Select(where);
        Press(ID_NOTEBOOK_ATTACH_CURRENT_FILE);
        EXPECT_TRUE(interaction.TakeAnswerFaults().empty());
    }
    // Gives an empty text when nothing was shown, so a missing message fails the comparison
    // instead of reading the back of an empty list.
    std::wstring LastMessage() {
        const auto& shown = platform::Interaction::instance().ShownMessages();
        return shown.empty() ? std::wstring() : shown.back().text;
    }
};

TEST_F(AttachCurrentFile, ACopySavedIntoTheProjectFolderIsAttachedAndMadeCurrent) {
    AttachCurrent(Filter("G"), platform::DialogAnswer(L"OK"));
    EXPECT_TRUE(std::filesystem::exists(Disk("a/d.dxf")));
    EXPECT_EQ(StoredFiles({L"G"}), (std::vector<CString>{L"d.dxf"}));
    EXPECT_EQ(m_palette->GetCurrProj().GetProjPath(), m_path);
}

TEST_F(AttachCurrentFile, ASameNamedFileInTheProjectFolderIsNotSavedOver) {
    kest::testing::WriteBytes(Disk("a/d.dxf"), "kept");
    AttachCurrent(ProjectItem(), platform::DialogAnswer(L"OK"));
    EXPECT_EQ(LastMessage(), L"Файл уже существует \n" + Wide("a/d.dxf").str());
    EXPECT_EQ(kest::testing::ReadBytes(Disk("a/d.dxf")), "kept");
    // The project is left alone too: a drawing whose copy could not be saved is not attached.
    EXPECT_TRUE(StoredFiles({}).empty());
}

TEST_F(AttachCurrentFile, AttachedWhereItLiesItKeepsItsPath) {
    AttachCurrent(ProjectItem(), platform::DialogAnswer(L"OK", {{L"121", L"1"}}));
    ProjFile file(L"d.dxf", L"", L"");
    ASSERT_TRUE(Stored().GetFile({}, file));
    EXPECT_EQ(file.path, Wide("elsewhere/d.dxf"));
    EXPECT_FALSE(std::filesystem::exists(Disk("a/d.dxf")));
    // Asked again, the notebook knows the drawing is attached.
    AttachCurrent(Filter("G"), std::nullopt);
    // The drawing was attached at the project's top level and is now offered to G, so the refusal
    // goes by the whole project and not by the chosen group.
    EXPECT_EQ(LastMessage(),
              Wide("elsewhere/d.dxf").str() + L" уже принадлежит указанному проекту.");
}

class ContextMenus : public ExplorerCommands {
protected:
    // Shown menus and pending strings are lists shared by the whole process, so both are emptied
    // before and after each test. The open drawing is what a host command is sent to.
    void SetUp() override {
        ExplorerCommands::SetUp();
        platform::ui::ClearShownMenus();
        platform::ed::pendingStrings().clear();
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), Wide("a/x.dwg").str());
    }
    void TearDown() override {
        platform::ed::pendingStrings().clear();
        acDocManager->closeAll();
        platform::ui::ClearShownMenus();
        ExplorerCommands::TearDown();
    }
    // The items of the menu the right button shows on the item, as "id text" with "-" for
    // a separator and "grayed" after a grayed item.
    std::vector<std::string> MenuOn(HTREEITEM item) {
        Select(item);
        m_palette->SendMessage(kExplorerContextMenuMessage, 0, Tree().GetSelectedType());
        // Menus pile up in this list until SetUp or TearDown clears it, and the last one is taken
        // as the answer. An empty result therefore means "no menu" only when none was shown
        // earlier in the same test.
        const auto shown = platform::ui::ShownMenus();
        if (shown.empty()) return {};
        std::vector<std::string> lines;
        for (const auto& entry : shown.back().items) {
            if ((entry.flags & MF_SEPARATOR) != 0) {
                lines.push_back("-");
                continue;
            }
            std::string line = std::to_string(entry.id) + " " + platform::WideToUtf8(entry.text);
            if ((entry.flags & MF_GRAYED) != 0) line += " grayed";
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(ContextMenus, EachKindHasItsMenu) {
    EXPECT_EQ(MenuOn(Tree().RootItem()),
              (std::vector<std::string>{"1026 Создать проект...\tCtrl+N",
                                        "1024 Присоединить проект...\tCtrl+O", "1025 Обновить"}));
    EXPECT_EQ(MenuOn(Filter("F")),
              (std::vector<std::string>{"1027 Создать группу\tCtrl+N",
                                        "1028 Присоединить файл...\tCtrl+O", "1038 Создать файл...",
                                        "-", "1029 Присоединить текущий файл", "-",
                                        "1045 Сортировать", "1037 Исключить\tDel"}));
    // The two grayed items match the title block and stamp buttons, which ButtonStates expects to
    // be off for a text file.
    EXPECT_EQ(MenuOn(FileItem("n.txt")),
              (std::vector<std::string>{"1039 Открыть", "1040 Исключить\tDel", "-",
                                        "1043 Папка файла", "-", "1041 Основная надпись... grayed",
                                        "1042 Нанести штамп grayed"}));
    // The count includes separators, since MenuOn returns a line for each.
    EXPECT_EQ(MenuOn(ProjectItem()).size(), 14u);
}

TEST_F(ContextMenus, ThePhysicalViewShowsNone) {
    ProjectSettings physical;
    physical.physicalView = true;
    m_palette->SetSettings(physical);
    m_palette->FillTree();
    EXPECT_TRUE(MenuOn(ProjectItem()).empty());
}

TEST_F(ContextMenus, HostItemsNumberOnAcrossTheMenusAndRunInTheDrawing) {
    m_palette->AppendProjectMenu(L"WL_ONE", L"Первая");
    m_palette->AppendFileMenu(L"WL_TWO", L"Вторая");
    // Identifiers run on from one menu to the next: the project item gets 1124 and the file item
    // 1125, though each is the first host item of its menu. A command identifier alone is thus
    // enough to find the text to run.
    EXPECT_EQ(MenuOn(ProjectItem()).back(), "1124 Первая");
    EXPECT_EQ(MenuOn(FileItem("x.dwg")).back(), "1125 Вторая");
    Press(1125);
    ASSERT_EQ(platform::ed::pendingStrings().size(), 1u);
    ASSERT_EQ(platform::ed::pendingStrings().front().input.size(), 1u);
    EXPECT_EQ(platform::ed::pendingStrings().front().input[0].text, L"WL_TWO");
    // Without a drawing the user is told to open one.
    acDocManager->closeAll();
    Press(1124);
    ASSERT_EQ(platform::Interaction::instance().ShownMessages().size(), 1u);
    EXPECT_EQ(platform::Interaction::instance().ShownMessages()[0].text,
              L"Для запуска команды необходимо открыть чертеж");
}

// The place to select is coded in two fields. A null filter means the root, an empty one the
// project and any other text that filter; a file, when given, is looked up directly under the item
// so found.
struct StateCase {
    const char* name;
    bool physical;
    const char* filter;
    const char* file;
    // The buttons new, open, refresh, exclude, explorer, list, title block, stamp.
    const char* enabled;
};

class ButtonStates : public ExplorerCommands, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ButtonStates, FollowTheSelectedItem) {
    const StateCase& state = GetParam();
    ProjectSettings settings;
    settings.physicalView = state.physical;
    m_palette->SetSettings(settings);
    // The tree is rebuilt for the chosen view before any item is looked up, as the rebuild may
    // replace the items.
    m_palette->FillTree();
    HTREEITEM item = Tree().RootItem();
    if (state.filter != nullptr) {
        // The null test above has to come first, because a std::string cannot be built from a null
        // pointer.
        item = std::string(state.filter).empty() ? ProjectItem() : Filter(state.filter);
        if (state.file != nullptr) item = Child(Tree(), item, state.file);
    }
    ASSERT_NE(item, nullptr);
    Select(item);
    const UINT ids[] = {IDC_NOTEBOOK_NEW,
                        IDC_NOTEBOOK_OPEN,
                        IDC_NOTEBOOK_UPDATE,
                        IDC_NOTEBOOK_DELETE,
                        IDC_NOTEBOOK_EXPLORER,
                        IDC_NOTEBOOK_DRAWING_LIST,
                        IDC_NOTEBOOK_STAMP_PROPERTIES,
                        IDC_NOTEBOOK_STAMP};
    std::string shown;
    // One digit a button, in the order of ids. "00111011" for a drawing means refresh, exclude,
    // explorer, title block and stamp work, while new, open and the drawing list do not.
    for (const UINT id : ids) shown += m_palette->GetDlgItem(id)->IsWindowEnabled() ? '1' : '0';
    EXPECT_EQ(shown, state.enabled);
    EXPECT_TRUE(m_palette->GetDlgItem(IDC_NOTEBOOK_VIEW)->IsWindowEnabled());
}

// In the physical row for a drawing the filter is empty, so x.dwg is expected right under the
// project and not under F. The name of each row becomes part of the test's name, so it must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    ExplorerPalette, ButtonStates,
    ::testing::Values(StateCase{"Root", false, nullptr, nullptr, "11100000"},
                      StateCase{"Project", false, "", nullptr, "11111110"},
                      StateCase{"Filter", false, "F", nullptr, "11110000"},
                      StateCase{"Drawing", false, "F", "x.dwg", "00111011"},
                      StateCase{"TextFile", false, "F", "n.txt", "00111000"},
                      StateCase{"PhysicalProject", true, "", nullptr, "00101110"},
                      StateCase{"PhysicalDrawing", true, "", "x.dwg", "00101000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kest::project::testing
