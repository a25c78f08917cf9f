/*
 * Keeps the record of which open drawing belongs to which project in step with the CAD program,
 * and lets the current project follow the active drawing. Document events lead to OnDrawingChanged
 * or OnDrawingRemoved, which update the record and the current project. Saves come as a pair:
 * OnBeginSave notes the drawing's name and OnSaveComplete compares it with the name written to
 * tell a plain save from a save under another name. OpenDocument uses the same record to find a
 * drawing that is already open.
 */
#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/RxDictionary.h"
#include "plinth/database/Documents.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/palettes/ProjPaletteSet.h"

namespace kest::project {

namespace {

// Tells the program's own background saves by the extension, dot included, so that they neither
// reach the listener nor move a drawing between projects. A null name is treated as an empty one.
bool IsAutomaticSave(const ACHAR* fileName) {
    const CString extension = cmnCommonFuncs::getExtension(fileName != nullptr ? fileName : L"");
    return extension == L".sv$" || extension == L".autosave";
}

}  // namespace

bool ExplorerPaletteData::GetDocProject(AcApDocument* document, CString& projectPath) {
    return FindDocumentProject(projectDocuments, document, projectPath);
}

bool ExplorerPaletteData::GetDatabaseProject(AcDbDatabase* database, CString& projectPath) {
    return FindDatabaseProject(projectDocuments, database, projectPath);
}

// Returns the palette's own data, so lookups see the live record and the reference is good only
// while the palette exists.
IDocProjectContext& CExplorerPalette::GetDocProjectContext() const { return *m_data; }

void CExplorerPalette::SetProjCreateDlgInterface(IProjCreateDlg* dialog) {
    m_data->projectCreateDialog = dialog;
}

bool CExplorerPalette::Init(const CString& paletteName, const CString& solutionPath,
                            const ProjectSettings& settings, CProjPaletteSet& paletteSet,
                            IProjCreateDlg* createDialog) {
    // Folder, settings and dialog are in place before AddPalette makes the window, so code run
    // during its creation can use them.
    SetSolutionFolder(solutionPath);
    SetSettings(settings);
    SetProjCreateDlgInterface(createDialog);
    // The set makes the window, and deletes the palette when it refuses it.
    if (!paletteSet.AddPalette(paletteName, this)) return false;
    acedEditor->addReactor(&m_data->editorReactor);
    // A drawing that was open before the palette came raises no event, so it is passed in by hand.
    // With no drawing open the null pointer is simply ignored.
    OnDrawingChanged(acDocManager->curDocument());
    return true;
}

void CExplorerPalette::UnInit() {
    // The editor is looked up in the system registry, and the null check skips the removal when it
    // is no longer there.
    if (AcEditor* editor = AcEditor::cast(acrxSysRegistry()->at(L"AcEditor")))
        editor->removeReactor(&m_data->editorReactor);
}

// The empty bodies satisfy the pure virtual interface. Of the document events, only created,
// activated and to be destroyed lead to any work.
void CExplorerPalette::OnDocumentCreateStarted(AcApDocument*) {}
void CExplorerPalette::OnDocumentCreated(AcApDocument* document) { OnDrawingChanged(document); }
void CExplorerPalette::OnDocumentToBeDestroyed(AcApDocument* document) {
    OnDrawingRemoved(document);
}
void CExplorerPalette::OnDocumentDestroyed(const ACHAR*) {}
void CExplorerPalette::OnDocumentCreateCanceled(AcApDocument*) {}
void CExplorerPalette::OnDocumentLockModeWillChange(AcApDocument*, AcAp::DocLockMode,
                                                    AcAp::DocLockMode, AcAp::DocLockMode,
                                                    const ACHAR*) {}
void CExplorerPalette::OnDocumentLockModeChangeVetoed(AcApDocument*, const ACHAR*) {}
void CExplorerPalette::OnDocumentBecameCurrent(AcApDocument*) {}
void CExplorerPalette::OnDocumentToBeActivated(AcApDocument*) {}
void CExplorerPalette::OnDocumentToBeDeactivated(AcApDocument*) {}
void CExplorerPalette::OnDocumentActivationModified(bool) {}
void CExplorerPalette::OnDocumentActivated(AcApDocument* document) { OnDrawingChanged(document); }
void CExplorerPalette::OnDocumentLockModeChanged(AcApDocument*, AcAp::DocLockMode,
                                                 AcAp::DocLockMode, AcAp::DocLockMode,
                                                 const ACHAR*) {}

void CExplorerPalette::OnDocumentActivated(const CString& filePath) {
    // A drawing the current project already contains changes nothing, even if another project
    // lists it too.
    if (m_data->currentProject.HaveDWG(filePath)) return;
    CString projectName;
    GetProjNameByFile(projectName, filePath);
    SetCurrProj(projectName);
}

// Finds the project for a drawing and makes it current. A caller may give the file name when it
// should count instead of the one the document reports, as after a save under a new name.
void CExplorerPalette::OnDrawingChanged(AcApDocument* document, const CString& fileName) {
    if (document == nullptr) return;
    ExplorerPaletteData& data = *m_data;
    const CString file = fileName.IsEmpty() ? CString(document->fileName()) : fileName;
    CString projectPath;
    const CString currentPath = data.currentProject.GetProjPath();
    // The order decides when several projects list a drawing. The recorded project wins, then the
    // current one, then whichever GetProjPathByFile finds. A drawing listed in A and B but not yet
    // recorded thus stays with B while B is current. With no match, no project is current.
    if (data.GetDocProject(document, projectPath)) {
        SetCurrProjectByPath(projectPath);
    } else if (!currentPath.IsEmpty() && data.currentProject.HaveDWG(file)) {
        AddProjectDocument(data.projectDocuments, currentPath, document);
    } else if (GetProjPathByFile(projectPath, file)) {
        AddProjectDocument(data.projectDocuments, projectPath, document);
        SetCurrProjectByPath(projectPath);
    } else {
        SetCurrProj(CString());
    }
    // The marks of open drawings follow the active one.
    if (data.tree.GetSafeHwnd() != nullptr) data.tree.Invalidate();
}

void CExplorerPalette::OnDrawingRemoved(AcApDocument* document) {
    if (document == nullptr) return;
    ExplorerPaletteData& data = *m_data;
    RemoveProjectDocument(data.projectDocuments, document, data.eventInterface);
    // The current project is given up once the record holds no entry under its path, that is, when
    // none of its drawings is left open there.
    if (data.projectDocuments.count(data.currentProject.GetProjPath()) == 0) SetCurrProj(CString());
}

// A false result refuses the save. Only a plain save of a project's drawing can be refused;
// automatic saves, saves during a rename by the palette and drawings outside the projects go
// through.
bool CExplorerPalette::OnBeginSave(AcDbDatabase* database, const ACHAR* intendedName) {
    if (IsAutomaticSave(intendedName) || m_data->renamingFile) return true;
    ExplorerPaletteData& data = *m_data;
    CString projectPath;
    AcApDocument* document = nullptr;
    if (!FindDatabaseProject(data.projectDocuments, database, projectPath, &document)) return true;
    // Noted before the listener is checked, because OnSaveComplete needs the name even when nobody
    // listens.
    data.saveName = document->fileName();
    IProjectEvent* events = data.eventInterface;
    if (events == nullptr) return true;
    // Saving as "b.dwg" a drawing that was "a.dwg" is only announced, without asking CanSaveDoc,
    // as the project's own file is not overwritten.
    if (data.saveName.Compare(intendedName) != 0) {
        events->OnDocSaveAs(projectPath, document);
        return true;
    }
    if (!events->CanSaveDoc(projectPath, document)) return false;
    events->OnDocSave(projectPath, document);
    return true;
}

void CExplorerPalette::OnSaveComplete(AcDbDatabase* database, const ACHAR* actualName) {
    if (IsAutomaticSave(actualName) || m_data->renamingFile) return;
    ExplorerPaletteData& data = *m_data;
    CString projectPath;
    AcApDocument* document = nullptr;
    if (!FindDatabaseProject(data.projectDocuments, database, projectPath, &document)) {
        data.saveName.Empty();
        return;
    }
    const CString actual = actualName;
    const bool renamed = actual.Compare(data.saveName) != 0;
    // Under its new name the drawing may belong to another project or to none, so the old record
    // goes first; otherwise OnDrawingChanged would find it and keep the old project.
    if (renamed) {
        RemoveProjectDocumentByName(data.projectDocuments, projectPath, document->fileName(),
                                    data.eventInterface);
        if (document == acDocManager->curDocument()) OnDrawingChanged(document, actual);
    }
    // projectPath is still the project the drawing had when the save ended, even if
    // OnDrawingChanged has just made another one current.
    if (CProjectHolder* project = GetProject(projectPath)) project->Save(projectPath);
    if (data.eventInterface != nullptr)
        data.eventInterface->OnDocSaved(projectPath, document, renamed);
    data.saveName.Empty();
}

// Opens a drawing or brings up its window if it is already open. A missing file gives
// eFileSystemErr, and a user who declines read-only access gives eUserBreak, so callers can tell a
// refusal from a failure.
Acad::ErrorStatus CExplorerPalette::OpenDocument(const CString& projectPath,
                                                 const CString& filePath) {
    if (!cmnCommonFuncs::IsFileExist(filePath)) return Acad::eFileSystemErr;
    AcApDocManager* manager = acDocManagerPtr();
    if (manager == nullptr) return Acad::eFileNotFound;
    if (!cmnCommonFuncs::IsWritableFile(filePath)) {
        // Held by this session under this project: its window is brought up.
        const auto entry = m_data->projectDocuments.find(projectPath);
        if (entry != m_data->projectDocuments.end()) {
            for (AcApDocument* document : entry->second) {
                if (filePath.CompareNoCase(document->fileName()) != 0) continue;
                // Already in front, so there is nothing to activate and the call counts as a
                // success.
                if (document == manager->curDocument()) return Acad::eOk;
                return manager->activateDocument(document, true);
            }
        }
        // Reached only when no open document of this project matches, so the user is not asked
        // about a drawing that is merely open here.
        if (!cmnAcadDB::UserAcceptsReadOnly(filePath)) return Acad::eUserBreak;
    }
    return manager->appContextOpenDocument(filePath);
}

}  // namespace kest::project
