/*
 * Ties the drops' collection to their driver, their properties dialog and the shared edit on a
 * trace, to which EditObject passes the extra turn that depends on the direction.
 */
#include "warmline/plan-traces/drop/OverfallCollection.h"

#include <numbers>

#include "warmline/plan-traces/drop/OverfallDriver.h"
#include "warmline/plan-traces/drop/OverfallPropDlg.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

COverfallCollection::COverfallCollection(const IObjectCache& cache)
    : CPointCollection(cache, new COverfallDriver) {}

bool COverfallCollection::EditInfo(OverfallInfo& info) {
    COverfallPropDlg dialog(info);
    // The dialog writes to the record only on OK, so after false it is unchanged.
    return ShowPlanDialog(dialog) == IDOK;
}

bool COverfallCollection::EditObject(const AcDbObjectId& id) {
    // A drop that goes down points against the trace.
    return EditOnTrace(*this, id, [](const OverfallInfo& info) {
        // Radians: 0 for a drop that goes up, pi for one that goes down.
        return info.GetDirection() ? 0.0 : std::numbers::pi;
    });
}

}  // namespace wl::plan
