/*
 * Runs one synchronisation from the pick to the write: it reads the picked profile and the whole
 * plan into two models, lets the dialog copy between them in memory, and then updates the drawing
 * from whichever model was changed. Each step that fails prints its message and ends the command.
 */
#include "warmline/profile-sync/command/SyncCommand.h"

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/xdata/HandleText.h"
#include "profile/view/ProfView.h"
#include "warmline/module/App.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/profile-sync/ContinuousPipe.h"
#include "warmline/profile-sync/dialog/SyncDlg.h"

namespace wl {

void SyncCommand() {
    // Held until the command returns, since both the dialog and the updates change the document.
    const cmnAcadDB::CDocLocker lock;
    if (GetApp()->GetCurrentDraft() == nullptr) return;
    AcGePoint2d point;
    profile::CProfObject* frame =
        profile::PickProfilePoint(point, L"\nУкажите точку в пределах профиля:");
    if (frame == nullptr) return;
    CKestObject* profile = frame;
    CPlanModel profileModel;
    CProfInfo info;
    if (!profile::ReadProfileModel(profile, profileModel, info)) {
        acutPrintf(L"\nНе удалось собрать информацию с профиля!");
        return;
    }
    CPlanModel planModel;
    if (!GetApp()->BuildFullPlanModel(planModel)) {
        acutPrintf(L"\nНе удалось собрать модель проекта!");
        return;
    }
    profileModel.GetTraceCuts() = planModel.GetTraceCuts();
    const CString handle = utlXData::handleToStr(frame->GetProfView()->getHandle());
    AcGePoint2dArray contour;
    if (!planModel.GetProfilePoints(handle, contour)) {
        acutPrintf(L"\nНе удалось получить контур профиля!");
        return;
    }
    // The dialog's copy buttons raise these flags. OK without a copy leaves both false, so nothing
    // is written and the command still ends with the success message.
    bool toProfile = false;
    bool toProject = false;
    if (!ShowSyncDialog(contour, info, profileModel, planModel, &toProfile, &toProject)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    // A copy that could not re-lay the pipe leaves the old one, which the new geometry would
    // break: nothing is written then.
    if (toProfile && (!sync::IsContinuousPipe(profileModel.GetSegments(), info.GetProfLength()) ||
                      !profile::UpdateProfile(profile, profileModel, info))) {
        acutPrintf(L"\nНе удалось обновить профиль по проекту!");
        return;
    }
    // Reached only when the profile was written or needed no writing. A failure here leaves the
    // profile already updated.
    if (toProject && !planModel.UpdatePlanObjects(contour)) {
        acutPrintf(L"\nНе удалось обновить проект по профилю!");
        return;
    }
    acutPrintf(L"\nСинхронизация прошла успешно!");
}

}  // namespace wl
