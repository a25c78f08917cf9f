#pragma once
// The terrain commands of the plan: surfaces built and configured, marks collected from them
// along picked trace segments, the level under the cursor read.

namespace wl::plan {

void DtmCreateCommand();
void DtmConfigCommand();
void DtmCollectCommand();
void DtmPointCommand();

}  // namespace wl::plan
