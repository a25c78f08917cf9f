// The sliding supports are not laid out yet: a segment on supports fails its
// store rather than pass for done, and erasing succeeds only while there is no
// support to erase.
#include "warmline/plan-commands/TraceSLSupports.h"

#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

bool ArrangeTraceSLSupports(CTraceSegmentObject*) {
    WriteLogLine(L"Скользящие опоры участка трассы не расставлены: расстановка недоступна");
    return false;
}

bool EraseTraceSLSupports(CTraceSegmentObject* segment) {
    CWLDraft* draft = CurrentDraft();
    if (segment != nullptr && draft != nullptr && draft->GetSLSupportCollection().GetCount() == 0)
        return true;
    WriteLogLine(L"Скользящие опоры участка трассы не удалены: удаление недоступно");
    return false;
}

}  // namespace wl::plan
