#pragma once
// The application object: every command reaches the configuration, the projects with their
// palettes, and the drawing sessions through it. It is a handle over its implementation.
// The drawing sessions, the device register and the reactors are not built yet; those calls
// answer as a session without open drawing sessions does.

#include "platform/base/strings/CString.h"
#include "warmline/module/AppConfig.h"

class AcDbObjectId;
class AcDbExtents;

namespace wl {

namespace BaseModel {
class CBaseModel;
}

class CAppImpl;
class CWLDraft;
class CDeviceRegister;
class CObjPropBinder;
class CProjectList;
struct ProjectEntry;

class CApp {
public:
    CApp();
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;
    virtual ~CApp();

    CAppConfig& GetConfig();

    // The document-manager and editor reactors.
    void Start() {}
    void Stop() {}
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
    void AddError(const CString& title, const CString& text, int kind);
    void AddError(const CString& title, const CString& text, const AcDbObjectId& id, int kind);
    void AddError(const CString& title, const CString& text, const AcDbExtents& extents, int kind);

    // The navigator of the drawing's objects; false while it is not shown.
    bool RefreshNavigator();
    bool UpdateNavigatorItem(int action, CObjPropBinder* binder, bool fromRoot);

    CProjectList& GetProjectList();
    const CProjectList& GetProjectList() const;
    // The project listing the working drawing, or null.
    ProjectEntry* GetCurrProject();

    // The base network model of the current project; null when none is loaded.
    BaseModel::CBaseModel* GetBaseModel();
    const BaseModel::CBaseModel* GetBaseModel() const;
    // "Модель.xml" beside the current project's file; a missing file gives an empty model,
    // a damaged one none and false.
    bool LoadBaseModel();
    bool SaveBaseModel();

    // The settings dialog, or with `full` the advanced one; OK saves the options for the
    // working drawing's project, or for the data folder outside any project.
    void ShowOptions(bool full);

    // The session of the drawing being worked on; none while no drawing has one.
    CWLDraft* GetCurrentDraft() { return nullptr; }
    CDeviceRegister* GetDeviceRegister() { return nullptr; }

private:
    CAppImpl* m_impl;
};

// Valid once start-up has set it; a call before ends the process.
CApp* GetApp();
void SetApp(CApp* app);

// The file of the same name in the current project's configuration folder when there is
// one, else the path itself; the folder is made on the way.
CString GetProjectConfigFile(const CString& path);

}  // namespace wl
