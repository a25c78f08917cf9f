#pragma once
// WL_PROJ_PROP: the title block, the geology and the design climate of the working drawing's
// project, or of a project file the user names.

namespace wl {

void ProjectPropertiesCommand();

}  // namespace wl
