#pragma once
// WL_CLIMAT: the design climate of the working drawing's project, chosen and kept in the
// project's additional data beside its soil.

namespace wl {

void ProjectClimatCommand();

}  // namespace wl
