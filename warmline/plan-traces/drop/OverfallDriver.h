#pragma once
// Draws a drop as its block and keeps the block's place, turn and scale in step with the
// record.

#include "warmline/plan-traces/drop/Overfall.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

class COverfallDriver : public CBlockDriver<COverfall> {};

}  // namespace wl::plan
