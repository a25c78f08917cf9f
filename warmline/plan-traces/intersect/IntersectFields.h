#pragma once
// The crossing's values in the extended data, shared by the intersections on the plan and on
// the profile.

#include "core/params/CoreParam.h"
#include "model/network/records/IntersectInfo.h"

namespace wl::plan {

void PutIntersectFields(CoreMap& map, const IntersectInfo& info);
// In order, each set as it is read: the first missing key gives false, the values before it
// staying taken.
bool TakeIntersectFields(const CoreMap& map, IntersectInfo& info);

}  // namespace wl::plan
