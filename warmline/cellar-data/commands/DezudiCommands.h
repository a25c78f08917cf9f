#pragma once
// The cellar commands: WL_DEZUDI_UPDATE, one profile's cellar laid again under it and filled;
// WL_DEZUDI_EDIT, the cellar dialog for one profile whose choice the profile keeps; and
// WL_DEZUDI_TEMPLATE, the data folder's cellar templates edited and saved.

namespace wl {

void DezudiUpdateCommand();
void DezudiEditCommand();
void DezudiTemplateCommand();

}  // namespace wl
