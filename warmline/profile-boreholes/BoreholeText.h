#pragma once
// The text "BOREHOLE" that keeps a borehole's layers: one XML element "ground" a layer, its
// text the ground name and its attribute "depth" the depth, the elements joined by ";". A
// ";" of a name is written as a character reference, so that it does not cut the list.

#include "platform/base/strings/CString.h"
#include "warmline/profile-boreholes/BoreholeInfo.h"

namespace wl::profile {

CString WriteBoreholeText(const BoreGrounds& grounds);

// Inserts the layers read into the set, which keeps any it held; a piece without an
// element "ground" is a layer without a name at depth 0.
void ReadBoreholeText(const CString& text, BoreGrounds& grounds);

}  // namespace wl::profile
