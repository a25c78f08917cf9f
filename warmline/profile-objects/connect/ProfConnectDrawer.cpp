/*
 * Draws, shapes and reads back a connection's ellipse, and brings the held connections in line
 * with the drawing. A new ellipse starts as a plain circle; its shape and note come in a separate
 * step, which opens it by its object id. Reading goes the other way, from the ellipse's centre to
 * the frame under it, and from there to station and mark. Drawing needs the profile set on the
 * connection beforehand, while reading finds the profile itself and needs a current draft.
 */
#include "common/text/NumberText.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/ProfDriver.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

AcGePoint2d DrawingPoint(const CProfInfo& info, const ConnectInfo& connection) {
    return info.GetProfilePoint(connection.GetProfPos().x, connection.GetProfPos().y);
}

}  // namespace

bool CProfConnectDrawer::Draw() {
    CProfConnect* connection = Connection();
    CProfView* view = connection == nullptr ? nullptr : FrameView(connection->GetProfile());
    if (view == nullptr) return false;
    const AcGePoint2d centre = DrawingPoint(view->GetProfInfo(), connection->GetInfo());
    connection->GetInfo().SetPos(kest::geometry::CPoint2d(centre.x, centre.y));
    auto* ellipse = new AcDbEllipse(AcGePoint3d(centre.x, centre.y, 0), AcGeVector3d::kZAxis,
                                    AcGeVector3d::kXAxis, 1.0);
    connection->GetDefOptions().ApplyOptions(ellipse);
    AcDbObjectId id;
    // The database owns the ellipse only once it has been added, so after a failure it has to be
    // deleted here.
    if (cmnAcadDB::addToModelSpace(ellipse, id) != Acad::eOk) {
        delete ellipse;
        return false;
    }
    connection->setObjectId(id);
    return true;
}

bool CProfConnectDrawer::PlaceGraphics() {
    CProfConnect* connection = Connection();
    CProfView* view = connection == nullptr ? nullptr : FrameView(connection->GetProfile());
    if (view == nullptr) return false;
    {
        // The block closes the ellipse before the note is drawn, because DrawMarkNote writes a
        // link on that same entity.
        AcDbObjectPointer<AcDbEllipse> ellipse(connection->getObjectId(), AcDb::kForWrite);
        if (ellipse.openStatus() != Acad::eOk) return false;
        ShapeConnectSymbol(view->GetProfInfo(), connection, ellipse.object());
    }
    // Looked up once and held by reference, so switching the option later still takes effect.
    static const bool& showMark = OptionValue<bool>(L"prof-connect-opt", L"show-mark-note");
    if (!showMark) return true;
    return DrawMarkNote(connection->GetProfile());
}

bool CProfConnectDrawer::DrawMarkNote(CKestObject* profile) {
    CProfConnect* connection = Connection();
    CProfView* view = FrameView(profile);
    if (connection == nullptr || view == nullptr || plan::CurrentDraft() == nullptr) return false;
    const ConnectInfo& info = connection->GetInfo();
    static const int& precision = OptionValue<int>(L"profile_opt", L"mark-precision");
    const CString text =
        cmnCommonFuncs::double2string(info.GetProfPos().y, precision, 0.0, true, false);
    const AcGePoint2d point = DrawingPoint(view->GetProfInfo(), info);
    AcDbObjectId& noteId = connection->GetNoteId();
    // The held id may belong to a note that was erased in the drawing, so a non-null id is not
    // enough for a move. In that case a new note is drawn and its line replaces the old id.
    if (!noteId.isNull() && !noteId.isErased()) return view->MoveNote(point, text, noteId);
    AcDbObjectId lineId, maskId;
    if (!view->DrawNote(point, text, lineId, maskId, ProfOpt::NoteRightUp)) return false;
    noteId = lineId;
    // Object ids last only for the session, while handles are saved with the drawing. The stored
    // handle is what lets SerializeGraphicLoad find the note after a reopening.
    return utlXData::markEntity(connection->getObjectId(), link_keys::kNote, lineId.handle());
}

bool CProfConnectDrawer::Erase() {
    CProfConnect* connection = Connection();
    if (connection == nullptr) return false;
    CProfDriver::DeleteNote(connection->GetNoteId());
    // The base's result is not passed on: true from this method means only that there was a
    // connection to erase.
    CKestDriver::Erase();
    return true;
}

bool CProfConnectDrawer::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfConnect* connection = Connection();
    const AcDbEllipse* ellipse = AcDbEllipse::cast(entity);
    if (connection == nullptr || ellipse == nullptr) return false;
    const AcGePoint2d centre(ellipse->center().x, ellipse->center().y);
    ConnectInfo& info = connection->GetInfo();
    info.SetPos(kest::geometry::CPoint2d(centre.x, centre.y));
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    CProfObject* frame = draft->GetProfObjectCollection().FindByPoint(centre);
    connection->SetProfile(frame);
    // Outside the frames the connection is left without a profile and keeps the profile position
    // it had; the load still succeeds.
    if (frame != nullptr) {
        const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
        double station = profile.GetProfOrdinate(centre);
        SnapStationToProfile(profile, station);
        info.SetProfPos(kest::geometry::CPoint2d(station, profile.GetProfMark(centre)));
    }
    GetLinkedNoteId(connection->getObjectId(), connection->GetNoteId());
    return true;
}

bool CProfConnectCollection::UpdateProfileObjects(CKestObject* profile,
                                                  const std::vector<ConnectInfo>& infos) {
    // With an empty list the work ends here, and the profile is left without connections.
    EraseProfileObjects(profile);
    for (const ConnectInfo& info : infos) {
        auto made = std::make_shared<CProfConnect>(info);
        // Set before the object is created, because Draw reaches the frame through it and fails
        // without one.
        made->SetProfile(profile);
        CreateObject(made);
    }
    return true;
}

bool CProfConnectCollection::UpdateData(const AcDbObjectId& id) {
    if (!Find(id)) return false;
    CProfConnect* held = GetCurrent();
    const cmnAcadDB::CDocLocker lock;
    // Read into a temporary, so a failed load leaves the held connection as it was. On success the
    // held object is assigned in place, and pointers to it stay good.
    std::unique_ptr<CProfConnect> loaded = LoadTemporary(id);
    if (loaded == nullptr) return false;
    *held = *loaded;
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    const auto& position = held->GetInfo().GetPos();
    // The frame is looked up at the position just read, so an ellipse dragged from one profile to
    // another changes its profile, and one dropped outside the frames ends up with none.
    held->SetProfile(
        draft->GetProfObjectCollection().FindByPoint(AcGePoint2d(position.x, position.y)));
    plan::UpdateNavigatorItem(CProfConnect::GetCode(), held, false);
    return true;
}

}  // namespace wl::profile
