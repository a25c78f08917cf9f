#pragma once
// The application object: every command reaches the configuration, the projects with their
// palettes, and the drawing sessions through it. Only the configuration is built yet; the
// calls on the projects, palettes, reactors and drawing sessions answer as a session without
// projects or open drawing sessions does.

#include "platform/base/strings/CString.h"
#include "warmline/module/AppConfig.h"

namespace wl {

class CWLDraft;
class CDeviceRegister;
struct ProjectEntry;

class CApp {
public:
    CAppConfig& GetConfig() { return m_config; }

    // The document-manager and editor reactors.
    void Start() {}
    void Stop() {}
    // The project palettes and the project list.
    void StartProjects() {}
    void DestroyPalettes() {}

    // The project error palette; nothing is recorded while it does not exist.
    void ClearErrors() {}
    void ShowErrors() {}
    void AddError(const CString& /*title*/, const CString& /*text*/, int /*kind*/) {}

    // The project the working drawing belongs to; none while there is no project list.
    ProjectEntry* GetCurrProject() { return nullptr; }

    // The settings dialog, or with `full` the advanced one; OK saves the options.
    void ShowOptions(bool full);

    // The session of the drawing being worked on; none while no drawing has one.
    CWLDraft* GetCurrentDraft() { return nullptr; }
    CDeviceRegister* GetDeviceRegister() { return nullptr; }

private:
    CAppConfig m_config;
};

// Valid once start-up has set it; a call before ends the process.
CApp* GetApp();
void SetApp(CApp* app);

}  // namespace wl
