/*
 * Lets the user choose a climate for the current project and merges it into the additional data of
 * the project file.
 */
#include "warmline/project/properties/ClimatCommand.h"

#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "project/model/ProjectHolder.h"
#include "warmline/climate/ProjectData.h"
#include "warmline/module/App.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/project/climate-ui/ChooseClimat.h"

namespace wl {

void ProjectClimatCommand() {
    const ProjectEntry* project = GetApp()->GetCurrProject();
    if (project == nullptr) {
        acutPrintf(L"\nНет активного проекта! Создайте или выберите проект.");
        return;
    }
    CClimatInfo climate;
    if (!ChooseClimat(climate)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    // The file is loaded only after the choice is made, so an abandoned choice leaves it
    // untouched. A failed load ends the command before anything is saved.
    kest::project::CProjectHolder holder;
    if (!holder.Load(project->projectPath)) return;
    holder.SetAddData(WithProjectClimate(holder.GetAddData(), climate));
    holder.Save(project->projectPath);
}

}  // namespace wl
