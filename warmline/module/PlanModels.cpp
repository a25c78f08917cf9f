// The plan models of the project's networks, each built by a builder of its own for the one
// request, and the context of the last profile built, which the profile commands keep here.

#include "platform/ed/CommandLine.h"
#include "warmline/module/App.h"
#include "warmline/module/AppImpl.h"

namespace wl {

bool CApp::HasLastProfile() const { return !m_impl->lastProfileName.IsEmpty(); }

bool CApp::GetLastProfile(CString& name, AcArray<AcGePoint2d>& points, CProfInfo& info,
                          CPlanModel& model) const {
    name = m_impl->lastProfileName;
    points = m_impl->lastProfilePoints;
    info = m_impl->lastProfileInfo;
    model = m_impl->lastPlanModel;
    return true;
}

bool CApp::SetLastProfile(const CString& name, const AcArray<AcGePoint2d>& points,
                          const CProfInfo& info, const CPlanModel& model) {
    m_impl->lastProfileName = name;
    m_impl->lastProfilePoints = points;
    m_impl->lastProfileInfo = info;
    m_impl->lastPlanModel = model;
    return true;
}

void CApp::ResetLastProfile() {
    m_impl->lastProfileName.Empty();
    m_impl->lastProfilePoints.setLogicalLength(0);
    m_impl->lastProfileInfo = CProfInfo();
    m_impl->lastPlanModel = CPlanModel();
}

bool CApp::CollectPlanObjects(CPlanModel& model) {
    return CPlanModelBuilder().CollectObjects(model);
}

bool CApp::BuildPlanModel(CPlanModel& model, const CString* profileName) {
    return CPlanModelBuilder().BuildGraph(model, profileName);
}

bool CApp::BuildFullPlanModel(CPlanModel& model) {
    return CPlanModelBuilder().BuildFullModel(model, nullptr);
}

bool CApp::CollectPlanModel(CPlanModel& model) {
    return CPlanModelBuilder().BuildWithTraceCuts(model);
}

bool CApp::BuildProfileModel(const CPlanModel& complete, const std::vector<std::size_t>& pathEdges,
                             const AcArray<AcGePoint2d>& pathPoints, CPlanModel& profile,
                             CProfInfo& info) {
    return CPlanModelBuilder().BuildProfileModel(complete, pathEdges, pathPoints, profile, info);
}

bool CApp::TracePlanModel(CPlanModel& model, CTracingModel& tracing) {
    if (!CPlanModelBuilder().BuildFullModel(model, nullptr)) {
        acutPrintf(L"\nНе удалось собрать полную модель проекта!");
        return false;
    }
    if (!CTracingBuilder().Build(model, tracing)) {
        acutPrintf(L"\nТест линий сетей провалился!");
        return false;
    }
    if (!tracing.RunTracing()) {
        acutPrintf(L"\nНе удалось выполнить трассировку модели!");
        return false;
    }
    return true;
}

bool CApp::TraceProjectModel(CTracingModel& tracing) {
    CPlanModel model;
    return TracePlanModel(model, tracing);
}

}  // namespace wl
