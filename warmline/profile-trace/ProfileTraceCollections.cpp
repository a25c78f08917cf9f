/*
 * Fills the draft registry with one slot for the profile traces and one for each kind of the plan
 * strip, then adds a check that runs over the trace collection of the draft it is handed.
 */
#include "warmline/profile-trace/ProfileTraceCollections.h"

#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/DraftRegistry.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

void RegisterProfileTraceKinds(CDraftRegistry& registry) {
    registry.Register<DraftSlot::ProfTraceCollection>();
    registry.Register<DraftSlot::ProfPLineTraceCollection>();
    registry.Register<DraftSlot::ProfPLineCPCollection>();
    registry.Register<DraftSlot::ProfPLineTermalUnitCollection>();
    registry.Register<DraftSlot::ProfPLineSLSupCollection>();
    registry.Register<DraftSlot::ProfPLineFixSupCollection>();
    registry.Register<DraftSlot::ProfPLinePumpPlantCollection>();
    registry.Register<DraftSlot::ProfPLineOverfallCollection>();
    registry.Register<DraftSlot::ProfPLineCompensatorCollection>();
    registry.Register<DraftSlot::ProfPLineCanalCollection>();
    registry.Register<DraftSlot::ProfPLineDrainageCollection>();
    registry.Register<DraftSlot::ProfPLineIntersectCollection>();
    registry.Register<DraftSlot::ProfPLineSourceCollection>();
    registry.Register<DraftSlot::ProfPLineCustomerCollection>();
    registry.Register<DraftSlot::ProfPLineConnectionCollection>();
    registry.Register<DraftSlot::ProfPLineTurnCollection>();
    registry.Register<DraftSlot::ProfPLineDimCollection>();
    // The lambda captures nothing and works on the draft passed to it, so it holds no reference
    // that could outlive a drawing. CheckTraces returns at once when there is no session host to
    // report to.
    registry.AddCheck([](CWLDraft& draft) { draft.GetProfTraceCollection().CheckTraces(); });
}

}  // namespace wl::profile
