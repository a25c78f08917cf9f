#include "warmline/profile-trace/TraceRange.h"

#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

bool ReplaceTracesInRange(CProfObject* frame, double from, double to,
                          const std::vector<std::shared_ptr<CProfTrace>>& traces) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || frame == nullptr || from > to) return false;
    CProfTraceCollection& collection = draft->GetProfTraceCollection();
    // Taken before the new ones join the profile, which may lie in the same stretch.
    const TraceList old = collection.GetProfileTracesWithin(frame, from, to);
    std::vector<std::shared_ptr<CProfTrace>> drawn;
    for (const auto& trace : traces) {
        trace->SetProfile(frame);
        if (!collection.CreateObject(trace)) {
            for (const auto& made : drawn) collection.EraseObject(made.get());
            return false;
        }
        drawn.push_back(trace);
    }
    for (const auto& trace : old)
        if (!collection.EraseObject(trace.get())) return false;
    return draft->GetProfObjectCollection().UpdateObject(frame);
}

}  // namespace wl::profile
