#pragma once
// The plan kinds' collections that the drawing session holds.

#include "warmline/plan-traces/canal/CanalCollection.h"
#include "warmline/plan-traces/canal/DrainageCollection.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TraceSectionReactor.h"

namespace wl {
class CDraftRegistry;
}

namespace wl::plan {

// Their slots, the ground marks along the traces and the segments' self-check.
void RegisterPlanTraceKinds(CDraftRegistry& registry);

}  // namespace wl::plan
