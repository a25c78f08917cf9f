#include "warmline/project/base-model-ui/BaseModelCommands.h"

#include "platform/basemodelui/ModelDlg.h"
#include "platform/basemodelui/TemplateDlg.h"
#include "platform/ed/CommandLine.h"
#include "warmline/module/App.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/shell/Folders.h"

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

void BaseModelFilesCommand() {
    const CString folder = g_modelFolder.GetPath();
    BaseModel::BaseModelConfig edited = *GetApp()->GetBaseModelConfig();
    if (BaseModel::ShowTemplateDlg(edited, nullptr) != 1) return;
    const CString agents = folder + L"Теплоносители.xml";
    const CString systems = folder + L"Системы.xml";
    const CString nets = folder + L"Сети.xml";
    // A file that could not be written is named; the confirmed templates are taken all the same.
    if (!edited.m_AgentPropTemplates.Save(agents))
        acutPrintf(L"\nНе удалось сохранить файл %s", agents.GetString());
    if (!edited.m_SystemTemplates.Save(systems))
        acutPrintf(L"\nНе удалось сохранить файл %s", systems.GetString());
    if (!edited.m_NetTemplates.Save(nets))
        acutPrintf(L"\nНе удалось сохранить файл %s", nets.GetString());
    *GetApp()->GetBaseModelConfig() = edited;
}

}  // namespace wl
