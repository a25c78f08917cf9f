#pragma once
// The terrain surfaces of the current drawing: which layers' 3D faces form the existing and
// the design surface.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

// The current drawing's lists, into `existing` and `design`. With a list configured and
// `force` false that is all (true); otherwise the surface configuration dialog edits them
// and the session takes what it left. False without a current drawing, on cancel, or when
// the terrain model cannot be built from the lists.
bool ConfigDtmLayers(std::vector<CString>& existing, std::vector<CString>& design, bool force);

}  // namespace wl
