#pragma once
// WL_HEAT_FLOW: the design heat flows of the project's consumers placed in the drawing as a
// table.

namespace wl {

void HeatFlowCommand();

}  // namespace wl
