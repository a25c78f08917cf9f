/*
 * Holds the running application together: it registers the reactors, owns the palettes, the base
 * model and the drafts through CAppImpl, and answers the session host's requests from them. Start
 * and Stop bracket the reactors, StartProjects and DestroyPalettes bracket the palette window. The
 * current project is looked up from the working database on each request, so project files, the
 * base model and saved options follow the active drawing. Much of the rest passes straight through
 * to the configuration, the navigator or the project list.
 */
#include "warmline/module/App.h"

#include "platform/base/system/ButtonIds.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "warmline/module/AppImpl.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/navigator/draft/DraftPalette.h"
#include "warmline/objects/ObjectEditors.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/project/BaseModelFile.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/project/ProjectFolders.h"
#include "warmline/project/ProjectPalettes.h"
#include "warmline/session/WLDraft.h"
#include "warmline/settings/ShowOptionsDlg.h"
#include "warmline/shell/Folders.h"

namespace wl {

namespace {

// Not owned here. It is null until SetApp is called, and GetApp throws while it is.
CApp* g_app = nullptr;

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

CAppNotStarted::CAppNotStarted() : std::logic_error("Калорис не запущена!") {}

CApp* GetApp() {
    if (g_app == nullptr) throw CAppNotStarted();
    return g_app;
}

void SetApp(CApp* app) { g_app = app; }

CAppImpl::~CAppImpl() {
    baseModel.reset();
    // Unloaded without its stop: nothing may call the reactors of a module that is gone.
    if (editorReactor != nullptr) {
        acedEditor->removeReactor(editorReactor.get());
        acDocManager->removeReactor(this);
    }
    // The reactor was made on the notebook palette, so it goes before the window and the palette
    // set that hold the notebook.
    explorerReactor.reset();
    // The window is destroyed while its C++ object still exists; a set whose window was never
    // created has no handle and skips this.
    if (paletteSet != nullptr && paletteSet->GetSafeHwnd() != nullptr) paletteSet->DestroyWindow();
    paletteSet.reset();
}

// The application offers itself as session host as soon as it is constructed, before Start is
// called.
CApp::CApp() : m_impl(new CAppImpl(*this)) { SetSessionHost(this); }

CApp::~CApp() {
    // Withdraws only its own registration, so a host set later by someone else stays in place. It
    // happens before the implementation is deleted, while the object can still answer.
    if (GetSessionHost() == this) SetSessionHost(nullptr);
    delete m_impl;
}

// Has to be matched by Stop before it is called again, since the editor reactor is held in a
// single place.
void CApp::Start() {
    acDocManager->addReactor(m_impl);
    m_impl->editorReactor = std::make_unique<CReactEditor>(*this);
    acedEditor->addReactor(m_impl->editorReactor.get());
}

void CApp::Stop() {
    // Unregistered before it is deleted, because the editor keeps a plain pointer to it.
    if (m_impl->editorReactor != nullptr) acedEditor->removeReactor(m_impl->editorReactor.get());
    m_impl->editorReactor.reset();
    acDocManager->removeReactor(m_impl);
    // No document's end is heard from now on: the documents still open keep no reactor of a
    // session, nor of the module once it is gone.
    for (auto& [document, draft] : m_impl->documentDrafts) draft->Close();
    m_impl->documentDrafts.clear();
    // Clearing the drafts leaves an iterator to any of them dangling, so the pending one is set
    // back to the end.
    m_impl->pendingRemoval = m_impl->documentDrafts.end();
    m_impl->sideDrafts.clear();
}

CAppConfig& CApp::GetConfig() { return m_impl->config; }

CDeviceRegister* CApp::GetDeviceRegister() { return &m_impl->deviceRegister; }

bool CApp::AddDrawingDevice(const CString& key, IDevice& device) {
    return m_impl->deviceRegister.AddDevice(key, &device);
}

bool CApp::GetDrawingDevice(const CString& key, IDevice* device) {
    return m_impl->deviceRegister.GetDevice(key, device);
}

// The steps build on each other: the palette set comes first, then its tabs, then the notebook
// found among them, and the project list is loaded after it has been given that notebook. A second
// call keeps the existing set.
void CApp::StartProjects() {
    CAppImpl& impl = *m_impl;
    if (impl.paletteSet == nullptr)
        impl.paletteSet = std::make_unique<kest::project::CProjPaletteSet>(impl.errorHandler, 0);
    CreatePalettes(ProjectOption<bool>(L"ShowProjPalette"),
                   ProjectOption<bool>(L"RollupProjPalette"));
    if (kest::project::CExplorerPalette* notebook = FindNotebook(*impl.paletteSet)) {
        notebook->SetEventInterface(&impl.projectEvent);
        impl.explorerReactor =
            std::make_unique<kest::project::CExplorerPaletteDocReactor>(*notebook);
        notebook->SetSettings(ExplorerSettings());
        impl.projects.SetPalette(notebook);
    }
    // Runs even when no notebook was found, so the projects are loaded without one as well.
    impl.projects.Load(CString());
}

bool CApp::CreatePalettes(bool show, bool autoRollup) {
    // While this object lives, resources are looked up in this module, where the palettes' dialogs
    // and strings belong.
    const CAcModuleResourceOverride resources(WarmlineInstance());
    kest::project::CProjPaletteSet* set = m_impl->paletteSet.get();
    if (set == nullptr) return false;
    // The navigator is made with the set's tabs only, and knows its holder before its tree is
    // first filled.
    CDraftPalette* navigator = nullptr;
    // When the set already has palettes, the navigator stays null and the holder keeps the one it
    // was given before.
    if (set->GetPaletteCount() == 0) {
        navigator = new CDraftPalette;
        navigator->SetHolder(&m_impl->navigator);
        m_impl->navigator.SetPalette(navigator);
        m_impl->navigator.SetEntityEditors(
            {&EditPolylineObject, &EditBlockRefObject, &EditLineObject});
    }
    FillPalettes(*set, m_impl->errorHandler, navigator);
    if (show) set->Show();
    set->SetAutoRollup(autoRollup ? TRUE : FALSE);
    return true;
}

// Does nothing without a palette set. The palettes' state and the notebook's template path are
// read while the window still exists, and the window is destroyed last, after the holders have let
// go of their palettes.
void CApp::DestroyPalettes() {
    CAppImpl& impl = *m_impl;
    if (impl.paletteSet == nullptr) return;
    impl.explorerReactor.reset();
    StorePaletteState(*impl.paletteSet);
    if (const kest::project::CExplorerPalette* notebook = FindNotebook(*impl.paletteSet))
        ProjectOption<CString>(L"AcadTemplatePath") = notebook->GetSettings().drawingTemplatePath;
    // Nothing may reach the notebook once its window is gone.
    impl.projects.SetPalette(nullptr);
    impl.navigator.SetPalette(nullptr);
    impl.paletteSet->DestroyWindow();
    impl.paletteSet.reset();
}

void CApp::ClearErrors() {
    if (m_impl->paletteSet != nullptr) m_impl->paletteSet->ClearErrors();
}

void CApp::ShowErrors() { ShowErrorPalette(m_impl->paletteSet.get()); }

// The three overloads differ in what the record points to: nothing, an entity, or an area of the
// drawing.
void CApp::AddError(const CString& title, const CString& text, int kind) {
    AddErrorRecord(m_impl->paletteSet.get(), MakeErrorRecord(title, text, kind));
}

void CApp::AddError(const CString& title, const CString& text, const AcDbObjectId& id, int kind) {
    AddErrorRecord(m_impl->paletteSet.get(), MakeErrorRecord(title, text, id, kind));
}

void CApp::AddError(const CString& title, const CString& text, const AcDbExtents& extents,
                    int kind) {
    AddErrorRecord(m_impl->paletteSet.get(), MakeErrorRecord(title, text, extents, kind));
}

bool CApp::RefreshNavigator() { return m_impl->navigator.Refresh(); }

bool CApp::UpdateNavigatorItem(int objectCode, CObjPropBinder* binder, bool remove) {
    return m_impl->navigator.UpdateItem(objectCode, binder, remove);
}

CString CApp::GetProjectConfigFile(const CString& path) {
    return ProjectConfigFile(GetCurrProject(), path);
}

CProjectList& CApp::GetProjectList() { return m_impl->projects; }

const CProjectList& CApp::GetProjectList() const { return m_impl->projects; }

// The answer depends on the working database, so it can change when the user switches drawings and
// should not be kept. Callers here treat null as "the drawing belongs to no project".
ProjectEntry* CApp::GetCurrProject() {
    return FindDrawingProject(m_impl->projects, WorkingDatabase());
}

// Null until LoadBaseModel succeeds. The next load destroys this object, so the pointer must not
// be held across it.
BaseModel::CBaseModel* CApp::GetBaseModel() { return m_impl->baseModel.get(); }

const BaseModel::CBaseModel* CApp::GetBaseModel() const { return m_impl->baseModel.get(); }

const CIntersectOptXML* CApp::GetIntersectOptXML() { return m_impl->config.GetIntersectOptXML(); }
CCatalogue* CApp::GetCatalogue() { return &m_impl->config.GetCatalogue(); }

const tracing::CSystemRulesHolder* CApp::GetSystemRulesHolder() {
    return m_impl->config.GetSystemRulesHolder();
}
const CLayingRules* CApp::GetLayingRules() { return &m_impl->config.GetLayingRules(); }
const CDeviceConstructHolder* CApp::GetDeviceConstructHolder() {
    return m_impl->config.GetDeviceConstructHolder();
}
const CTraceCutProjectHolder* CApp::GetTraceCutTemplates() {
    return &m_impl->config.GetTraceCutTemplates();
}

CTraceCutProjectList* CApp::GetTraceCutProjects() { return &m_impl->config.GetTraceCutProjects(); }

const CDistConfigHolder* CApp::GetDistConfigHolder() {
    return m_impl->config.GetDistConfigHolder();
}

HINSTANCE CApp::GetResourceModule() { return WarmlineInstance(); }

CLayerOptMap* CApp::GetLayerConfigs() { return &m_impl->config.GetOptions().GetLayers(); }

bool CApp::LoadBaseModel() {
    std::unique_ptr<BaseModel::CBaseModel>& model = m_impl->baseModel;
    // The old model goes first, so a failed load leaves none at all and not the model of another
    // project.
    model.reset();
    const ProjectEntry* project = GetCurrProject();
    if (project == nullptr) return false;
    model = ReadBaseModel(BaseModelFile(*project), m_impl->config.GetBaseModelConfig());
    return model != nullptr;
}

bool CApp::SaveBaseModel() { return WriteBaseModel(GetCurrProject(), m_impl->baseModel.get()); }

bool CApp::SaveOptions() { return m_impl->config.SaveOptions(); }

BaseModel::BaseModelConfig* CApp::GetBaseModelConfig() {
    return &m_impl->config.GetBaseModelConfig();
}

// On false the title is left as the caller had it.
bool CApp::GetCurrProjectTitle(CString& title) {
    const ProjectEntry* project = GetCurrProject();
    if (project == nullptr) return false;
    title = project->treeName;
    return true;
}

bool CApp::GetCurrProjectFile(CString& path) {
    const ProjectEntry* project = GetCurrProject();
    if (project == nullptr) return false;
    path = project->projectPath;
    return true;
}

void CApp::ShowOptions(bool full) {
    CAppConfig& config = m_impl->config;
    INT_PTR result = 0;
    if (full) {
        result = config.GetOptions().ShowAdvancedDlg();
    } else {
        result = ShowOptionsDlg();
    }
    // Leaving the dialog in any way other than OK stores neither the palette state nor the
    // options.
    if (result != IDOK) return;
    if (m_impl->paletteSet != nullptr) StorePaletteState(*m_impl->paletteSet);
    // Outside any project the data folder's options; a project whose configuration folder
    // cannot be made keeps its options unsaved.
    CString folder;
    const ProjectEntry* project = GetCurrProject();
    if (project != nullptr && !GetProjectConfigFolder(project->projectPath, folder)) return;
    if (config.SaveOptionsAs(folder)) return;
    // The folder and the file name are joined as they are, so the folder is taken to end with a
    // separator. An empty folder is shown as the data root.
    ReportOptionsSaveFailure((folder.IsEmpty() ? g_dataRoot.GetPath() : folder) + L"Настройки.xml");
}

// The same lookup as the member function, for code that has no application at hand. It throws when
// none is set.
CString GetProjectConfigFile(const CString& path) {
    return ProjectConfigFile(GetApp()->GetCurrProject(), path);
}

// Tests the pointer itself where GetApp would throw, so a caller gets null when no application is
// running. A draft that is already known is returned as it is; otherwise the file is loaded as a
// side draft and searched for again, and a failed load also gives null.
CWLDraft* GetDraftByPath(const CString& path) {
    if (g_app == nullptr) return nullptr;
    if (CWLDraft* draft = g_app->FindDraft(path)) return draft;
    return g_app->LoadSideDraft(path) ? g_app->FindDraft(path) : nullptr;
}

}  // namespace wl
