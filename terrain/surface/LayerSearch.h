#pragma once
// The layers of the working drawing that hold 3D faces, which the surface configuration
// offers.

#include <vector>

#include "platform/base/strings/CString.h"

namespace dtm {

// Empties `layers` and lists the face layers of the working drawing, sorted; false when its
// layer table or model space cannot be read. External references are not searched yet, with
// `useXRef` or without.
bool FindCmrLayers(std::vector<CString>& layers, bool useXRef);

}  // namespace dtm
