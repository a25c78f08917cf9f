/*
 * Runs the scale dialog on the current drawing and stores the chosen scale in its draft, under a
 * document lock held to the end.
 */
#include "warmline/plan-grid/ScaleCommand.h"

#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/module/App.h"
#include "warmline/plan-grid/ExternalRecords.h"
#include "warmline/plan-grid/PlnScaleDlg.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

void ScaleCommand() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    if (draft == nullptr) return;
    // The dialog writes to this local copy, so cancelling leaves the draft's own scale as it was.
    int scale = draft->GetScale();
    ExternalScales scales;
    GetExternalScales(scales);
    CPlnScaleDlg dialog(&scale, scales);
    if (ShowPlanDialog(dialog) != IDOK) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    draft->SetScale(scale);
}

}  // namespace wl::plan
