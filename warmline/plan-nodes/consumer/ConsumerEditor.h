#pragma once
// The body of WL_CONNECTIONS_EDIT: the list editor on the drawing's consumer connections,
// whose edits reach the drawing only at its OK, which saves the base model too.

namespace wl::plan {

void ShowConsumerPointEditor();

}  // namespace wl::plan
