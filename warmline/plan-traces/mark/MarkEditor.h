#pragma once
// The body of WL_MARK_EDITOR: the mark editor on the drawing's elevation marks.

namespace wl::plan {

void ShowMarkEditor();

}  // namespace wl::plan
