#include "warmline/profile-trace/ProfileTraces.h"

#include <algorithm>

#include "warmline/profile-trace/ProfTrace.h"

namespace wl::profile {

bool SelectProfileTraces(const TraceList& traces, const CKestObject* profile,
                         std::vector<CHeatMainSegment>* segments,
                         std::vector<std::shared_ptr<CKestObject>>* objects, bool verticalOnly) {
    if (profile == nullptr || (segments == nullptr && objects == nullptr)) return false;
    // Each trace's stations are read once: the sort then runs over this compact list, not
    // through each trace to its segment at every comparison (objects and pipes each a block
    // of their own, wherever the heap put them).
    struct Found {
        double start;
        double end;
        const std::shared_ptr<CProfTrace>* trace;
    };
    std::vector<Found> found;
    for (const auto& trace : traces) {
        if (trace->GetProfile() != profile) continue;
        const CHeatMainSegment& segment = *trace->GetSegment();
        if (verticalOnly && !IsVerticalTrace(segment)) continue;
        found.push_back({segment.GetProfStart().x, segment.GetProfEnd().x, &trace});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return IsBeforeByStation(a.start, a.end, b.start, b.end);
    });
    for (const Found& each : found) {
        if (segments != nullptr) segments->push_back(*(*each.trace)->GetSegment());
        if (objects != nullptr) objects->push_back(*each.trace);
    }
    return !found.empty();
}

}  // namespace wl::profile
