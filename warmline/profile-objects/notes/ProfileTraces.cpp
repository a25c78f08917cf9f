/*
 * Hands the trace segments of a profile to a visitor, from the source set here or else from the
 * current session's collection. The result tells whether the frame has traces, not whether one
 * covers the station, so the visitor tests the coverage itself.
 */
#include "warmline/profile-objects/notes/ProfileTraces.h"

#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/profile-trace/TraceStations.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// Shared by every profile; a set source must stay alive until another or null replaces it.
IProfileTraceSource* g_source = nullptr;

using SegmentVisit = std::function<void(const CHeatMainSegment&)>;

// A set source answers through its own list.
bool VisitSourceSegments(CKestObject* profile, const SegmentVisit& visit) {
    // The list lives only for this call, so a visitor must not keep references to its segments.
    std::vector<CHeatMainSegment> segments;
    if (!g_source->GetProfileTraces(profile, segments) || segments.empty()) return false;
    for (const CHeatMainSegment& segment : segments) visit(segment);
    return true;
}

}  // namespace

void SetProfileTraceSource(IProfileTraceSource* source) { g_source = source; }

bool VisitProfileTraceSegmentsNear(CKestObject* profile, double station,
                                   const std::function<void(const CHeatMainSegment&)>& visit) {
    if (g_source != nullptr) return VisitSourceSegments(profile, visit);
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    // One index serves every object of the frame until its traces change.
    const auto index = draft->GetProfTraceCollection().GetStationIndex(profile);
    for (const auto& trace : index->TracesNear(station)) visit(*trace->GetSegment());
    // Judged by the whole index: a frame with traces elsewhere gives true even when nothing was
    // visited.
    return !index->Traces().empty();
}

bool VisitProfileTraceSegments(CKestObject* profile,
                               const std::function<void(const CHeatMainSegment&)>& visit) {
    if (g_source != nullptr) return VisitSourceSegments(profile, visit);
    CWLDraft* draft = plan::CurrentDraft();
    // A null profile is refused, or it would match traces that have no profile.
    if (draft == nullptr || profile == nullptr) return false;
    bool any = false;
    // Walks the collection in its own order, which PipeDepthsNear relies on when a depth is zero.
    for (const auto& trace : draft->GetProfTraceCollection().GetObjects()) {
        if (trace->GetProfile() != profile) continue;
        visit(*trace->GetSegment());
        any = true;
    }
    return any;
}

}  // namespace wl::profile
