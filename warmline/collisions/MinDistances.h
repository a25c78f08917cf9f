#pragma once
// The two limits of one object type, as the minimum-distance table gives them.

#include <map>

#include "platform/base/strings/CString.h"

namespace wl {

using MinDistanceEntry = std::map<CString, double>;
// The minimum-distance table by object type (the options' holder keeps one of these).
using MinDistanceTable = std::map<CString, MinDistanceEntry>;

// Writes each limit only when the entry names its network.
void GetMinDistances(const MinDistanceEntry& entry, double& channel, double& channelless);

}  // namespace wl
