#pragma once
// The application object: every command reaches the configuration, the projects with their
// palettes, and the drawing sessions through it. It is a handle over its implementation. It
// follows the documents as the document manager's reactor, making a drawing session for each
// drawing the first time one is asked for and dropping it with its document; drawings that
// are not open are read into side sessions that live until the plug-in's command ends. It is
// the drawing sessions' host from its construction to its destruction, and holds the device
// register through which the specification module reaches the drawings' devices.

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "warmline/module/AppConfig.h"
#include "warmline/session/SessionHost.h"

class AcDbObjectId;
class AcDbExtents;
class CProfInfo;
class IDevice;

namespace wl {

namespace BaseModel {
class CBaseModel;
}

class CAppImpl;
class CWLDraft;
class CDeviceRegister;
class CPlanModel;
class CTracingModel;
class CObjPropBinder;
class CProjectList;
struct ProjectEntry;

class CApp : public ISessionHost {
public:
    CApp();
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;
    virtual ~CApp();

    CAppConfig& GetConfig();

    // Listens to the document manager and to the editor ("AcEditor" of the run-time
    // registry), until Stop.
    void Start();
    void Stop();
    // The project palettes, after the options are loaded, and the project list.
    void StartProjects();
    // Stores the palettes' state into the options and takes them down.
    void DestroyPalettes();
    // Fills an empty palette set once; then shows it when asked and sets its roll-up. False
    // without a palette set.
    bool CreatePalettes(bool show, bool autoRollup);

    // The project error palette; nothing is recorded while it does not exist. Kind 0 is an
    // error, 2 a note, any other a warning.
    void ClearErrors();
    void ShowErrors();
    void AddError(const CString& title, const CString& text, int kind) override;
    void AddError(const CString& title, const CString& text, const AcDbObjectId& id,
                  int kind) override;
    void AddError(const CString& title, const CString& text, const AcDbExtents& extents,
                  int kind) override;

    // The navigator of the drawing's objects; false while it is not shown.
    bool RefreshNavigator();
    bool UpdateNavigatorItem(int objectCode, CObjPropBinder* binder, bool remove) override;
    CString GetProjectConfigFile(const CString& path) override;

    CProjectList& GetProjectList();
    const CProjectList& GetProjectList() const;
    // The project listing the working drawing, or null.
    ProjectEntry* GetCurrProject();

    // The base network model of the current project; null when none is loaded.
    BaseModel::CBaseModel* GetBaseModel() override;
    const BaseModel::CBaseModel* GetBaseModel() const;
    // "Модель.xml" beside the current project's file; a missing file gives an empty model,
    // a damaged one none and false.
    bool LoadBaseModel();
    bool SaveBaseModel() override;
    bool SaveOptions() override;
    BaseModel::BaseModelConfig* GetBaseModelConfig() override;
    bool GetCurrProjectTitle(CString& title) override;
    bool GetCurrProjectFile(CString& path) override;

    // The settings dialog, or with `full` the advanced one; OK saves the options for the
    // working drawing's project, or for the data folder outside any project.
    void ShowOptions(bool full);

    // The session of the current document, made and loaded on first use, when the working
    // database is a document's; the side session of the working database when it is none's;
    // else null.
    CWLDraft* GetCurrentDraft() override;
    const CIntersectOptXML* GetIntersectOptXML() override;
    CCatalogue* GetCatalogue() override;
    const tracing::CSystemRulesHolder* GetSystemRulesHolder() override;
    const CLayingRules* GetLayingRules() override;
    const CDeviceConstructHolder* GetDeviceConstructHolder() override;
    const CTraceCutProjectHolder* GetTraceCutTemplates() override;
    CTraceCutProjectList* GetTraceCutProjects() override;
    const CDistConfigHolder* GetDistConfigHolder() override;
    HINSTANCE GetResourceModule() override;
    CLayerOptMap* GetLayerConfigs() override;
    // The session recorded for the document of the working database; never makes one.
    CWLDraft* FindCurrentDraft() override;
    // The session of the open document of that file (made on first use), else the side
    // session of the file, else null. Paths are compared without regard to case.
    CWLDraft* FindDraft(const CString& path);
    // Makes the drawing the active document, opening it when it is not open, and checks
    // that its session is there; with `report` the failures go to the error palette.
    bool OpenDraft(const CString& path, bool report) override;
    // Reads the drawing without a document into a side session; true at once when the file
    // has a session already.
    bool LoadSideDraft(const CString& path);
    void ReleaseSideDrafts();

    CDeviceRegister* GetDeviceRegister();
    // The device register's store and lookup by key in the current draft's device catalogue.
    bool AddDrawingDevice(const CString& key, IDevice& device);
    bool GetDrawingDevice(const CString& key, IDevice* device) override;

    // The context of the last profile built: its name (empty when none), path, geometry and
    // plan model.
    bool HasLastProfile() const;
    bool GetLastProfile(CString& name, AcArray<AcGePoint2d>& points, CProfInfo& info,
                        CPlanModel& model) const;
    bool SetLastProfile(const CString& name, const AcArray<AcGePoint2d>& points,
                        const CProfInfo& info, const CPlanModel& model);
    void ResetLastProfile();

    // Plan models built by a builder of their own for each request.
    bool CollectPlanObjects(CPlanModel& model);
    // A null name builds for every profile.
    bool BuildPlanModel(CPlanModel& model, const CString* profileName = nullptr);
    bool BuildFullPlanModel(CPlanModel& model);
    // Objects and trace cuts without the graph; false without a trace cut.
    bool CollectPlanModel(CPlanModel& model) override;
    // The working drawing's project, else the current one.
    bool GetModelProject(CString& additionalData, std::vector<CString>& drawings) override;
    CWLDraft* LoadProjectDraft(const CString& path) override;
    bool BuildProfileModel(const CPlanModel& complete, const std::vector<std::size_t>& pathEdges,
                           const AcArray<AcGePoint2d>& pathPoints, CPlanModel& profile,
                           CProfInfo& info);
    // The full model, then the tracing built from it and run; each failure is printed.
    bool TracePlanModel(CPlanModel& model, CTracingModel& tracing);
    bool TraceProjectModel(CTracingModel& tracing);

    void DisableDocumentActivation();
    void EnableDocumentActivation();

private:
    CAppImpl* m_impl;
};

// Asked for while start-up has not set it: a fault of the plug-in itself, which the command
// dispatch and the entry point report.
class CAppNotStarted : public std::logic_error {
public:
    CAppNotStarted();
};

// Throws CAppNotStarted until start-up has set it.
CApp* GetApp();
void SetApp(CApp* app);

// The file of the same name in the current project's configuration folder when there is
// one, else the path itself; the folder is made on the way.
CString GetProjectConfigFile(const CString& path);

// The session of a drawing by its file: of its open document, or of a side session, read
// in when there is none; null without an application object or when it cannot be read.
CWLDraft* GetDraftByPath(const CString& path);

}  // namespace wl
