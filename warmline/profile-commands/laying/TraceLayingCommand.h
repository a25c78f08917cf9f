#pragma once
// Laying a stretch of a profile's pipe: by the layout rules between two points, through
// points drawn, at a slope, or through the vertices of a polyline.

namespace wl::profile {

// WL_PROF_TRACE.
void ProfTraceCommand();

}  // namespace wl::profile
