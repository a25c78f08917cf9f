#pragma once
// Draws a fixed support as its block, keeps the block's place, turn and plan scale in step
// with the record, and its marking in the note.

#include "warmline/plan-nodes/fixedsupport/FixedSupport.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

class CFixedSupportDriver : public CBlockDriver<CFixedSupport> {
public:
    CFixedSupportDriver();
};

}  // namespace wl::plan
