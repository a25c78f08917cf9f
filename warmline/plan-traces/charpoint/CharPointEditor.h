#pragma once
// The body of WL_CP_EDITOR: the list editor on the drawing's characteristic points.

namespace wl::plan {

void ShowCharPointEditor();

}  // namespace wl::plan
