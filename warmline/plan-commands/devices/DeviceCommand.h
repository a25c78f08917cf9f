#pragma once
// The plan's entries to the device library: WL_DEVICE (insert devices, add views, join
// assemblies), the property dialog of a placed device, and WL_RELOAD_XREF.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

namespace wl {

// The scales of the option text: split at ";", each piece's leading number (0 without one).
std::vector<double> DeviceScales(const CString& text);

void DeviceCommand();
// The device library's answer; false when the configuration has no device instructions.
bool ShowDeviceProperties(const AcDbObjectId& id);
// The drawing session's answer; false without a session.
bool ReloadXrefCommand();

}  // namespace wl
