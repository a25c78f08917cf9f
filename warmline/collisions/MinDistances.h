#pragma once
// The two limits of one object type, as the minimum-distance table gives them.

#include "warmline/options/holders/MinDistHolder.h"

namespace wl {

using MinDistanceEntry = std::map<CString, double>;

// Writes each limit only when the entry names its network.
void GetMinDistances(const MinDistanceEntry& entry, double& channel, double& channelless);

}  // namespace wl
