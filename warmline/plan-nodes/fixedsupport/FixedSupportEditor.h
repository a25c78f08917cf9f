#pragma once
// The body of WL_FIXSUP_EDITOR: the list editor on the drawing's fixed supports.

namespace wl::plan {

void ShowFixedSupportEditor();

}  // namespace wl::plan
