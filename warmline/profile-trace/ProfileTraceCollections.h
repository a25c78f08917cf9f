#pragma once
// The profile's traces and the plan strip's kinds, as the drawing session builds them.

#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/profile-trace/strip/StripCollection.h"

namespace wl {
class CDraftRegistry;
}

namespace wl::profile {

// Their slots, and the self-check of the profile traces.
void RegisterProfileTraceKinds(CDraftRegistry& registry);

}  // namespace wl::profile
