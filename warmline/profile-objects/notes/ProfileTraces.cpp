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

bool VisitProfileTraceSegments(CKestObject* profile,
                               const std::function<void(const CHeatMainSegment&)>& visit) {
    if (g_source != nullptr) {
        std::vector<CHeatMainSegment> segments;
        if (!g_source->GetProfileTraces(profile, segments) || segments.empty()) return false;
        for (const CHeatMainSegment& segment : segments) visit(segment);
        return true;
    }
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || profile == nullptr) return false;
    bool any = false;
    for (const auto& trace : draft->GetProfTraceCollection().GetObjects()) {
        if (trace->GetProfile() != profile) continue;
        visit(*trace->GetSegment());
        any = true;
    }
    return any;
}

}  // namespace wl::profile
