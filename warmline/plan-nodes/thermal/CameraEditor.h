#pragma once
// The body of WL_THERMAL_UNIT_EDITOR: the list editor on the drawing's thermal units.

namespace wl::plan {

void ShowCameraEditor();

}  // namespace wl::plan
