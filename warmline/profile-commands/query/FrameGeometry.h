#pragma once
// The geometry of the frame a profile command picked.

#include "profile/info/ProfInfo.h"

namespace wl::profile {

class CProfObject;

// Null when the object has no view of its own.
const CProfInfo* FrameGeometry(CProfObject* frame);

}  // namespace wl::profile
