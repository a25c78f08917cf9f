#pragma once
// The scales a device may be drawn at, from the option text.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

// Split at ";", each piece's leading number (0 without one), in the order of the text.
std::vector<double> DeviceScales(const CString& text);

}  // namespace wl
