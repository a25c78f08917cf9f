#pragma once
// Editing the traces of a profile: an end's mark or depth, or a slope, set from a base point;
// traces aligned to a source trace's line or to a connection.

namespace wl::profile {

// WL_PROF_TRACE_MOVE.
void ProfTraceMoveCommand();
// WL_PROF_ALIGN.
void ProfAlignCommand();

}  // namespace wl::profile
