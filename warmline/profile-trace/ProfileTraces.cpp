#include "warmline/profile-trace/ProfileTraces.h"

#include <algorithm>

#include "warmline/profile-trace/ProfTrace.h"

namespace wl::profile {

bool SelectProfileTraces(const TraceList& traces, const CKestObject* profile,
                         std::vector<CHeatMainSegment>* segments,
                         std::vector<std::shared_ptr<CKestObject>>* objects, bool verticalOnly) {
    if (profile == nullptr || (segments == nullptr && objects == nullptr)) return false;
    TraceList found;
    std::copy_if(traces.begin(), traces.end(), std::back_inserter(found), [&](const auto& trace) {
        return trace->GetProfile() == profile &&
               (!verticalOnly || IsVerticalTrace(*trace->GetSegment()));
    });
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return IsBeforeByStation(*a, *b); });
    for (const auto& trace : found) {
        if (segments != nullptr) segments->push_back(*trace->GetSegment());
        if (objects != nullptr) objects->push_back(trace);
    }
    return !found.empty();
}

}  // namespace wl::profile
