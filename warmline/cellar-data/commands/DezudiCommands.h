#pragma once
// The cellar commands: WL_DEZUDI_EDIT, the cellar dialog for one profile whose choice the
// profile keeps, and WL_DEZUDI_TEMPLATE, the data folder's cellar templates edited and saved.

namespace wl {

void DezudiEditCommand();
void DezudiTemplateCommand();

}  // namespace wl
