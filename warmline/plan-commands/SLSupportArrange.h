#pragma once
// WL_SLSUPPORT_ARRANGE: lays the sliding supports out on every trace segment reached from a
// picked vertex, depth first.

#include <cstddef>

namespace wl::plan {

// The segments of the current drawing's trace graph reached from the vertex, depth first,
// each laid out; false at the first that cannot be (the ones before keep their supports).
bool ArrangeSLSupportsFrom(std::size_t vertex);

// Stops with "\nОшибка при расстановке опор!" at the first segment that cannot be laid out
// (a channel or channel-less one among them); the segments before keep their supports.
void SLSupportArrangeCommand();

}  // namespace wl::plan
