// Opening project files from the notebook: drawings open in the editor under their project
// (or come to the front when open already), what cannot be opened is told and leaves the
// current project as it was, other files go to the desktop's program; and no command runs
// while the drawing program runs one of its own.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CurrentCommand.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditorReactor.h"
#include "platform/testing/DesktopOpenerStandIn.h"
#include "project/ui/explorer/ExplorerMessages.h"
#include "project/ui/explorer/ProjCmds.h"
#include "project/ui/files/NewFileDlg.h"
#include "project/ui/tests/explorer/ExplorerTrackingFixture.h"
#include "project/ui/tests/titleblock/TitleBlockTemplate.h"

namespace kest::project::testing {
namespace {

// Starts "CLOSE" in the editor as soon as a drawing starts to open.
class CloseWhileOpening : public AcApDocManagerReactor {
public:
    void documentCreateStarted(AcApDocument*) override {
        // Just the notification is sent and no close command is run; listeners on the editor hear
        // of a close while the open is still under way.
        acedEditor->notify(&AcEditorReactor::commandWillStart, L"CLOSE");
    }
};

// Project A lists files that open, are missing, damaged, read-only or no drawing at all; B has one
// good drawing that serves as the document already open.
class ExplorerOpenCommands : public ExplorerTrackingTest {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        std::filesystem::create_directories(Disk("a"));
        std::filesystem::create_directories(Disk("b"));
        for (const char* drawing : {"a/x.dwg", "a/ro.dwg", "b/y.dwg"})
            ASSERT_EQ(AcDbDatabase().saveAs(Wide(drawing).GetString()), Acad::eOk);
        // MakeProject fills each listed file with the bytes "drawing". bad.dwg is left that way
        // and so cannot be read as a drawing, gone.dwg is deleted again by its false flag, and
        // n.txt is an existing file of another type.
        m_a = MakeProject("a/A.prj", {},
                          {{{}, L"x.dwg", "a/x.dwg"},
                           {{}, L"ro.dwg", "a/ro.dwg"},
                           {{}, L"gone.dwg", "a/gone.dwg", false},
                           {{}, L"bad.dwg", "a/bad.dwg"},
                           {{}, L"n.txt", "a/n.txt"}});
        m_b = MakeProject("b/B.prj", {}, {{{}, L"y.dwg", "b/y.dwg"}});
        // Written again: listing the files wrote placeholders over them.
        for (const char* drawing : {"a/x.dwg", "a/ro.dwg", "b/y.dwg"})
            ASSERT_EQ(AcDbDatabase().saveAs(Wide(drawing).GetString()), Acad::eOk);
        // Set after the last save, because saveAs could not overwrite a read-only file.
        ASSERT_TRUE(SetFileAttributesW(Wide("a/ro.dwg").GetString(), FILE_ATTRIBUTE_READONLY));
        TrackDocuments(m_events);
    }
    CExplorerTree& Tree() { return TreeOf(*m_palette); }
    HTREEITEM ProjectItem(const CString& path) { return Tree().FindProjectItem(TreeText(path)); }
    void Select(HTREEITEM item) {
        // A null item would make SelectItem clear the selection and still succeed, so a missing
        // item is caught here first.
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(Tree().SelectItem(item));
    }
    // Child matches by the start of the text and looks at direct children, so this finds files
    // that lie in no filter.
    void SelectFile(const CString& project, const char* name) {
        Select(Child(Tree(), ProjectItem(project), name));
    }
    void Press(UINT id) { m_palette->SendMessage(WM_COMMAND, id, 0); }
    // Empties the record as it reads it, so a call returns the messages shown since the call
    // before. The texts come back as UTF-8 to compare with the narrow literals of the tests.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const platform::ShownMessage& shown :
             platform::Interaction::instance().ShownMessages())
            texts.push_back(platform::WideToUtf8(shown.text));
        platform::Interaction::instance().ClearShownMessages();
        return texts;
    }
    std::string Path(const char* relative) { return platform::WideToUtf8(Wide(relative).str()); }

    CString m_a, m_b;
};

TEST_F(ExplorerOpenCommands, EachKindOfFileOpensOrIsToldAndTheCurrentProjectComesBack) {
    struct Case {
        const char* file;
        std::optional<int> answer;
        bool opens;
        std::vector<std::string> messages;
    };
    const std::string readOnlyQuestion =
        Path("a/ro.dwg") +
        " сейчас уже используется или имеет атрибут \"только чтение\".\nОткрыть файл только "
        "для чтения?";
    // ro.dwg comes twice with the same question: declined, it leaves one document and project B
    // current; accepted, it gives two documents and project A.
    const Case cases[] = {
        {"x.dwg", std::nullopt, true, {}},
        {"gone.dwg", std::nullopt, false, {"Файл не найден\n" + Path("a/gone.dwg")}},
        {"bad.dwg",
         std::nullopt,
         false,
         {"Файл поврежден или имеет неизвестный формат\n" + Path("a/bad.dwg")}},
        {"ro.dwg", IDNO, false, {readOnlyQuestion}},
        {"ro.dwg", IDYES, true, {readOnlyQuestion}},
    };
    for (const Case& test : cases) {
        // An empty optional is not equal to IDNO, so just the declined case gets the suffix.
        SCOPED_TRACE(std::string(test.file) + (test.answer == IDNO ? " declined" : ""));
        // Back to one open drawing with B as the current project, so that a count of 2 or 1
        // afterwards tells whether the file opened, whatever the case before did.
        acDocManager->closeAll();
        ASSERT_EQ(acDocManager->appContextOpenDocument(Wide("b/y.dwg").GetString()), Acad::eOk);
        ASSERT_EQ(m_palette->GetCurrProj().GetProjPath(), m_b);
        // The result is dropped: the call clears what opening y.dwg may have shown.
        Messages();
        if (test.answer) platform::Interaction::instance().QueueMessageBoxAnswer(*test.answer);
        SelectFile(m_a, test.file);
        Press(ID_NOTEBOOK_OPEN_FILE);
        EXPECT_EQ(Messages(), test.messages);
        EXPECT_EQ(acDocManager->documentCount(), test.opens ? 2 : 1);
        // The selected file belongs to A, so a failed open that left A current would show here.
        EXPECT_EQ(m_palette->GetCurrProj().GetProjPath(), test.opens ? m_a : m_b);
        if (!test.opens) continue;
        CString project;
        ASSERT_TRUE(m_palette->GetDocProjectContext().GetDocProject(curDoc(), project));
        EXPECT_EQ(project, m_a);
    }
}

TEST_F(ExplorerOpenCommands, ADrawingOpenHereAlreadyComesToTheFrontUnasked) {
    SelectFile(m_a, "x.dwg");
    Press(ID_NOTEBOOK_OPEN_FILE);
    AcApDocument* x = curDoc();
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(acDocManager->appContextOpenDocument(Wide("b/y.dwg").GetString()), Acad::eOk);
    SelectFile(m_a, "x.dwg");
    Press(ID_NOTEBOOK_OPEN_FILE);
    // The same document object and a count still at 2 show that x.dwg was brought forward, not
    // opened a second time.
    EXPECT_EQ(curDoc(), x);
    EXPECT_EQ(acDocManager->documentCount(), 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExplorerOpenCommands, ADoubleClickOpensOnlyFiles) {
    Select(ProjectItem(m_a));
    // Before :: the compiler looks up types and namespaces but not functions, so
    // ProjectItem::Project is the item kind and not this fixture's ProjectItem method.
    m_palette->SendMessage(kExplorerOpenMessage, 0, ProjectItem::Project);
    EXPECT_EQ(acDocManager->documentCount(), 0);
    SelectFile(m_a, "x.dwg");
    m_palette->SendMessage(kExplorerOpenMessage, 0, ProjectItem::File);
    ASSERT_EQ(acDocManager->documentCount(), 1);
    EXPECT_STREQ(curDoc()->fileName(), Wide("a/x.dwg").GetString());
}

// bad.dwg normally brings up the damaged-file message, as in the table of cases above; the close
// announced during the open must suppress it.
TEST_F(ExplorerOpenCommands, ADrawingClosedWhileItOpensIsNotCalledDamaged) {
    CloseWhileOpening closing;
    acDocManager->addReactor(&closing);
    SelectFile(m_a, "bad.dwg");
    Press(ID_NOTEBOOK_OPEN_FILE);
    // The manager was given the address of a local, so it must be taken out before the test
    // returns.
    acDocManager->removeReactor(&closing);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExplorerOpenCommands, OtherFilesAndFoldersGoToTheDesktopsProgram) {
    // Created before the first command, so that the requests land in its log and not with the
    // desktop.
    const kest::testing::DesktopOpenerStandIn opener;
    SelectFile(m_a, "n.txt");
    Press(ID_NOTEBOOK_OPEN_FILE);
    Press(ID_NOTEBOOK_FILE_FOLDER);
    Select(ProjectItem(m_b));
    Press(IDC_NOTEBOOK_EXPLORER);
    // In the order pressed: the file itself, the folder of the selected file, then the folder of
    // the selected project.
    EXPECT_EQ(opener.Log(), Path("a/n.txt") + "\n" + Path("a") + "\n" + Path("b") + "\n");
    EXPECT_EQ(acDocManager->documentCount(), 0);
}

TEST_F(ExplorerOpenCommands, NothingRunsWhileTheDrawingProgramRunsACommand) {
    ASSERT_EQ(acDocManager->appContextOpenDocument(Wide("b/y.dwg").GetString()), Acad::eOk);
    SelectFile(m_a, "x.dwg");
    {
        // LINE counts as running until the block ends. The same press on the same selection is
        // refused inside it and works after it, so the count goes from 1 to 2.
        const platform::ed::CurrentCommandScope running(curDoc(), L"LINE");
        Press(ID_NOTEBOOK_OPEN_FILE);
        EXPECT_EQ(acDocManager->documentCount(), 1);
    }
    Press(ID_NOTEBOOK_OPEN_FILE);
    EXPECT_EQ(acDocManager->documentCount(), 2);
}

// The host's own new-drawing dialog: it names the drawing and keeps the template.
class NamingDialog : public IFileCreateDlg {
public:
    explicit NamingDialog(CString path) : m_path(std::move(path)) {}
    // Shows no window: it notes the folder offered, fills in the path and confirms at once.
    int DoModal(FileCreateData& data) override {
        folder = data.folder;
        data.filePath = m_path;
        return IDOK;
    }
    CString folder;

private:
    CString m_path;
};

TEST_F(ExplorerOpenCommands, ANewDrawingIsMadeFromTheTemplateListedAndOpened) {
    ProjectSettings settings;
    settings.drawingTemplatePath = Wide("b/y.dwg");
    m_palette->SetSettings(settings);
    NamingDialog dialog(Wide("a/new.dwg"));
    m_palette->SetFileCreateDlgInterface(&dialog);
    Select(ProjectItem(m_a));
    Press(ID_NOTEBOOK_NEW_FILE);
    EXPECT_EQ(dialog.folder, CProjectHolder::GetFolderFromPath(m_a));
    EXPECT_TRUE(std::filesystem::exists(Disk("a/new.dwg")));
    // Loaded afresh from disk, so it proves that the project file was saved and not just the copy
    // in the notebook.
    CProjectHolder stored;
    ASSERT_TRUE(stored.Load(m_a));
    EXPECT_TRUE(stored.HaveDWG(Wide("a/new.dwg")));
    ASSERT_NE(curDoc(), nullptr);
    EXPECT_STREQ(curDoc()->fileName(), Wide("a/new.dwg").GetString());
    CString project;
    ASSERT_TRUE(m_palette->GetDocProjectContext().GetDocProject(curDoc(), project));
    EXPECT_EQ(project, m_a);
    EXPECT_NE(Child(Tree(), ProjectItem(m_a), "new.dwg"), nullptr);
}

TEST_F(ExplorerOpenCommands, WithoutAHostTheTitleBlockIsDrawnIntoTheFilesDrawing) {
    WriteTemplate(Wide("штамп.dwg").str());
    ProjectSettings settings;
    settings.stampPath = Wide("штамп.dwg");
    settings.stampBlockName = L"ШТАМП";
    m_palette->SetSettings(settings);
    m_palette->SetEventInterface(nullptr);
    auto& interaction = platform::Interaction::instance();
    // Answers are used in the order queued, so the empty one comes first and the two points after
    // it.
    for (const wchar_t* answer : {L"", L"0,0", L"272,200"}) interaction.QueuePromptAnswer(answer);
    interaction.QueueDialogAnswer(platform::DialogAnswer(L"OK"));
    SelectFile(m_a, "x.dwg");
    Press(ID_NOTEBOOK_FILE_STAMP_ON);
    ASSERT_NE(curDoc(), nullptr);
    EXPECT_STREQ(curDoc()->fileName(), Wide("a/x.dwg").GetString());
    // x.dwg was saved empty in SetUp, so a single block reference in model space can come only
    // from the command.
    int references = 0;
    dbtest::ForEachLiveEntity(curDoc()->database()->modelSpaceId(), [&](const AcDbEntity& entity) {
        references += AcDbBlockReference::cast(&entity) != nullptr ? 1 : 0;
    });
    EXPECT_EQ(references, 1);
    EXPECT_TRUE(interaction.TakeAnswerFaults().empty());
    EXPECT_EQ(interaction.UnansweredPrompts(), 0u);
}

// The host's own dialog for a new project's file.
class ProjectFileDialog : public IProjCreateDlg {
public:
    explicit ProjectFileDialog(CString path) : m_path(std::move(path)) {}
    int DoModal() override { return IDOK; }
    CString GetPath() override { return m_path; }
    CString GetName() override { return L""; }

private:
    CString m_path;
};

TEST_F(ExplorerOpenCommands, TheHostsCommandsRunTheNotebooksOwn) {
    std::filesystem::create_directories(Disk("c"));
    ProjectFileDialog dialog(Wide("c/C.prj"));
    m_palette->SetProjCreateDlgInterface(&dialog);
    // These entries take no item but work on the tree's selection, so a Select comes before each
    // call.
    Select(Tree().RootItem());
    CProjCmds::CreateProject(*m_palette);
    EXPECT_NE(ProjectItem(Wide("c/C.prj")), nullptr);

    const kest::testing::DesktopOpenerStandIn opener;
    Select(ProjectItem(m_b));
    CProjCmds::OpenInExplorer(*m_palette);
    EXPECT_EQ(opener.Log(), Path("b") + "\n");

    SelectFile(m_a, "n.txt");
    // Deleting asks first; the answer has to be waiting when the call runs.
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    // This is the notebook's own command, not the Win32 function of the same name.
    CProjCmds::DeleteFileW(*m_palette);
    CProjectHolder stored;
    ASSERT_TRUE(stored.Load(m_a));
    EXPECT_FALSE(stored.HaveDWG(Wide("a/n.txt")));
}

}  // namespace
}  // namespace kest::project::testing
