#pragma once
// The device property dialog of the device library for a drawn device.

#include "platform/db/ids/ObjectId.h"

namespace wl {

// Whether the dialog was shown and answered: false when the entity is not a device.
bool EditDevice(const AcDbObjectId& id);

}  // namespace wl
