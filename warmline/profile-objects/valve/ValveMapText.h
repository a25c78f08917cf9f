#pragma once
// The valve map of a drain or air valve as the XML text its entity keeps: a "valves" root
// holding one empty "valve-item" a net, in net-name order, with the attributes "net", "pipe"
// and "valve".

#include "model/network/records/ProfValveInfo.h"
#include "platform/base/strings/CString.h"

namespace wl::profile {

void WriteValveMap(CString& xml, const ProfValveInfo::ValveMap& map);
// Each item replaces the entry of its net, other entries staying; a missing attribute reads
// as empty. False, the map unchanged, when the text holds no "valves" element.
bool ReadValveMap(ProfValveInfo::ValveMap& map, const CString& xml);

}  // namespace wl::profile
