/*
 * Adds one of three things to a profile at a picked point: a characteristic point, a mark note or
 * a depth note. The command asks for the kind first and the point second, then hands both to the
 * helper or collection that draws that kind. The frame picked decides which profile receives the
 * object and how the point is read.
 */
#include <memory>

#include "model/network/records/CharPointInfo.h"
#include "platform/db/ids/ObjectId.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/plan-traces/charpoint/CharPntDlg.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-commands/insert/ProfileInserts.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// The characteristic point stands on the ground line at the picked ordinate.
void InsertCharPoint(CWLDraft& draft, CProfObject* frame, const AcGePoint2d& point) {
    CharPointInfo info;
    // Cancelling the dialog ends here, before anything is created.
    if (!plan::ShowCharPntDlg(info)) return;
    // Only the ordinate of the pick is used, so a pick at ordinate 150 and mark 104 gives (150,
    // 0). The view is used unchecked: the command has made sure that it exists.
    info.SetProfPos(
        kest::geometry::CPoint2d(frame->GetProfView()->GetProfInfo().GetProfOrdinate(point), 0.0));
    auto made = std::make_shared<CProfCharPnt>(info);
    made->SetProfile(frame);
    draft.GetProfCharPntCollection().CreateObject(made);
}

void InsertMarkNote(CProfObject* frame, const AcGePoint2d& point) {
    // The call needs somewhere to put the two ids; nothing here uses them afterwards.
    AcDbObjectId noteLineId, noteId;
    CProfBuilder(frame).DrawMarkNote(point, AcDbObjectId::kNull, noteLineId, noteId);
}

}  // namespace

void ProfInsertCommand() {
    const cmnAcadDB::CDocLocker lock;
    // Held until the command returns, so it covers the prompts as well as the drawing.
    const cmnAcadDB::CLayerUnlocker unlocked;
    CString mode;
    if (!cmnAcadDB::GetKword(L"Значение З Отметка О Глубина Г",
                             L"[Значение/Отметка/Глубина]: <Значение> ", mode)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    AcGePoint2d point;
    CProfObject* frame = PickProfilePoint(point, L"\nУкажите точку вставки в пределах профиля:");
    CWLDraft* draft = plan::CurrentDraft();
    if (frame == nullptr || draft == nullptr || frame->GetProfView() == nullptr) return;
    if (mode == L"Значение")
        InsertCharPoint(*draft, frame, point);
    else if (mode == L"Отметка")
        InsertMarkNote(frame, point);
    else if (mode == L"Глубина")
        draft->GetProfTraceCollection().InsertDepthNote(frame, point);
}

}  // namespace wl::profile
