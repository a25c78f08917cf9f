#include "warmline/project/base-model-ui/BaseModelCommands.h"

#include "platform/basemodelui/ModelDlg.h"
#include "platform/ed/CommandLine.h"
#include "warmline/module/App.h"
#include "warmline/project/ProjectEntry.h"

namespace wl {

void BaseModelCommand() {
    BaseModel::CBaseModel* model = GetApp()->GetBaseModel();
    const ProjectEntry* project = GetApp()->GetCurrProject();
    if (model == nullptr || project == nullptr) {
        acutPrintf(L"\nНет активного проекта! Создайте или выберите проект.");
        return;
    }
    BaseModel::ShowModelDlg(model, *GetApp()->GetBaseModelConfig(), project->treeName, nullptr,
                            nullptr, nullptr);
    GetApp()->SaveBaseModel();
}

}  // namespace wl
