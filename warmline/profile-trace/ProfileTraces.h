#pragma once
// The traces of one profile out of all the drawing's, in station order.

#include <memory>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "warmline/profile-trace/TraceStations.h"

class CKestObject;

namespace wl::profile {

// Appends the traces lying on `profile` (the vertical ones only when asked) in station
// order, as segment copies and/or objects. False for a null profile, for no output, or when
// none was found.
bool SelectProfileTraces(const TraceList& traces, const CKestObject* profile,
                         std::vector<CHeatMainSegment>* segments,
                         std::vector<std::shared_ptr<CKestObject>>* objects, bool verticalOnly);

}  // namespace wl::profile
