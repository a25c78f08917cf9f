#pragma once
// Every bend the PXF model lost is named on the command line, so that a file without it is
// not taken for the whole network.

#include <vector>

#include "warmline/exports/pxf/PxfModelBuilder.h"

namespace wl {

// One line per bend: its network and its plan point.
void PrintLeftOutBends(const std::vector<LeftOutBend>& bends);

}  // namespace wl
