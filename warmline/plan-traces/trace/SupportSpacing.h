#pragma once
// The step of sliding supports by pipe diameter, from the data folder's supports file.

#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"

namespace wl::plan {

// The diameters the file lists, in its order: each "support"'s "diameter" as written and read
// as an integer. A file that does not load gives none.
std::vector<std::pair<CString, int>> GetSupportDiameters();

// The "distance" of the last "support" whose "diameter" does not exceed the diameter, 1
// below the first; false, the step untouched, when the file does not load, and true, the
// step untouched, when it has no "supports" root. The file is read afresh every time.
bool GetSupportSpacing(double diameter, double& spacing);

}  // namespace wl::plan
