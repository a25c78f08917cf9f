#include "warmline/plan-traces/pattern/PlanDialog.h"

#include "platform/ed/ModuleResourceOverride.h"
#include "warmline/shell/Folders.h"

namespace wl::plan {

INT_PTR ShowPlanDialog(CDialog& dialog) {
    const CAcModuleResourceOverride resources(ModuleInstance());
    return dialog.DoModal();
}

}  // namespace wl::plan
