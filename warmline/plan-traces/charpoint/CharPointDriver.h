#pragma once
// Draws a characteristic point as its block, keeps the block's place, turn, scale and name
// in step with the record, and its marking in the note.

#include "warmline/plan-traces/charpoint/CharPoint.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

class CCharPointDriver : public CBlockDriver<CCharPoint> {
public:
    CCharPointDriver();
};

}  // namespace wl::plan
