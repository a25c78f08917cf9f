#pragma once
// The note of a fixed support's marking, linked under "WL_BEARING_NOTE".

#include "warmline/plan-traces/pattern/MarkingNote.h"

namespace wl::plan {

class CFixedSupportLabelManager : public CMarkingNoteManager {
public:
    CFixedSupportLabelManager();
};

}  // namespace wl::plan
