// How the notebook follows the drawings open in the editor: the project of the active drawing
// becomes current, closing a project's last drawing is told, and saves of project drawings are
// reported (and may be refused) and save the project file too.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/files/PathParts.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditorReactor.h"
#include "project/ui/explorer/PaletteEditorReactor.h"
#include "project/ui/tests/explorer/ExplorerTrackingFixture.h"

namespace kest::project::testing {
namespace {

// The project file's name without its folder.
std::string FileName(const CString& path) {
    // An empty path gives an empty name, so an event that reports no project reads "current " with
    // nothing after the space.
    const std::wstring whole = path.str();
    return platform::WideToUtf8(std::wstring(platform::SplitPath(whole).name));
}

// Each event as "event project" (the project file's name only).
class DocumentEvents : public EventRecorder {
public:
    bool OnCurrentProjectChanged(const CString& path) override {
        return log("current", path), true;
    }
    void OnProjectDocsClosed(const CString& path) override { log("closed", path); }
    void OnDocSave(const CString& path, AcApDocument*) override { log("save", path); }
    // Logged before the answer is given, so a refused save still leaves its "can save" line;
    // allowSave is the host's answer.
    bool CanSaveDoc(const CString& path, AcApDocument*) override {
        log("can save", path);
        return allowSave;
    }
    void OnDocSaved(const CString& path, AcApDocument*, bool savedAs) override {
        log(savedAs ? "saved as" : "saved", path);
    }
    void OnDocSaveAs(const CString& path, AcApDocument*) override { log("save as", path); }

    std::vector<std::string> events;
    bool allowSave = true;

private:
    void log(const char* event, const CString& path) {
        events.push_back(std::string(event) + " " + FileName(path));
    }
};

class ExplorerDocuments : public ExplorerTrackingTest {
protected:
    // Both projects list the same s.dwg, and A is made first, so it is the first listed. Tracking
    // starts once both exist.
    void SetUp() override {
        m_a = MakeProject("a/A.prj", {}, {{{}, L"x.dwg", "a/x.dwg"}, {{}, L"s.dwg", "s.dwg"}});
        m_b = MakeProject("b/B.prj", {}, {{{}, L"y.dwg", "b/y.dwg"}, {{}, L"s.dwg", "s.dwg"}});
        std::filesystem::create_directories(Disk("elsewhere"));
        TrackDocuments(m_log);
    }
    AcApDocument* Open(const std::string& relative) {
        return acDocManager->addDocument(std::make_unique<AcDbDatabase>(), Wide(relative).str());
    }
    // Adding a document and activating it are separate steps; the tests rely on the activation to
    // make the palette change its current project.
    AcApDocument* OpenActive(const std::string& relative) {
        AcApDocument* document = Open(relative);
        acDocManager->activateDocument(document);
        return document;
    }
    std::string ProjectOf(AcApDocument* document) {
        CString path;
        if (!m_palette->GetDocProjectContext().GetDocProject(document, path)) return "none";
        return FileName(path);
    }
    // Clears the log first, so afterwards it holds only the events of this save. The save goes
    // straight to the database, with no editor command around it.
    Acad::ErrorStatus Save(AcApDocument* document, const std::string& relative) {
        m_log.events.clear();
        return document->database()->saveAs(Wide(relative).GetString());
    }

    CString m_a, m_b;
    DocumentEvents m_log;
};

using Events = std::vector<std::string>;

TEST_F(ExplorerDocuments, TheActiveDrawingsProjectBecomesCurrent) {
    AcApDocument* x = OpenActive("a/x.dwg");
    EXPECT_EQ(ProjectOf(x), "A.prj");
    EXPECT_EQ(m_palette->GetCurrProj().GetProjPath(), m_a);
    AcApDocument* stray = OpenActive("elsewhere/z.dwg");
    EXPECT_EQ(ProjectOf(stray), "none");
    // Activating a drawing of no project clears the current one, so going back to x has to report
    // A again.
    EXPECT_TRUE(m_palette->GetCurrProj().GetProjPath().IsEmpty());
    m_log.events.clear();
    acDocManager->activateDocument(x);
    EXPECT_EQ(m_log.events, (Events{"current A.prj"}));
}

TEST_F(ExplorerDocuments, ADrawingOfTwoProjectsGoesToTheCurrentOneOrElseTheFirstListed) {
    OpenActive("b/y.dwg");
    AcApDocument* shared = OpenActive("s.dwg");
    EXPECT_EQ(ProjectOf(shared), "B.prj");
    EXPECT_EQ(m_palette->GetCurrProj().GetProjPath(), m_b);
    // This clears the current project, so none has a prior claim on S.DWG and it goes to A, the
    // first listed. The capitals show that paths are matched without regard to case.
    OpenActive("elsewhere/z.dwg");
    AcApDocument* again = OpenActive("S.DWG");
    EXPECT_EQ(ProjectOf(again), "A.prj");
    EXPECT_EQ(m_palette->GetCurrProj().GetProjPath(), m_a);
}

TEST_F(ExplorerDocuments, AnActivatedPathKeepsTheCurrentProjectWhenItListsThePath) {
    const struct {
        const char* current;
        const char* path;
        const char* becomes;
    } cases[] = {
        {"b", "s.dwg", "B.prj"},   {"b", "a/x.dwg", "A.prj"},    {"", "S.DWG", "A.prj"},
        {"a", "b/Y.dwg", "B.prj"}, {"a", "elsewhere/z.dwg", ""},
    };
    // For example, with B current s.dwg stays with B though A lists it too; with none current
    // S.DWG goes to A; and with A current a path that no project lists leaves none current.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        // Only the first character is read; for the empty string that is its terminator, which
        // picks the empty path and so no current project.
        m_palette->SetCurrProjectByPath(*test.current == 'a'   ? m_a
                                        : *test.current == 'b' ? m_b
                                                               : CString());
        m_palette->OnDocumentActivated(Wide(test.path));
        EXPECT_EQ(FileName(m_palette->GetCurrProj().GetProjPath()), test.becomes);
    }
}

TEST_F(ExplorerDocuments, ClosingTheLastDrawingOfTheCurrentProjectLeavesNoneCurrent) {
    AcApDocument* y = OpenActive("b/y.dwg");
    AcApDocument* x = OpenActive("a/x.dwg");
    m_log.events.clear();
    // A is current at this point because x was activated last, so closing y reports B as closed
    // and leaves the current project alone. Closing x then empties A, and the current project goes
    // with it.
    acDocManager->closeDocument(y);
    EXPECT_EQ(m_log.events, (Events{"closed B.prj"}));
    m_log.events.clear();
    acDocManager->closeDocument(x);
    EXPECT_EQ(m_log.events, (Events{"closed A.prj", "current "}));
}

TEST_F(ExplorerDocuments, ADrawingUnderTwoProjectsLeavesBothWhenClosed) {
    AcApDocument* x = OpenActive("a/x.dwg");
    const CString other = Wide("c/C.prj");
    std::filesystem::create_directories(Disk("c"));
    {
        CProjectHolder holder;
        ASSERT_TRUE(holder.Create(other));
        // The new project lists a/x.dwg, the drawing that is already open and recorded under A.
        ASSERT_TRUE(holder.AddFile({}, ProjFile(L"x.dwg", Wide("a/x.dwg"), L"")));
    }
    // Attaching a project that lists the active drawing records it there too.
    platform::Interaction::instance().QueuePathDialogAnswer(other.str());
    CExplorerTree& tree = TreeOf(*m_palette);
    tree.SelectItem(tree.RootItem());
    m_palette->SendMessage(WM_COMMAND, IDC_NOTEBOOK_OPEN, 0);
    ASSERT_EQ(m_palette->GetCurrProj().GetProjPath(), other);
    m_log.events.clear();
    acDocManager->closeDocument(x);
    // One close reports both projects, A before C, and the loss of the current project once, after
    // them.
    EXPECT_EQ(m_log.events, (Events{"closed A.prj", "closed C.prj", "current "}));
}

TEST_F(ExplorerDocuments, SavesAreReportedByHowTheyNameTheFile) {
    struct Case {
        const char* what;
        const char* target;
        bool allow;
        Acad::ErrorStatus status;
        Events events;
    };
    // A save under the drawing's own name asks the host first, and a refusal ends it with
    // eUserBreak. Automatic saves go unreported, but .SV$ in capitals is not taken for one. It
    // counts as a save under another name, and since no project lists that name the drawing leaves
    // A.
    const Case cases[] = {
        {"its own name",
         "a/x.dwg",
         true,
         Acad::eOk,
         {"can save A.prj", "save A.prj", "saved A.prj"}},
        {"refused by the host", "a/x.dwg", false, Acad::eUserBreak, {"can save A.prj"}},
        {"an automatic save", "a/x.sv$", true, Acad::eOk, {}},
        {"an automatic save of the newer kind", "a/x.autosave", true, Acad::eOk, {}},
        {"a name only like an automatic save",
         "a/x.SV$",
         true,
         Acad::eOk,
         {"save as A.prj", "closed A.prj", "current ", "saved as A.prj"}},
        {"another name no project lists",
         "elsewhere/w.dwg",
         true,
         Acad::eOk,
         {"save as A.prj", "closed A.prj", "current ", "saved as A.prj"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The case before may have left its drawing under another name, so each case opens x
        // afresh. Events from closing and opening are dropped by Save.
        acDocManager->closeAll();
        AcApDocument* x = OpenActive("a/x.dwg");
        m_log.allowSave = test.allow;
        EXPECT_EQ(Save(x, test.target), test.status);
        EXPECT_EQ(m_log.events, test.events);
    }
}

TEST_F(ExplorerDocuments, ASaveUnderAnotherProjectsNameMovesTheDrawingThere) {
    AcApDocument* x = OpenActive("a/x.dwg");
    // Taken away so that the save does not meet an existing file under the target name.
    std::filesystem::remove(Disk("b/y.dwg"));
    EXPECT_EQ(Save(x, "b/y.dwg"), Acad::eOk);
    // The drawing leaves A before B becomes current, and the closing "saved as" still names A, the
    // project it had when the save began.
    EXPECT_EQ(m_log.events,
              (Events{"save as A.prj", "closed A.prj", "current B.prj", "saved as A.prj"}));
    EXPECT_EQ(ProjectOf(x), "B.prj");
}

TEST_F(ExplorerDocuments, ASavedDrawingWritesItsProjectFile) {
    AcApDocument* x = OpenActive("a/x.dwg");
    // With the project file gone, the load below can succeed only if saving the drawing wrote the
    // file again.
    std::filesystem::remove(Disk("a/A.prj"));
    EXPECT_EQ(Save(x, "a/x.dwg"), Acad::eOk);
    CProjectHolder stored;
    ASSERT_TRUE(stored.Load(m_a));
    EXPECT_TRUE(stored.HaveDWG(Wide("a/x.dwg")));
}

TEST_F(ExplorerDocuments, DrawingsOfNoProjectAreSavedUnreported) {
    AcApDocument* stray = OpenActive("elsewhere/z.dwg");
    EXPECT_EQ(Save(stray, "elsewhere/z.dwg"), Acad::eOk);
    // Not even "can save" is logged, so the host has no say over drawings that belong to no
    // project.
    EXPECT_TRUE(m_log.events.empty());
}

TEST_F(ExplorerDocuments, AfterUnInitSavesGoUnheard) {
    AcApDocument* x = OpenActive("a/x.dwg");
    // The drawing stays open and its save still succeeds; only the palette stops listening.
    m_palette->UnInit();
    EXPECT_EQ(Save(x, "a/x.dwg"), Acad::eOk);
    EXPECT_TRUE(m_log.events.empty());
}

TEST_F(ExplorerDocuments, TheCloseWatchSeesACloseOnlyWhileItLives) {
    CPaletteEditorReactor reactor;
    acedEditor->addReactor(&reactor);
    acedEditor->notify(&AcEditorReactor::commandWillStart, L"CLOSE");
    // Without a watch the reactor lets CLOSE pass and its flag stays false.
    EXPECT_FALSE(reactor.closeSeen);
    {
        // The watch works through a pointer to the reactor's flag, so the reactor must outlive it,
        // which the inner block ensures. While it lives LINE leaves the flag alone and CLOSE sets
        // it; when it ends the flag is false again.
        const CCloseResetter watch(&reactor.closeSeen);
        EXPECT_TRUE(IsCloseWatched());
        acedEditor->notify(&AcEditorReactor::commandWillStart, L"LINE");
        EXPECT_FALSE(watch.CloseSeen());
        acedEditor->notify(&AcEditorReactor::commandWillStart, L"CLOSE");
        EXPECT_TRUE(watch.CloseSeen());
    }
    EXPECT_FALSE(IsCloseWatched());
    EXPECT_FALSE(reactor.closeSeen);
    // The reactor is a local object, so it is taken off the editor's list before it is destroyed.
    acedEditor->removeReactor(&reactor);
}

}  // namespace
}  // namespace kest::project::testing
