#include "warmline/project/climate-ui/ChooseClimat.h"

#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/acad/AcadFrame.h"
#include "warmline/module/App.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/project/climate-ui/ClimatDialog.h"
#include "warmline/shell/Folders.h"

namespace wl {

bool ChooseClimat(CClimatInfo& info) {
    std::vector<CClimatDocument>& list = GetApp()->GetConfig().GetClimateList();
    const CAcModuleResourceOverride resources(WarmlineInstance());
    CClimatDialog dialog(list, OptionValue<CString>(L"project-opt", L"def-climat-doc"),
                         g_dataRoot.GetPath() + L"Климатические условия.xml", acedGetAcadFrame());
    return dialog.DoModal() == IDOK && dialog.GetChosenClimat(info);
}

}  // namespace wl
