#pragma once
// WL_EXPLICATION: the legend of the project network's layings, at a point the user picks.

namespace wl::plan {

void ExplicationCommand();

}  // namespace wl::plan
