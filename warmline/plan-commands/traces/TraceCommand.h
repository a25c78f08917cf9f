#pragma once
// WL_TRACE: the heat main laid on the plan as trace segments, drawn point by point or taken
// over from lines and polylines, and the traces decorated with dimensions.

namespace wl::plan {

// Asks which of the three branches to run.
void TraceCommand();
void DrawTrace();
void TraceFromLines();
// The line types and their shapes into the current project's folder, where missing.
void CopyLineTypeFiles();
void DecorateTraces();

}  // namespace wl::plan
