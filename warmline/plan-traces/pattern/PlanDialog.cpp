#include "warmline/plan-traces/pattern/PlanDialog.h"

#include "platform/base/modules/Resources.h"
#include "platform/ui/dialogs/Dialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

bool ShowPlanDialog(CDialog& dialog) {
    const HINSTANCE resources = DialogResources();
    if (resources == nullptr) return dialog.DoModal() == IDOK;
    const platform::ResourceHandleScope scope(resources);
    return dialog.DoModal() == IDOK;
}

}  // namespace wl::plan
