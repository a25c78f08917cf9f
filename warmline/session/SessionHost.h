#pragma once
// What a drawing session and its objects need of the application they run in: the project
// error list, the navigator palette, the base network model and the configuration folder of
// the current project, and the session of the drawing being worked on. The plug-in's
// application object answers; without a host errors go nowhere, the navigator is hidden, and
// there is neither a base model nor a current session.

#include <vector>

#include "options/layers/LayerOptConfig.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

class CCatalogue;
class CDeviceConstructHolder;
class IDevice;

namespace tracing {
class CSystemRulesHolder;
}

class AcDbExtents;
class AcDbObjectId;

namespace wl {

namespace BaseModel {
class CBaseModel;
struct BaseModelConfig;
}  // namespace BaseModel

class CWLDraft;
class CObjPropBinder;
class CPlanModel;
class CIntersectOptXML;
class CTraceCutProjectHolder;
class CTraceCutProjectList;
class CDistConfigHolder;
struct CLayingRules;

// The kinds of the rows a session hands the error palette.
namespace row_kinds {
inline constexpr int kError = 0;
inline constexpr int kWarning = 1;
inline constexpr int kNote = 2;
}  // namespace row_kinds

class ISessionHost {
public:
    // Kind 0 is an error, 2 a note, any other a warning (`row_kinds`).
    virtual void AddError(const CString& title, const CString& text, int kind) = 0;
    // Bound to the entity, or to the extents, which the palette zooms to.
    virtual void AddError(const CString& title, const CString& text, const AcDbObjectId& id,
                          int kind) = 0;
    virtual void AddError(const CString& title, const CString& text, const AcDbExtents& extents,
                          int kind) = 0;
    // Refreshes the object's item under the node of its object code, or with `remove` takes it
    // away; false while the navigator is hidden.
    virtual bool UpdateNavigatorItem(int objectCode, CObjPropBinder* binder, bool remove) = 0;
    // The file of the same name in the current project's configuration folder when it is
    // there, else the path.
    virtual CString GetProjectConfigFile(const CString& path) = 0;
    virtual BaseModel::CBaseModel* GetBaseModel() = 0;
    // Writes the base model into the current project; the command line tells why it could not.
    virtual bool SaveBaseModel() { return false; }
    // Writes the options file from the options as they stand; false when it could not.
    virtual bool SaveOptions() { return false; }
    // The configuration the base model is made over; null without.
    virtual BaseModel::BaseModelConfig* GetBaseModelConfig() { return nullptr; }
    // The title of the current project's entry; false outside any project.
    virtual bool GetCurrProjectTitle(CString&) { return false; }
    // The file of the current project's entry; false outside any project.
    virtual bool GetCurrProjectFile(CString&) { return false; }
    virtual CWLDraft* GetCurrentDraft() = 0;
    // The session of the working drawing when one is made already; never makes one. A host
    // that makes no session on demand answers its current one.
    virtual CWLDraft* FindCurrentDraft() { return GetCurrentDraft(); }
    // The clearance rules of the crossings as the configuration read them; null without.
    virtual const CIntersectOptXML* GetIntersectOptXML() { return nullptr; }
    // The device catalogue of the configuration; null without.
    virtual CCatalogue* GetCatalogue() { return nullptr; }
    // The tracing rules of the configuration; null without.
    virtual const tracing::CSystemRulesHolder* GetSystemRulesHolder() { return nullptr; }
    // The laying rules of the configuration; null without.
    virtual const CLayingRules* GetLayingRules() { return nullptr; }
    // Fills the device from the drawing's device catalogue by its key; false when not there.
    virtual bool GetDrawingDevice(const CString& /*key*/, IDevice* /*device*/) { return false; }
    // The device construction files and the cross-section templates of the configuration;
    // null without.
    virtual const CDeviceConstructHolder* GetDeviceConstructHolder() { return nullptr; }
    virtual const CTraceCutProjectHolder* GetTraceCutTemplates() { return nullptr; }
    // The saved cross-section projects and the clearance rules the editor lays nets by;
    // null without.
    virtual CTraceCutProjectList* GetTraceCutProjects() { return nullptr; }
    virtual const CDistConfigHolder* GetDistConfigHolder() { return nullptr; }
    // The current drawing's objects and trace cuts, without the graph; false without a
    // trace cut.
    virtual bool CollectPlanModel(CPlanModel& /*model*/) { return false; }
    // The project a plan model is gathered from (the working drawing's, else the current
    // one): its additional data and its drawings in its order. False without a project or
    // when its file cannot be read.
    virtual bool GetModelProject(CString& /*additionalData*/, std::vector<CString>& /*drawings*/) {
        return false;
    }
    // The session of a project drawing, read into a side draft unless a document shows it;
    // null when it cannot be read (the palette says why).
    virtual CWLDraft* LoadProjectDraft(const CString& /*path*/) { return nullptr; }
    // Makes the drawing the active document, opening it when it is not open; with `report`
    // the failures go to the error palette. False without a host that shows documents.
    virtual bool OpenDraft(const CString& /*path*/, bool /*report*/) { return false; }
    // The module the plan dialogs' templates come from; null keeps the current resources.
    virtual HINSTANCE GetResourceModule() { return nullptr; }
    // The layer configurations of the options, which the option editors offer; null without.
    virtual CLayerOptMap* GetLayerConfigs() { return nullptr; }

protected:
    ~ISessionHost() = default;
};

// Not owned; null takes the host away.
void SetSessionHost(ISessionHost* host);
ISessionHost* GetSessionHost();

}  // namespace wl
