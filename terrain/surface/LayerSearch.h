#pragma once
// The layers of the working drawing that hold 3D faces, which the surface configuration
// offers.

#include <vector>

#include "platform/base/strings/CString.h"

namespace dtm {

// Empties `layers` and lists the face layers of the working drawing, sorted; false when its
// layer table or model space cannot be read. With `useXRef` the layers of the referenced
// drawings follow, nested ones included; a reference that cannot be read is printed and
// makes the answer false, the layers found so far kept.
bool FindCmrLayers(std::vector<CString>& layers, bool useXRef);

}  // namespace dtm
