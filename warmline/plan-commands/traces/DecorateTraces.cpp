#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "warmline/plan-commands/decoration/TraceDecorator.h"
#include "warmline/plan-commands/decoration/TraceDecoratorDlg.h"
#include "warmline/plan-commands/traces/TraceCommand.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

void DecorateTraces() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    if (draft->GetTraceCollection().GetObjects().empty()) {
        acutPrintf(L"\nНа чертеже не найдено трасс для оформления!");
        return;
    }
    int flags = 0;
    if (!ShowTraceDecoratorDlg(flags)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    CTraceDecorator decorator(draft->GetTraceCollection(), draft->GetCompensatorCollection(),
                              draft->GetFixedSupportCollection(), draft->GetSLSupportCollection(),
                              draft->GetOverfallCollection(), draft->GetScale());
    decorator.SetFlags(flags);
    decorator.Decorate();
}

}  // namespace wl::plan
