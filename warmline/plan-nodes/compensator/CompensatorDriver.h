#pragma once
// Draws a compensator as the block of its type and side, keeps the block's place and turn in
// step with the record, swaps the block in place when the type or side changed, and keeps its
// marking in the note.

#include "warmline/plan-nodes/compensator/Compensator.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"
#include "warmline/plan-traces/pattern/MarkingNote.h"

namespace wl::plan {

// The note of a compensator's marking, linked under "WL_PCOMPENSATOR_NOTE".
class CCompensatorLabelManager : public CMarkingNoteManager {
public:
    CCompensatorLabelManager();
};

class CCompensatorDriver : public CBlockDriver<CCompensator> {
public:
    CCompensatorDriver();

protected:
    // The entity stays: a left loop turned right, or a loop made a bellows, keeps its id.
    bool PrepareToUpdate() override { return SwapBlock(*Current()); }
};

}  // namespace wl::plan
