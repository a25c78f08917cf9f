#pragma once
// The chamber's values in the extended data, shared by the chambers on the plan and the wells
// on the profile.

#include "core/params/CoreParam.h"
#include "model/network/records/CameraInfo.h"

namespace wl::plan {

// "Ordinate", "Type", "Constr", "State", "Serija", "Form", "Place", "ManHole" in this order.
void PutCameraFields(CoreMap& map, const CameraInfo& info);
// In the same order, each set as it is read: the first missing key gives false, the values
// before it staying taken.
bool TakeCameraFields(const CoreMap& map, CameraInfo& info);
// A text of the map into the record; false when the key is missing.
bool TakeCameraText(const CoreMap& map, const wchar_t* key, CameraInfo& info,
                    void (CameraInfo::*set)(const wchar_t*));

}  // namespace wl::plan
