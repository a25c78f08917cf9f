#include "platform/ed/CommandLine.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/jigs/PolylineJig.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/traces/NewSegments.h"
#include "warmline/plan-commands/traces/TraceCommand.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TracePropDlg.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

void DrawTrace() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    // Copies: the overriders read the variables back into them.
    int ortho = OptionValue<int>(L"trace-opt", L"ortho-mode");
    int snaps = OptionValue<int>(L"trace-opt", L"snap-mode");
    const CUtlSysVarOverrider orthoMode(L"ORTHOMODE", ortho, CUtlSysVarOverrider::kReplace);
    const CUtlSysVarOverrider snapMode(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);

    CPolylineJig jig;
    if (!jig.doIt()) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    AcGePoint2dArray points;
    jig.getPoints(points);
    cmnCommonFuncs::ucsToWcs(points);
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;

    CHeatMainSegment record;
    CTraceSegmentObject::SupportParams supports{5.0, 150.0};
    if (!ShowTracePropDlg(record, supports, draft->DrawingToMeters(PlanLength(points)), true)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    CopyLineTypeFiles();
    CreateSegmentsAlong(draft->GetTraceCollection(), record, supports, points);
}

}  // namespace wl::plan
