#pragma once
// WL_SCALE: the drawing's scale 1:N from the scale dialog.

namespace wl::plan {

void ScaleCommand();

}  // namespace wl::plan
