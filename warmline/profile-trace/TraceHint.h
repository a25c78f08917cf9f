#pragma once
// The hint of a trace under the cursor: its title and how deep its ends lie below the ground
// line of its profile, each depth where the ground line reaches.

#include "model/network/HeatMainSegment.h"
#include "platform/base/strings/CString.h"

class CProfInfo;

namespace wl::profile {

CString TraceHintText(const CHeatMainSegment& segment, const CProfInfo& profile);

}  // namespace wl::profile
