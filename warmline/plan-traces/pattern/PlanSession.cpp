/*
 * Passes the plan objects' requests to the session host, fetched anew at each call, so no pointer
 * to it is kept here. Without a host the answer is null, false or the unchanged path, which
 * callers have to test for. The two log functions do not ask for the host.
 */
#include "warmline/plan-traces/pattern/PlanSession.h"

#include "warmline/session/SessionHost.h"
#include "warmline/shell/LogFile.h"

namespace wl::plan {

CWLDraft* CurrentDraft() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetCurrentDraft() : nullptr;
}

CWLDraft* FindCurrentDraft() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->FindCurrentDraft() : nullptr;
}

void WriteLogLine(const CString& text) { WriteLog(GetLogFile(), text); }

void LogFailedUpdate(const char* collectionClass, const wchar_t* operation) {
    // The narrow class name goes through CString because the rest of the line is wide text.
    WriteLogLine(CString(L"Ошибка в обновлении ") + CString(collectionClass) + L"::" + operation);
}

// False means no host or the host's own answer; the collections ignore it, so an edit stands
// without a navigator refresh.
bool UpdateNavigatorItem(int objectCode, CObjPropBinder* binder, bool remove) {
    ISessionHost* host = GetSessionHost();
    return host != nullptr && host->UpdateNavigatorItem(objectCode, binder, remove);
}

CString ProjectConfigFile(const CString& path) {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetProjectConfigFile(path) : path;
}

// Without a host the path is left as passed in, so read it only after true.
bool CurrentProjectFile(CString& path) {
    ISessionHost* host = GetSessionHost();
    return host != nullptr && host->GetCurrProjectFile(path);
}

const CIntersectOptXML* IntersectRules() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetIntersectOptXML() : nullptr;
}

CCatalogue* DeviceCatalogue() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetCatalogue() : nullptr;
}

bool CollectPlanModel(CPlanModel& model) {
    ISessionHost* host = GetSessionHost();
    return host != nullptr && host->CollectPlanModel(model);
}

bool SaveOptions() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr && host->SaveOptions();
}

// ShowPlanDialog takes null, from a missing host or from the host itself, as the sign to switch
// nothing.
HINSTANCE DialogResources() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetResourceModule() : nullptr;
}

CLayerOptMap* LayerConfigs() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetLayerConfigs() : nullptr;
}

}  // namespace wl::plan
