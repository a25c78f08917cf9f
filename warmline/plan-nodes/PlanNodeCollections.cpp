#include "warmline/plan-nodes/PlanNodeCollections.h"

#include "warmline/plan-nodes/TraceGraphBuild.h"
#include "warmline/session/DraftRegistry.h"

namespace wl::plan {

void RegisterPlanNodeKinds(CDraftRegistry& registry) {
    registry.Register<DraftSlot::FixedSupportCollection>();
    registry.Register<DraftSlot::CompensatorCollection>();
    registry.Register<DraftSlot::CameraCollection>();
    registry.Register<DraftSlot::SLSupportCollection>();
    registry.Register<DraftSlot::ConsumerPointCollection>();
    registry.Register<DraftSlot::PumpPlantCollection>();
    registry.Register<DraftSlot::SourcePointCollection>();
    registry.SetGraphBuilder(&BuildTraceGraph);
}

}  // namespace wl::plan
