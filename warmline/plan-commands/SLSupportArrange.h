#pragma once
// WL_SLSUPPORT_ARRANGE: lays the sliding supports out on every trace segment reached from a
// picked vertex, depth first.

namespace wl::plan {

// Stops with "\nОшибка при расстановке опор!" at the first segment that cannot be laid out
// (a channel or channel-less one among them); the segments before keep their supports.
void SLSupportArrangeCommand();

}  // namespace wl::plan
