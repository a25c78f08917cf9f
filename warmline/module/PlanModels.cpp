// The plan models of the project's networks, each built by a builder of its own for the one
// request, and the context of the last profile built, which the profile commands keep here.

#include "platform/ed/CommandLine.h"
#include "project/model/ProjectHolder.h"
#include "warmline/module/App.h"
#include "warmline/module/AppImpl.h"
#include "warmline/plan-model/ModelReports.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/project/ProjectList.h"

namespace wl {

// Tells whether a profile is kept. GetLastProfile returns true either way, so its result cannot be
// used for that.
bool CApp::HasLastProfile() const { return m_impl->lastProfile.IsKept(); }

bool CApp::GetLastProfile(CString& name, AcArray<AcGePoint2d>& points, CProfInfo& info,
                          CPlanModel& model) const {
    m_impl->lastProfile.Get(name, points, info, model);
    return true;
}

// Hands the whole context on in one call, so that name, points, information and model stay those
// of the same profile.
bool CApp::SetLastProfile(const CString& name, const AcArray<AcGePoint2d>& points,
                          const CProfInfo& info, const CPlanModel& model) {
    m_impl->lastProfile.Keep(name, points, info, model);
    return true;
}

void CApp::ResetLastProfile() { m_impl->lastProfile.Reset(); }

bool CApp::CollectPlanObjects(CPlanModel& model) {
    return CPlanModelBuilder().CollectObjects(model);
}

// The profile name is not used: the graph is built the same way with or without it.
bool CApp::BuildPlanModel(CPlanModel& model, const CString* /*profileName*/) {
    return CPlanModelBuilder().BuildGraph(model);
}

bool CApp::BuildFullPlanModel(CPlanModel& model) {
    return CPlanModelBuilder().BuildFullModel(model);
}

bool CApp::CollectPlanModel(CPlanModel& model) {
    return CPlanModelBuilder().BuildWithTraceCuts(model);
}

bool CApp::BuildProfileModel(const CPlanModel& complete, const std::vector<std::size_t>& pathEdges,
                             const AcArray<AcGePoint2d>& pathPoints, CPlanModel& profile,
                             CProfInfo& info) {
    return CPlanModelBuilder().BuildProfileModel(complete, pathEdges, pathPoints, profile, info);
}

// Works in a fixed order: the full plan model, the report of segments without a profile, the
// tracing model made from the plan model, then the tracing itself. The first step that fails
// prints its message and ends the call, and both arguments keep whatever was filled by then, so
// use them only after true.
bool CApp::TracePlanModel(CPlanModel& model, CTracingModel& tracing) {
    if (!CPlanModelBuilder().BuildFullModel(model)) {
        acutPrintf(L"\nНе удалось собрать полную модель проекта!");
        return false;
    }
    // Unlaid segments do not stop the work. The answer is kept to explain a failed RunTracing
    // below, since pipe elevations are taken from the profiles.
    const bool unlaid = ReportSegmentsWithoutProfile(model);
    if (!CTracingBuilder().Build(model, tracing)) {
        acutPrintf(L"\nТест линий сетей провалился!");
        return false;
    }
    if (!tracing.RunTracing()) {
        if (unlaid)
            acutPrintf(
                L"\nНе все сегменты трассы проложены профилями, а отметки труб берутся "
                L"из профилей.");
        acutPrintf(L"\nНе удалось выполнить трассировку модели!");
        return false;
    }
    return true;
}

// The entry from GetCurrProject wins; the project list's current one is the fallback. Both outputs
// are written only after the project file has loaded, so a false result leaves them untouched. The
// additional data comes from the file just read, the drawings from the list's entry.
bool CApp::GetModelProject(CString& additionalData, std::vector<CString>& drawings) {
    const ProjectEntry* entry = GetCurrProject();
    if (entry == nullptr) entry = GetProjectList().GetCurrent();
    if (entry == nullptr) return false;
    kest::project::CProjectHolder project;
    if (!project.Load(entry->projectPath)) return false;
    additionalData = project.GetAddData();
    drawings = entry->GetDrawings();
    return true;
}

// Gives null when the load fails or no session is found under the path. The pointer is for the
// running command only: the editor reactor releases side sessions when a plug-in command ends.
CWLDraft* CApp::LoadProjectDraft(const CString& path) {
    return LoadSideDraft(path) ? FindDraft(path) : nullptr;
}

// Called while a drawing is being destroyed, before its session is closed, so that the kept
// profile does not outlast the session it came from.
void CAppImpl::ForgetModelsOf(const CWLDraft* draft) { lastProfile.Forget(draft); }

// For callers that need the tracing alone: the plan model is built for this call and dropped on
// return.
bool CApp::TraceProjectModel(CTracingModel& tracing) {
    CPlanModel model;
    return TracePlanModel(model, tracing);
}

}  // namespace wl
