#include "warmline/plan-traces/pattern/PlanDialog.h"

#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/dialogs/Dialog.h"
#include "warmline/session/SessionHost.h"

namespace wl::plan {

bool ShowPlanDialog(CDialog& dialog) {
    ISessionHost* host = GetSessionHost();
    const CAcModuleResourceOverride resources(host != nullptr ? host->GetResourceModule()
                                                              : nullptr);
    return dialog.DoModal() == IDOK;
}

}  // namespace wl::plan
