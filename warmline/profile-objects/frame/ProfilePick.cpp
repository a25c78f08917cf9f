/*
 * Turns a given or picked point into the profile frame that holds it. The frames come from the
 * current draft's collection, which searches in world coordinates, so a user-system point is
 * converted first. The picking functions ask again after a miss and stop at any input result other
 * than RTNORM.
 */
#include "warmline/profile-objects/frame/ProfilePick.h"

#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kNotFound = L"\nВ указанной точке профиль не найден!";

}  // namespace

bool FindProfileAtPoint(CProfObject*& profile, const AcGePoint2d& ucsPoint) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    // On a miss the caller's pointer becomes null; only the return above, without a draft, leaves
    // it as it was.
    profile = draft->GetProfObjectCollection().FindByPoint(cmnCommonFuncs::ucsToWcs(ucsPoint));
    if (profile != nullptr) return true;
    acutPrintf(kNotFound);
    return false;
}

bool PickProfile(CProfObject*& profile) {
    for (;;) {
        AcGePoint2d point;
        if (cmnAcadDB::GetPointUcs(point, L"\nУкажите точку в пределах профиля: ") != RTNORM) {
            cmnAcadDB::PrintUserAbort();
            return false;
        }
        if (FindProfileAtPoint(profile, point)) return true;
    }
}

CProfObject* PickProfilePoint(AcGePoint2d& point, const CString& prompt) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return nullptr;
    const CString asked = prompt.IsEmpty() ? CString(L"\nПервая точка:") : prompt;
    for (;;) {
        // The point is asked for in world coordinates, so it goes to the search unconverted, and
        // the caller gets the very point that hit the frame.
        if (cmnAcadDB::GetPointWcs(point, asked) != RTNORM) {
            cmnAcadDB::PrintUserAbort();
            return nullptr;
        }
        if (CProfObject* frame = draft->GetProfObjectCollection().FindByPoint(point)) return frame;
        acutPrintf(kNotFound);
    }
}

}  // namespace wl::profile
