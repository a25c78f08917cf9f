/*
 * Ties the pump stations to their driver and their properties dialog, and sends edits of a placed
 * station through EditOnTrace.
 */
#include "warmline/plan-nodes/pump/PumpPlantCollection.h"

#include "warmline/plan-nodes/pump/PumpPlantDlg.h"
#include "warmline/plan-nodes/pump/PumpPlantDriver.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

CPumpPlantCollection::CPumpPlantCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CPumpPlantDriver) {}

// The dialog writes to the record on OK alone, so after false the caller's values are unchanged.
bool CPumpPlantCollection::EditInfo(PumpPlantInfo& info) {
    CPumpPlantDlg dialog(info);
    return ShowPlanDialog(dialog) == IDOK;
}

bool CPumpPlantCollection::EditObject(const AcDbObjectId& id) {
    // A station keeps the trace's direction.
    return EditOnTrace(*this, id, [](const PumpPlantInfo&) { return 0.0; });
}

}  // namespace wl::plan
