#pragma once
// The loop every point kind of the plan is placed by: a point picked on a trace segment, the
// kind's object made there along the segment, and the next point asked until the user stops.

#include <functional>

#include "geometry/core/Point2d.h"

namespace wl {
class CWLDraft;
}

namespace wl::plan {

// The kind's prompt and the option (group, key) whose value OSMODE takes meanwhile.
struct PlacementPrompt {
    const wchar_t* prompt;
    const wchar_t* group;
    const wchar_t* osmodeKey;
};

// Makes the kind's object at the point, turned by the angle of the trace there; false ends
// the command.
using PlaceAt =
    std::function<bool(CWLDraft& draft, const kest::geometry::CPoint2d& point, double angle)>;

// Without a drawing session nothing happens; OSMODE is put back however it ends.
void PlaceOnTraces(const PlacementPrompt& kind, const PlaceAt& place);

}  // namespace wl::plan
