/*
 * Resets a project and rebuilds its contents from the template in a fixed order. Tables are
 * evaluated first because the net step looks up the main table in the project; devices and
 * dimensions follow. A failing step stops the chain, and what was already cleared or built stays
 * that way.
 */
#include "warmline/trace-cuts/TemplateToProject.h"

namespace wl {

bool CTemplateToProject::Apply(const CString& name) {
    m_project->SetTemplateName(m_template->name);
    m_project->SetName(name);
    m_project->GetBuildingDevices().clear();
    m_project->ClearNets();
    m_project->GetTables().clear();
    // The plain copy is in place before EvaluateDimensions receives it as its target.
    m_project->GetDimensions() = m_template->dimensions;
    m_project->SetViews(m_template->views);
    return BuildTables(m_template->tables, m_project->GetTables()) &&
           BuildNets(m_template->netDevices, *m_project) &&
           BuildDevices(m_template->buildingDevices, m_project->GetBuildingDevices()) &&
           EvaluateDimensions(m_template->dimensions, m_project->GetDimensions());
}

bool CTemplateToProject::BuildTables(const std::vector<CTraceCutTable>& templateTables,
                                     std::vector<CTraceCutTable>& projectTables) {
    projectTables.clear();
    for (const CTraceCutTable& templateTable : templateTables) {
        CTraceCutTable table;
        // A table that cannot be evaluated is left out without stopping the others; the step fails
        // only if none remains.
        if (EvaluateTable(templateTable, table)) projectTables.push_back(table);
    }
    return !projectTables.empty();
}

bool CTemplateToProject::BuildNets(const std::vector<CTraceCutTemplateDevice>& slots,
                                   CTraceCutProject& project) {
    TraceCutNetProp net;
    net.SetNet(BaseModel::CNet(L"", L"", -1, 0.0, 0.0, BaseModel::NetFlags{}, -1));
    BuildDevices(slots, net.GetDevices());
    project.AppendNet(net);
    // Matters when a net is added to a project already filled: an existing support net is not
    // doubled.
    if (project.FindNet(kSupportMarking) != nullptr) return true;
    const CTraceCutTable* mainTable = project.GetMainTable();
    if (mainTable == nullptr) return false;
    if (mainTable->GetFieldValue(kSupportWidthField).IsEmpty()) return true;
    // The same net object is appended again under the support marking, so both nets start from the
    // same device slots.
    net.SetMarking(kSupportMarking);
    project.AppendNet(net);
    return true;
}

bool CTemplateToProject::BuildDevices(const std::vector<CTraceCutTemplateDevice>& slots,
                                      std::vector<TraceCutDevice>& devices) {
    devices.clear();
    for (const CTraceCutTemplateDevice& slot : slots)
        devices.emplace_back(slot.purpose, slot.name, slot.gost, slot.view2d, slot.view3d);
    return true;
}

}  // namespace wl
