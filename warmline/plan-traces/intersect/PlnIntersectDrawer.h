#pragma once
// Draws an intersection as the option's block and keeps the block's place, turn and scale in
// step with the record.

#include "warmline/plan-traces/intersect/PlnIntersect.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

using CPlnIntersectDrawer = CBlockDriver<CPlnIntersect>;

}  // namespace wl::plan
