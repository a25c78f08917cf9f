#pragma once
// Draws a pump station as its block and keeps the block's place, turn and scale in step with
// the record.

#include "warmline/plan-nodes/pump/PumpPlant.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

class CPumpPlantDriver : public CBlockDriver<CPumpPlant> {};

}  // namespace wl::plan
