#pragma once
// The prompt of the commands that walk the trace graph from a vertex the user picks.

#include <cstddef>

namespace wl::plan {

// Asks a point until it is a vertex of the drawing's trace graph, with OSMODE set to the
// option (by default "osnap-mode" of "trace-section") meanwhile; false without a drawing
// session, with "\nНе удалось получить граф" without its graph and, after the user-abort
// message, when the user gives no point.
bool PickStartVertex(std::size_t& vertex, const wchar_t* snapGroup = L"trace-section",
                     const wchar_t* snapKey = L"osnap-mode");

}  // namespace wl::plan
