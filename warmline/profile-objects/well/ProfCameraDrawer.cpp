/*
 * Draws a well on a profile and reads it back from its drawn outline. Shaping comes first:
 * ShapeWellOutline finds the ground at the station and writes the top mark and a usable depth into
 * the well's record, and the floor note, the depth texts and the ordinate then take their places
 * from that record. Draw makes the outline alone; PlaceGraphics reshapes an existing one and adds
 * the companions. SerializeGraphicLoad goes the other way, from corners to record, and relies on
 * the corner order ShapeWellOutline lays down.
 */
#include <memory>

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/MovedOnly.h"
#include "plinth/view/PolylineQueries.h"
#include "profile/driver/ProfDriver.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/OrdinateOptions.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-camera-opt";
// The order is left top, left bottom, right bottom, right top; SerializeGraphicLoad picks corners
// 0, 1 and 3 by it.
constexpr unsigned int kCorners = 4;
// A well of no depth is drawn this deep, in metres.
constexpr double kDefaultDepth = 1.86;

bool Standing(const AcDbObjectId& id) { return !id.isNull() && !id.isErased(); }

// Null for a null object as well as for one of another kind, so callers test once.
CProfCamera* AsWell(CKestObject* object) { return dynamic_cast<CProfCamera*>(object); }

}  // namespace

bool ShapeWellOutline(AcDbPolyline* outline, CKestObject* well, CKestObject* profile) {
    CProfCamera* camera = AsWell(well);
    CProfView* view = FrameView(profile);
    if (outline == nullptr || camera == nullptr || view == nullptr) return false;
    // Emptied here, the outline has no vertices left and takes the adding branch below, as a newly
    // made one does.
    if (outline->numVerts() != kCorners) outline->reset(false, 0);
    const CProfInfo& info = view->GetProfInfo();
    CameraInfo& record = camera->GetInfo();
    const double x = camera->GetStation();
    AcGePoint2d ground;
    if (!info.GetRedProfPoint(x, ground) && !info.GetBlackProfPoint(x, ground)) return false;
    const double top = info.GetProfMark(ground);
    // The companions' drawing reads this position back from the record, so it must be set before
    // they are placed.
    record.SetProfPos(kest::geometry::CPoint2d(x, top));
    // Millimetres to metres, then halved: a size of 3000 gives 1.5, so a well at station 50 has
    // its walls at 48.5 and 51.5.
    const double half = OutlineSize(record) / 1000.0 * 0.5;
    // Written to the record, not just used here, so that the floor note lands on the floor drawn.
    // Negative depths are replaced too.
    if (record.GetDepth() < 1e-6) record.SetDepth(kDefaultDepth);
    const double bottom = top - record.GetDepth();
    const double corners[kCorners][2] = {
        {x - half, top}, {x - half, bottom}, {x + half, bottom}, {x + half, top}};
    // Taken once before the loop, because addVertexAt changes the count as it goes.
    const bool moving = outline->numVerts() == kCorners;
    for (unsigned int i = 0; i < kCorners; ++i) {
        const AcGePoint2d point = info.GetProfilePoint(corners[i][0], corners[i][1]);
        if (moving)
            cmnAcadDB::MoveVertex(*outline, i, point);
        else
            outline->addVertexAt(i, point, 0.0, -1.0, -1.0);
    }
    camera->SetInsertPosition(info.GetProfilePoint(x, top));
    return true;
}

AcDbPolyline* CreateWellOutline(CKestObject* well, CKestObject* profile) {
    if (well == nullptr || profile == nullptr) return nullptr;
    // Owned here until the shape succeeds; a failed one is deleted on return.
    auto outline = std::make_unique<AcDbPolyline>();
    return ShapeWellOutline(outline.get(), well, profile) ? outline.release() : nullptr;
}

bool DrawWellBottomMark(CKestObject* profile, CKestObject* well) {
    CProfCamera* camera = AsWell(well);
    CProfView* view = FrameView(profile);
    if (camera == nullptr || view == nullptr) return false;
    const auto& position = camera->GetInfo().GetProfPos();
    const AcGePoint2d floor =
        view->GetProfInfo().GetProfilePoint(position.x, position.y - camera->GetInfo().GetDepth());
    return CProfBuilder(profile).DrawMarkNote(floor, camera->getObjectId(), camera->GetNoteLineId(),
                                              camera->GetNoteId());
}

bool DrawWellDepthTexts(CKestObject* profile, CKestObject* well) {
    CProfCamera* camera = AsWell(well);
    if (camera == nullptr || profile == nullptr) return false;
    return CProfBuilder(profile).DrawDepthTexts(camera->GetInfo().GetProfPos(),
                                                camera->getObjectId(), camera->GetLeftDepthId(),
                                                camera->GetRightDepthId());
}

bool DrawWellOrdinate(CKestObject* profile, CKestObject* well) {
    CProfCamera* camera = AsWell(well);
    if (camera == nullptr || profile == nullptr) return false;
    static const bool& showText = OptionValue<bool>(kOptions, L"ordinate-text");
    // Looked up on the first call only; the copy keeps the line and text options found then.
    static const OrdinateOptions ordinate = FindOrdinateOptions(kOptions);
    const CString text = showText ? CString(camera->GetInfo().GetName()) : CString();
    // The ordinate's text is not kept.
    AcDbObjectId textId;
    return CProfBuilder(profile).DrawOrdinate(camera->GetInfo().GetProfPos(), text, ordinate.line,
                                              ordinate.text, camera->getObjectId(),
                                              camera->GetOrdinateId(), textId);
}

bool CProfCameraDrawer::Draw() {
    CProfCamera* well = Well();
    if (well == nullptr || well->GetProfile() == nullptr) return false;
    std::unique_ptr<AcDbPolyline> outline(CreateWellOutline(well, well->GetProfile()));
    AcDbObjectId id;
    if (outline == nullptr || cmnAcadDB::addToModelSpace(outline.get(), id) != Acad::eOk)
        return false;
    // The database owns the polyline from here on; letting the pointer delete it would pull it
    // from under the drawing.
    outline.release();
    well->setObjectId(id);
    return true;
}

bool CProfCameraDrawer::Erase() {
    CProfCamera* well = Well();
    if (well == nullptr) return false;
    CProfDriver::DeleteOrdinate(well->GetOrdinateId());
    CProfDriver::DeleteNote(well->GetNoteLineId());
    // Handed over before the base Erase runs, which takes them away with the outline; null or
    // already erased ids are left out.
    for (const AcDbObjectId& text : {well->GetLeftDepthId(), well->GetRightDepthId()})
        if (Standing(text)) well->appendAdditionId(text);
    CKestDriver::Erase();
    return true;
}

bool CProfCameraDrawer::PlaceGraphics() {
    CProfCamera* well = Well();
    CKestObject* profile = well == nullptr ? nullptr : well->GetProfile();
    if (FrameView(profile) == nullptr) return false;
    {
        // The block closes the outline before the companions are drawn: they are given its id, and
        // it would otherwise still be open for write.
        AcDbObjectPointer<AcDbPolyline> outline(well->getObjectId(), AcDb::kForWrite);
        if (outline.openStatus() != Acad::eOk || !ShapeWellOutline(outline.object(), well, profile))
            return false;
    }
    return DrawWellBottomMark(profile, well) && DrawWellDepthTexts(profile, well) &&
           DrawWellOrdinate(profile, well);
}

bool CProfCameraDrawer::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfCamera* well = Well();
    const AcDbPolyline* outline = AcDbPolyline::cast(entity);
    // An outline edited to another number of vertices is refused, since its corners could no
    // longer be told by index.
    if (well == nullptr || outline == nullptr || outline->numVerts() != kCorners) return false;
    AcGePoint2d left, bottom, right;
    if (outline->getPointAt(0, left) != Acad::eOk || outline->getPointAt(1, bottom) != Acad::eOk ||
        outline->getPointAt(3, right) != Acad::eOk)
        return false;
    const AcGePoint2d top = cmnAcadDB::GetMiddlePoint(left, right);
    CameraInfo& info = well->GetInfo();
    info.SetPos(kest::geometry::CPoint2d(top.x, top.y));
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    CProfObject* frame = draft->GetProfObjectCollection().FindByPoint(top);
    // Outside any frame the profile becomes null and the record keeps its former profile position,
    // depth and size.
    well->SetProfile(frame);
    if (frame != nullptr) {
        const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
        info.SetProfPos(
            kest::geometry::CPoint2d(profile.GetProfOrdinate(top), profile.GetProfMark(top)));
        // The left wall alone gives the depth, and the distance between the top corners gives the
        // size.
        info.SetDepth(profile.GetVertDistanceMeter(left.distanceTo(bottom)));
        // The width drawn comes back into the dimension it was drawn from.
        SetOutlineSize(info, profile.GetHorDistanceMeter(left.distanceTo(right)) * 1000.0);
    }
    const AcDbObjectId id = well->getObjectId();
    GetXDataLinkedId(id, link_keys::kOrdinate, well->GetOrdinateId());
    GetXDataLinkedId(id, link_keys::kNote, well->GetNoteId());
    GetXDataLinkedId(id, link_keys::kNoteLine, well->GetNoteLineId());
    GetXDataLinkedId(id, link_keys::kLeftDepth, well->GetLeftDepthId());
    GetXDataLinkedId(id, link_keys::kRightDepth, well->GetRightDepthId());
    return true;
}

}  // namespace wl::profile
