#pragma once
// The Russian labels by which a user knows the fields of the heat-network objects, keyed
// by the Zulu field names the calculation reports.

#include "converters/zulu/ValueConversions.h"

namespace zuluRunner {

// Empties `labels`, then fills them for the object type (1 source, 2 node, 3 consumer,
// 4 pump station, 6 route segment); other types have none.
void GetTermoFieldLabels(int objType, CStringRecord& labels);

}  // namespace zuluRunner
