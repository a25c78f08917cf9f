// Every kind's folder registers with the drawing session here, above them all; the session
// builds the slots in the order of its list, not in this one.

#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/plan-nodes/PlanNodeCollections.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/profile-boreholes/ProfBoreholeCollection.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-trace/ProfileTraceCollections.h"
#include "warmline/scheme/SchemeCollections.h"
#include "warmline/session/DraftRegistry.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"

namespace wl {

const CDraftRegistry& DraftRegistry() {
    static const CDraftRegistry registry = [] {
        CDraftRegistry kinds;
        plan::RegisterPlanTraceKinds(kinds);
        plan::RegisterPlanNodeKinds(kinds);
        profile::RegisterProfileObjectKinds(kinds);
        profile::RegisterProfileTraceKinds(kinds);
        profile::RegisterBoreholeKind(kinds);
        RegisterTraceCutKind(kinds);
        scheme::RegisterSchemeKinds(kinds);
        RegisterDraftTree(kinds);
        return kinds;
    }();
    return registry;
}

}  // namespace wl
