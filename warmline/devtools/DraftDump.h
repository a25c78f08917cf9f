#pragma once
// A developer's listing of the current drawing's trace segments and characteristic points,
// written beside the drawing as "<drawing>.txt".

namespace wl {

// Prints why when there is no current drawing or the listing cannot be written.
void DumpDraft();

}  // namespace wl
