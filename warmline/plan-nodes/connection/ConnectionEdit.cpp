/*
 * Runs the consumer's or the source's dialog on the caller's record, over the base model of the
 * current session. The model is looked up first, because both dialogs take it by reference.
 */
#include "warmline/plan-nodes/connection/ConnectionEdit.h"

#include "platform/ed/CommandLine.h"
#include "warmline/plan-nodes/connection/ConsumerPntDlg.h"
#include "warmline/plan-nodes/connection/SourcePntDlg.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/session/SessionHost.h"

namespace wl::plan {

bool EditConnection(AbonentInfo& info, bool source) {
    ISessionHost* host = GetSessionHost();
    BaseModel::CBaseModel* model = host != nullptr ? host->GetBaseModel() : nullptr;
    if (model == nullptr) {
        acutPrintf(L"\nНет активного проекта! Создайте или выберите проект.");
        return false;
    }
    INT_PTR result = IDCANCEL;
    if (source) {
        CSourcePntDlg dialog(info, *model);
        result = ShowPlanDialog(dialog);
    } else {
        CConsumerPntDlg dialog(info, *model);
        result = ShowPlanDialog(dialog);
    }
    // The host can't be null here, since the model came from it. A cancelled dialog skips the
    // save.
    return result == IDOK && host->SaveBaseModel();
}

}  // namespace wl::plan
