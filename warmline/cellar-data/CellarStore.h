#pragma once
// A profile's cellar laid again under its frame and filled: the frame's own position, scale,
// direction, length and head switch, the template given, stored under the frame's handle.

#include "platform/base/strings/CString.h"

namespace wl::profile {
class CProfObject;
}

namespace wl {

// False for a frame without a cellar or when the cellar cannot be stored.
bool RelayProfileCellar(profile::CProfObject& frame, const CString& templateName);

}  // namespace wl
