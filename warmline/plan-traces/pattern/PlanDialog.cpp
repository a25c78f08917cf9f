/*
 * Runs a dialog modally; when the host names a resource module, the scope holding it lives until
 * DoModal has returned.
 */
#include "warmline/plan-traces/pattern/PlanDialog.h"

#include "platform/base/modules/Resources.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

INT_PTR ShowPlanDialog(CDialog& dialog) {
    const HINSTANCE resources = DialogResources();
    if (resources == nullptr) return dialog.DoModal();
    const platform::ResourceHandleScope scope(resources);
    return dialog.DoModal();
}

}  // namespace wl::plan
