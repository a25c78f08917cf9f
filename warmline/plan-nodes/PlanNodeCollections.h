#pragma once
// The collections of the network's nodes on the route that the drawing session holds.

#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/pump/PumpPlantCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"

namespace wl {
class CDraftRegistry;
}

namespace wl::plan {

// Their slots and the trace graph, whose source and consumers are nodes.
void RegisterPlanNodeKinds(CDraftRegistry& registry);

}  // namespace wl::plan
