#pragma once
// The plan's entries to the device library: WL_DEVICE (insert devices, add views, join
// assemblies), the property dialog of a placed device, and WL_RELOAD_XREF.

#include "platform/db/ids/ObjectId.h"

namespace wl {

void DeviceCommand();
// The device library's answer; false when the configuration has no device instructions.
bool ShowDeviceProperties(const AcDbObjectId& id);
// The drawing session's answer; false without a session.
bool ReloadXrefCommand();

}  // namespace wl
