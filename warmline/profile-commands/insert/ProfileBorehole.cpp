/*
 * Draws a borehole on a profile from a picked point and the data entered in a dialog, and opens
 * the dialog of ground hatch settings. The point is asked before the dialog, and the borehole is
 * made only once both are answered and a current draft is found.
 */
#include <memory>

#include "platform/base/system/ButtonIds.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-boreholes/BoreholeDlg.h"
#include "warmline/profile-boreholes/GroundHatchCfgDlg.h"
#include "warmline/profile-boreholes/ProfBoreholeCollection.h"
#include "warmline/profile-commands/insert/ProfileInserts.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

void ProfBoreholeCommand() {
    const cmnAcadDB::CDocLocker lock;
    AcGePoint2d point;
    CProfObject* frame = PickProfilePoint(point, L"\nУкажите точку вставки скважины:");
    if (frame == nullptr) return;
    BoreholeInfo info;
    if (ShowBoreholeDlg(info) != IDOK) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    auto borehole = std::make_shared<CProfBorehole>(info);
    // Frame and position go in before CreateObject, which draws from them; a refusal there is
    // reported to the user.
    borehole->SetProfile(frame);
    borehole->SetInsertPosition(point);
    if (!draft->GetProfBoreholeCollection().CreateObject(borehole))
        acutPrintf(
            L"\nНе удалось нанести скважину. Возможно, необходимо изменить ширину скважины в "
            L"настройках программы.");
}

void GroundHatchCfgCommand() { ShowGroundHatchCfgDlg(); }

}  // namespace wl::profile
