#pragma once
// Draws a consumer connection as its block and keeps the block's place, turn and plan scale
// in step with the record; the source connection's driver is the same template on its kind.

#include "warmline/plan-nodes/consumer/ConsumerPoint.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

using CPlnConsumerPointDrawer = CBlockDriver<CPlnConsumerPoint>;

}  // namespace wl::plan
