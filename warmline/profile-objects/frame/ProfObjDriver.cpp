/*
 * Lets the library's driver work on a frame's view by making that view the current object. Steps
 * that need the frame itself run before this switch or after the frame has been set back. The
 * horizon note is drawn or moved in the closing step, and a new note's handle is written on the
 * frame's entity, from where a later load takes it.
 */
#include "warmline/profile-objects/frame/ProfObjDriver.h"

#include "common/text/NumberText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"

namespace wl::profile {

CProfObjDriver::CProfObjDriver(const CObjectCache& cache) : CProfDriver(2, cache.GetEntries()) {}

CProfObject* CProfObjDriver::Frame() const { return dynamic_cast<CProfObject*>(GetObject()); }

bool CProfObjDriver::Draw() {
    CProfObject* frame = Frame();
    if (frame == nullptr) return false;
    SetObject(frame->GetProfView());
    const bool drawn = CProfDriver::Draw();
    // Set back before the result is looked at, so a failed draw does not leave the view as the
    // current object.
    SetObject(frame);
    if (!drawn) return false;
    // The frame and its view stand for the same entity and have to carry the same id.
    frame->setObjectId(frame->GetProfView()->getObjectId());
    return true;
}

bool CProfObjDriver::Load() {
    CProfObject* frame = Frame();
    if (frame == nullptr) return false;
    CProfView* view = frame->GetProfView();
    // The library loads through the view, so the view needs the frame's id first.
    view->setObjectId(frame->getObjectId());
    SetObject(view);
    return CProfDriver::Load();
}

bool CProfObjDriver::Erase() {
    CProfObject* frame = Frame();
    if (frame == nullptr || plan::CurrentDraft() == nullptr) return false;
    // Comes first, while the frame is still there to find its objects and links by. The result is
    // not looked at, so the frame is erased in either case.
    EraseObjectsOnProfile(frame);
    SetObject(frame->GetProfView());
    CProfDriver::Erase();
    SetObject(frame);
    return true;
}

bool CProfObjDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    CProfObject* frame = Frame();
    if (frame == nullptr) return false;
    frame->GetDefOptions().ApplyOptions(entity);
    SetObject(frame->GetProfView());
    const bool stored = CProfDriver::SerializeGraphicStore(entity, map);
    SetObject(frame);
    return stored;
}

bool CProfObjDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    if (!CProfDriver::SerializeGraphicLoad(entity, map)) return false;
    // Load has made the view the current object, so Frame() would give null here.
    auto* view = dynamic_cast<CProfView*>(GetObject());
    if (view == nullptr) return false;
    AcDbObjectId noteLine;
    GetXDataLinkedId(view->getObjectId(), link_keys::kNoteLine, noteLine);
    view->SetHorizonNoteId(noteLine);
    return true;
}

bool CProfObjDriver::CompliteUpdate() {
    CProfObject* frame = Frame();
    if (frame == nullptr) return false;
    // A note that cannot be drawn ends the update before anything on the frame is laid again.
    if (frame->GetProfView()->GetProfInfo().GetShowHorizon() && !DrawHorizonNote(*frame))
        return false;
    return RelayProfile(*frame);
}

bool CProfObjDriver::DrawHorizonNote(CProfObject& frame) {
    CProfView& view = *frame.GetProfView();
    const CProfInfo& info = view.GetProfInfo();
    const double offset = OptionValue<double>(L"profile_opt", L"note-scale-offset");
    // The note stands back from the base point, against the base line's direction: with a base
    // point of (100, 50), a line vector of (1, 0) and an offset of 5 it lands at (95, 50).
    const AcGePoint2d point = info.GetBasePoint() - info.GetBaseLineVec() * offset;
    const CString text = cmnCommonFuncs::double2string(info.GetHorizon(), 2, 0.0, true, false);
    AcDbObjectId lineId = view.GetHorizonNoteId();
    if (!lineId.isNull() && !lineId.isErased()) return view.MoveNote(point, text, lineId);
    AcDbObjectId noteId;
    if (!view.DrawNote(point, text, lineId, noteId, ProfOpt::NoteLeftUp)) return false;
    view.SetHorizonNoteId(lineId);
    return utlXData::markEntity(frame.getObjectId(), link_keys::kNoteLine, lineId.handle());
}

}  // namespace wl::profile
