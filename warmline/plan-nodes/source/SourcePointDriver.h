#pragma once
// Draws a source connection as its block, as the consumer connection's driver does.

#include "warmline/plan-nodes/source/SourcePoint.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

using CPlnSourcePointDriver = CBlockDriver<CPlnSourcePoint>;

}  // namespace wl::plan
