#pragma once
// The step of sliding supports by pipe diameter, from the data folder's supports file.

namespace wl::plan {

// The "distance" of the last "support" whose "diameter" does not exceed the diameter, 1
// below the first; false, the step untouched, when the file does not load, and true, the
// step untouched, when it has no "supports" root. The file is read afresh every time.
bool GetSupportSpacing(double diameter, double& spacing);

}  // namespace wl::plan
