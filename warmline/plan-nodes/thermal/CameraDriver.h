#pragma once
// Draws a thermal unit as the block of its type and form, scaled to its plan size in drawing
// units, and keeps place, turn, size, colour and block in step with the record; its marking
// in the label above it.

#include "warmline/plan-nodes/thermal/Camera.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"

namespace wl::plan {

class CCameraDriver : public CBlockDriver<CCamera> {
public:
    CCameraDriver();

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    // A changed type or form keeps the entity and swaps its block.
    bool PrepareToUpdate() override;
};

}  // namespace wl::plan
