#pragma once
// The note of a sliding support's marking, linked under the characteristic point's key
// "WL_CPNT_NOTE" (the link's object handle tells them apart), made only while the option
// "create-label" is on; switched off, the next store takes a support's note away.

#include "warmline/plan-traces/pattern/MarkingNote.h"

namespace wl::plan {

class CSLSupportNoteManager : public CMarkingNoteManager {
public:
    CSLSupportNoteManager();
    bool IsNeedErased() const override;
};

}  // namespace wl::plan
