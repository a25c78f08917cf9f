/*
 * Draws, moves, reads back and erases the ordinate that stands for a characteristic point. Draw
 * and PlaceGraphics go from the station to the ground point and need the point bound to a frame
 * beforehand; SerializeGraphicLoad goes the other way, from the line's vertices to frame, station
 * and text. The ordinate's object id, kept by Draw, ties these steps together.
 */
#include "platform/db/entities/Polyline.h"
#include "profile/driver/ProfDriver.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/frame/OrdinateOptions.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-char-pnt-opt";

}  // namespace

bool CProfCharPntDriver::Draw() {
    CProfCharPnt* point = Point();
    if (point == nullptr) return false;
    CProfView* view = FrameView(point->GetProfile());
    AcGePoint2d ground;
    if (view == nullptr || !view->GetProfInfo().GetProfUpEarthPoint(point->GetStation(), ground))
        return false;
    // Looked up on the first draw and then reused for later points.
    static const OrdinateOptions ordinate = FindOrdinateOptions(kOptions);
    AcDbObjectId ordinateId, textId;
    if (!view->DrawOrdinate(ground, point->GetInfo().GetOrdinateText(), ordinate.line,
                            ordinate.text, ordinateId, textId))
        return false;
    // The text's id is dropped: moving, reading and deleting the ordinate all go through the
    // line's id.
    point->setObjectId(ordinateId);
    return true;
}

bool CProfCharPntDriver::PlaceGraphics() {
    CProfCharPnt* point = Point();
    // A null id means there is no ordinate to move.
    if (point == nullptr || point->getObjectId().isNull()) return false;
    CProfView* view = FrameView(point->GetProfile());
    AcGePoint2d ground;
    if (view == nullptr || !view->GetProfInfo().GetProfUpEarthPoint(point->GetStation(), ground))
        return false;
    static const bool& showText = OptionValue<bool>(kOptions, L"show-ordinate-text");
    const CString text = showText ? CString(point->GetInfo().GetOrdinateText()) : CString();
    return view->MoveOrdinate(ground, text, point->getObjectId());
}

bool CProfCharPntDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfCharPnt* point = Point();
    const AcDbPolyline* line = AcDbPolyline::cast(entity);
    if (point == nullptr || line == nullptr || line->numVerts() < 2) return false;
    AcGePoint2d first, second;
    line->getPointAt(0, first);
    line->getPointAt(1, second);
    // The middle is the same whichever vertex comes first: (100, 0) and (100, 40) give (100, 20).
    const AcGePoint2d middle = first + (second - first) / 2.0;
    CharPointInfo& info = point->GetInfo();
    info.SetPos(kest::geometry::CPoint2d(middle.x, middle.y));
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    CProfObject* frame = draft->GetProfObjectCollection().FindByPoint(middle);
    // Bound before the null test, so a point whose line now lies outside the frames does not stay
    // tied to its former one.
    point->SetProfile(frame);
    if (frame == nullptr) return true;
    const CProfView& view = *frame->GetProfView();
    double station = view.GetProfInfo().GetProfOrdinate(middle);
    SnapStationToProfile(view.GetProfInfo(), station);
    // Just the station is kept here; the second coordinate is a plain 0, as the height is looked
    // up from the ground when drawing.
    info.SetProfPos(kest::geometry::CPoint2d(station, 0.0));
    CString text;
    // If the text cannot be read, the record keeps its former text and the load still succeeds.
    if (view.GetOrdinateText(point->getObjectId(), text)) info.SetOrdinateText(text.GetString());
    return true;
}

bool CProfCharPntDriver::Erase() {
    CProfCharPnt* point = Point();
    if (point == nullptr) return false;
    // The ordinate is deleted through its own call first; the result returned is that of the base
    // class's erase alone.
    CProfDriver::DeleteOrdinate(point->getObjectId());
    return CKestDriver::Erase();
}

}  // namespace wl::profile
