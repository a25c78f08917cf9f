#pragma once
// Reading a placed device back with the parameters the drawing's catalogue keeps for it, and
// placing a new one with the run's errors shown to the user.

#include "bom/construction/device/Armature.h"

class CDeviceOpt;

// Reads the device from its block reference and, unless it keeps its data itself, fetches
// its base parameters through the host's sink; false, with a message, when either fails.
bool LoadPlacedDevice(const AcDbObjectId& reference, CArmature& device);

// Builds the device block and places it joined to the pair under the transform (by the
// user's hand without a pair), saved under the parent.
bool PlaceDevice(CArmature& device, const CString& gost, AcDbObjectId& built,
                 const AcDbObjectId& parent, const AcArray<AcGePoint3d>& pair,
                 const AcGeMatrix3d& transform, CDeviceOpt& options);
