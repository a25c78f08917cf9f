/*
 * Passes the notebook's events on to the application object. A change of project, solution or
 * project file updates the project list, and the stamp and drawing list requests are posted as
 * commands instead of being carried out inside the event. The remaining events do nothing, and
 * those that return a value answer true.
 */
#include "warmline/module/ProjectEvent.h"

#include "warmline/module/App.h"
#include "warmline/project/PostedCommands.h"
#include "warmline/project/ProjectList.h"

namespace wl {

bool CProjectEvent::OnCurrentProjectChanged(const CString& projectPath) {
    CApp& app = *GetApp();
    // The entry is made current before the project options and the base model are loaded. The
    // result is the base model's alone.
    app.GetProjectList().SetCurrent(projectPath);
    app.GetConfig().LoadProjectOptions();
    return app.LoadBaseModel();
}

void CProjectEvent::OnSolutionChanged() { GetApp()->GetProjectList().Load(CString()); }

// A path that is not in the list gives false and reloads nothing; the null test comes first to
// guard the call.
bool CProjectEvent::OnProjectChanged(const CString& projectPath) {
    ProjectEntry* entry = GetApp()->GetProjectList().FindByPath(projectPath);
    return entry != nullptr && entry->Reload(projectPath);
}

bool CProjectEvent::OnProjectCreate(kest::project::CProjectHolder&) { return true; }
void CProjectEvent::OnProjectDocsClosed(const CString&) {}
void CProjectEvent::OnProjectDeleted(const CString&) {}
void CProjectEvent::OnFileAdded(const CString&, const CString&) {}
void CProjectEvent::OnFileRenamed(const CString&, const CString&, const CString&) {}
void CProjectEvent::OnFileDeleted(const CString&, const CString&) {}
void CProjectEvent::OnDocSave(const CString&, AcApDocument*) {}
bool CProjectEvent::CanSaveDoc(const CString&, AcApDocument*) { return true; }
void CProjectEvent::OnDocSaved(const CString&, AcApDocument*, bool) {}
void CProjectEvent::OnDocSaveAs(const CString&, AcApDocument*) {}

void CProjectEvent::OnStamp() { PostStampCommand(); }
void CProjectEvent::OnDrawingList() { PostDrawingListCommand(); }

}  // namespace wl
