#include "project/ui/properties/ItemFillers.h"

#include "controls/ChoiceProperties.h"
#include "platform/ed/WhoHasInfo.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/properties/PropertyRows.h"

namespace kest::project {

void SolutionFiller::FillProperties(CMFCPropertyGridProperty* group) {
    AddPropertyRows(group, {{ui::PropComputerName, ui::PropNameDesc, m_info.name},
                            {ui::PropUserName, ui::PropNameDesc, m_info.path},
                            {ui::PropProjectCount, ui::PropProjectCountDesc, m_info.description}});
}

void ProjectFiller::FillProperties(CMFCPropertyGridProperty* group) {
    AddPropertyRows(group,
                    {{ui::PropName, ui::PropNameDesc, m_info.name, true},
                     {ui::PropPath, ui::PropPathDesc, m_info.path},
                     {ui::PropDescription, ui::PropDescriptionDesc, m_info.description, true}});
}

void ProjFilterFiller::FillProperties(CMFCPropertyGridProperty* group) {
    AddPropertyRows(group,
                    {{ui::PropName, ui::PropNameDesc, m_info.name, true, true},
                     {ui::PropPath, ui::PropPathDesc, m_info.path},
                     {ui::PropDescription, ui::PropDescriptionDesc, m_info.description, true}});
}

void ProjFileFiller::FillProperties(CMFCPropertyGridProperty* group) {
    if (group == nullptr) return;
    ACHAR user[platform::ed::kWhoHasTextSize] = {};
    ACHAR computer[platform::ed::kWhoHasTextSize] = {};
    ACHAR time[platform::ed::kWhoHasTextSize] = {};
    const bool inUse = acedGetWhoHasInfo(m_info.path, user, computer, time);
    AddPropertyRows(group,
                    {{ui::PropName, ui::PropNameDesc, m_info.name, !inUse, true},
                     {ui::PropPath, ui::PropPathDesc, m_info.path},
                     {ui::PropDescription, ui::PropDescriptionDesc, m_info.description, true}});
    if (!inUse) return;
    auto* grid = dynamic_cast<kest::controls::CParentGridProperty*>(group);
    CMFCPropertyGridCtrl* parentGrid = grid != nullptr ? grid->GetParentGrid() : nullptr;
    if (parentGrid == nullptr) return;
    auto* opened = new CMFCPropertyGridProperty(ui::PropOpenedBy);
    AddPropertyRows(opened, {{ui::PropUser, ui::PropUserDesc, user},
                             {ui::PropComputer, ui::PropComputerDesc, computer},
                             {ui::PropTime, ui::PropTimeDesc, time}});
    parentGrid->AddProperty(opened);
}

}  // namespace kest::project
