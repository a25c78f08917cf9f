#pragma once
// The note of a characteristic point's marking, linked under "WL_CPNT_NOTE".

#include "warmline/plan-traces/pattern/MarkingNote.h"

namespace wl::plan {

class CCharPointLabelManager : public CMarkingNoteManager {
public:
    CCharPointLabelManager();
};

}  // namespace wl::plan
