#include "warmline/profile-objects/notes/ProfileTraces.h"

#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

IProfileTraceSource* g_source = nullptr;

}  // namespace

void SetProfileTraceSource(IProfileTraceSource* source) { g_source = source; }

bool GetProfileTraceSegments(CKestObject* profile, std::vector<CHeatMainSegment>& segments) {
    if (g_source != nullptr) return g_source->GetProfileTraces(profile, segments);
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr &&
           draft->GetProfTraceCollection().GetProfileTraces(profile, &segments, nullptr, false);
}

}  // namespace wl::profile
