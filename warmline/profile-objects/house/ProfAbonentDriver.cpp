/*
 * Draws a house on a profile as a six-vertex outline with a hatch, notes and an ordinate, and
 * reads its position, depth and heights back from the drawing. The outline is the anchor: its
 * extended data links to the companions, and a load or an update finds them by following those
 * links. Draw makes the outline and the notes; PlaceGraphics moves the outline to the record and
 * renews the hatch, the notes and the ordinate. The hatch id has to be looked up before that step,
 * as PrepareToUpdate and PlaceBuildingsAgain do.
 */
#include <memory>
#include <vector>

#include "core/drivers/ActionScope.h"
#include "options/records/HatchOptItem.h"
#include "platform/db/entities/Curve.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/MovedOnly.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/ProfDriver.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/house/ProfAbonentPlacing.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-house";
// The last vertex repeats the first, which closes the figure without a closed flag.
// PlaceGraphicsOf refuses a polyline with another count, while BuildOutline empties it and starts
// afresh.
constexpr unsigned int kOutlineVertices = 6;

// An id can outlive its entity: after EraseGraphics the note ids are still set, and isErased is
// what tells them from live ones.
bool Standing(const AcDbObjectId& id) { return !id.isNull() && !id.isErased(); }

// The elevation note and the depth line at a drawing point, each moved when it still stands;
// their results do not count.
void DrawNotesAt(CProfAbonent& house, const AcGePoint2d& point) {
    CProfBuilder builder(house.GetProfile());
    builder.DrawMarkNote(point, house.getObjectId(), house.GetMarkLineId(), house.GetMarkNoteId());
    // A drawn note gives its text; a failed one leaves whatever the leader still links.
    if (!builder.DrawDepthNote(point, house.GetDepthLineId(), house.GetDepthTextId()))
        GetXDataLinkedId(house.GetDepthLineId(), link_keys::kDepthText, house.GetDepthTextId());
}

// The outline's links to the notes, written again after every drawing of them: a note drawn
// anew for an erased one is found on the next read. One open of the outline carries them all.
bool LinkNotes(CProfAbonent& house) {
    std::vector<utlXData::HandleMark> links{{link_keys::kMarkLine, house.GetMarkLineId().handle()},
                                            {link_keys::kMarkNote, house.GetMarkNoteId().handle()}};
    // The depth note may fail without failing the house, so its link is written only while the
    // line stands.
    if (Standing(house.GetDepthLineId()))
        links.push_back({link_keys::kDepthLine, house.GetDepthLineId().handle()});
    return utlXData::markEntity(house.getObjectId(), links);
}

// Takes the graphics away and keeps the record. The outline and hatch ids are nulled, so DrawHatch
// stops at once until a new outline exists; the note ids stay as they are.
void EraseGraphics(CProfAbonent& house) {
    CProfDriver::DeleteOrdinate(house.GetOrdinateId());
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id :
         {house.GetHatchId(), house.GetDepthLineId(), house.GetDepthTextId(), house.GetMarkLineId(),
          house.GetMarkNoteId(), house.getObjectId()})
        ids.append(id);
    cmnAcadDB::EraseEntitys(ids);
    house.GetHatchId() = AcDbObjectId::kNull;
    house.setObjectId(AcDbObjectId::kNull);
}

// Replaces the hatch instead of reshaping it: the old one is erased and a new one is made from the
// loop's points. The new entity has a new handle, so the caller must write the link again. If the
// old hatch cannot be opened or erased, its id is kept and no second hatch is laid over it.
bool DrawHatch(CProfAbonent& house, const AcGePoint2dArray& loop) {
    if (!Standing(house.getObjectId())) return false;
    AcDbObjectId& hatchId = house.GetHatchId();
    if (Standing(hatchId)) {
        AcDbObjectPointer<AcDbEntity> old(hatchId, AcDb::kForWrite);
        if (old.openStatus() != Acad::eOk || old->erase() != Acad::eOk) return false;
    }
    hatchId = AcDbObjectId::kNull;
    auto hatch = std::make_unique<AcDbHatch>();
    hatch->setNormal(AcGeVector3d::kZAxis);
    hatch->setElevation(0.0);
    hatch->setHatchStyle(AcDbHatch::kNormal);
    OptionValue<CHatchOptItem>(kOptions, L"house-hatch").ApplyOptions(hatch.get());
    AcGeDoubleArray bulges;
    // The loop needs one bulge for each vertex; zero keeps the edge straight.
    for (int i = 0; i < loop.length(); ++i) bulges.append(0.0);
    if (hatch->appendLoop(AcDbHatch::kExternal, loop, bulges) != Acad::eOk) return false;
    if (cmnAcadDB::addToModelSpace(hatch.get(), hatchId) != Acad::eOk) {
        hatchId = AcDbObjectId::kNull;
        return false;
    }
    // The database owns the hatch from here on, so the pointer must let go of it or it would be
    // deleted twice.
    hatch.release();
    return true;
}

// At the depth below, the height above or the record's own mark.
bool DrawNotes(CProfAbonent& house) {
    CProfView* view = FrameView(house.GetProfile());
    if (view == nullptr || plan::CurrentDraft() == nullptr) return false;
    const AbonentInfo& info = house.GetInfo();
    const auto& position = info.GetProfPos();
    double mark = 0.0;
    // With the house at 150, a depth of 3 puts the note at 147 and a height of 4 puts it at 154; a
    // sea level mark is used as it is. Another kind returns before drawing or linking.
    switch (info.GetDepthHeightMark()) {
        case ProfInfoType::kDepth:
            mark = position.y - info.GetDepth();
            break;
        case ProfInfoType::kHeight:
            mark = position.y + info.GetHeight();
            break;
        case ProfInfoType::kSeaLevelMark:
            mark = info.GetMark();
            break;
        default:
            return false;
    }
    DrawNotesAt(house, view->GetProfInfo().GetProfilePoint(position.x, mark));
    return LinkNotes(house);
}

// True when a new ordinate was drawn: the caller links it.
bool DrawOrdinate(CProfAbonent& house) {
    // The option governs the text alone: with it off the ordinate is still placed, with an empty
    // text.
    const bool withText =
        OptionValue<bool>(kOptions, house.IsSource() ? L"source-ordinate" : L"customer-ordinate");
    const CString text = withText ? CString(house.GetInfo().GetOrdinateText()) : CString();
    AcDbObjectId textId;
    bool drawn = false;
    CProfBuilder(house.GetProfile())
        .PlaceOrdinate(house.GetInfo().GetProfPos(), text,
                       OptionValue<CPolyOptItem>(kOptions, L"ordinate-line-opt"),
                       OptionValue<CMTextOptItem>(kOptions, L"ordinate-text-opt"),
                       house.GetOrdinateId(), textId, drawn);
    return drawn;
}

void FindHatch(CProfAbonent& house) {
    GetXDataLinkedId(house.getObjectId(), link_keys::kHatch, house.GetHatchId());
}

bool PlaceGraphicsOf(CProfAbonent& house) {
    if (house.GetProfile() == nullptr) return false;
    AcGePoint2dArray loop;
    {
        // The inner block closes the outline before the links are written, since markEntity has to
        // open the same entity again. The vertex count is tested first because BuildOutline would
        // reset a polyline of another shape instead of refusing it.
        AcDbObjectPointer<AcDbPolyline> outline(house.getObjectId(), AcDb::kForWrite);
        if (outline.openStatus() != Acad::eOk || outline->numVerts() != kOutlineVertices ||
            !CProfAbonentDriver::BuildOutline(outline.object(), &house, loop))
            return false;
    }
    DrawHatch(house, loop);
    DrawNotes(house);
    // A new ordinate's link and the hatch's in one open of the outline, in that order.
    std::vector<utlXData::HandleMark> links;
    // When nothing new was drawn, the ordinate link is left out of the list and only the hatch
    // link is written.
    if (DrawOrdinate(house))
        links.push_back({link_keys::kOrdinate, house.GetOrdinateId().handle()});
    links.push_back({link_keys::kHatch, house.GetHatchId().handle()});
    return utlXData::markEntity(house.getObjectId(), links);
}

}  // namespace

// Fills the loop with the same points it gives the outline, so that the hatch matches it. A
// polyline that already has six vertices is moved point by point; another is emptied and gets its
// vertices added.
bool CProfAbonentDriver::BuildOutline(AcDbPolyline* outline, const CProfAbonent* house,
                                      AcGePoint2dArray& loop) {
    CProfView* view = house == nullptr ? nullptr : FrameView(house->GetProfile());
    if (outline == nullptr || view == nullptr) return false;
    if (outline->numVerts() != kOutlineVertices) outline->reset(false, 0);
    const CProfInfo& profile = view->GetProfInfo();
    const AbonentInfo& info = house->GetInfo();
    const double s = info.GetProfPos().x, y = info.GetProfPos().y;
    const double below = y - info.GetConstructDepth(), above = y + info.GetConstructHeight();
    // On a profile 100 long with a width of 5, a house at 80 reaches to 85 and one at 30 to 25.
    // Exactly in the middle, at 50, the test is not met and it reaches back to 45.
    const double width = OptionValue<double>(kOptions, L"house-width");
    // Towards the nearer end of the profile.
    const double across = s > profile.GetProfLength() / 2 ? s + width : s - width;
    // The order is read back by index in SerializeGraphicLoad: vertex 0 is the house's own point,
    // 1 the foot and 4 the top, all at station s. Changing it here means changing it there.
    const double corners[kOutlineVertices][2] = {{s, y},          {s, below}, {across, below},
                                                 {across, above}, {s, above}, {s, y}};
    loop.setLogicalLength(0);
    // Tested after the possible reset above: a count of six now means an existing outline to move.
    const bool moving = outline->numVerts() == kOutlineVertices;
    for (unsigned int i = 0; i < kOutlineVertices; ++i) {
        const AcGePoint2d point = profile.GetProfilePoint(corners[i][0], corners[i][1]);
        loop.append(point);
        if (moving)
            cmnAcadDB::MoveVertex(*outline, i, point);
        else
            outline->addVertexAt(i, point, 0.0, -1.0, -1.0);
    }
    return true;
}

// Starts from nothing: earlier graphics are erased before the new outline is built. The hatch and
// the ordinate are left to PlaceGraphics.
bool CProfAbonentDriver::Draw() {
    CProfAbonent* house = House();
    if (house == nullptr) return false;
    EraseGraphics(*house);
    auto outline = std::make_unique<AcDbPolyline>();
    AcGePoint2dArray loop;
    if (!BuildOutline(outline.get(), house, loop)) return false;
    house->GetDefOptions().ApplyOptions(outline.get());
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(outline.get(), id) != Acad::eOk) return false;
    outline.release();
    house->setObjectId(id);
    // The notes go to the house's own point for now; PlaceGraphics moves them to the mark the
    // record asks for.
    if (plan::CurrentDraft() != nullptr) {
        DrawNotesAt(*house, loop[0]);
        if (LinkNotes(*house)) return true;
    }
    // The caller's collection erases nothing after a failed draw.
    EraseGraphics(*house);
    return false;
}

bool CProfAbonentDriver::Erase() {
    CProfAbonent* house = House();
    if (house == nullptr) return true;
    const kest::core::ActionScope scope(*house, CKestObject::eErase);
    EraseGraphics(*house);
    return true;
}

// Only the hatch id is refreshed from its link, so that DrawHatch erases the hatch in the drawing
// before making the next one.
bool CProfAbonentDriver::PrepareToUpdate() {
    if (CProfAbonent* house = House()) FindHatch(*house);
    return true;
}

bool CProfAbonentDriver::PlaceGraphics() {
    CProfAbonent* house = House();
    return house != nullptr && PlaceGraphicsOf(*house);
}

// Rebuilds the companion ids from the links first, then derives the record from the geometry.
// Without a current draft it fails with the ids and the position already set.
bool CProfAbonentDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfAbonent* house = House();
    const AcDbPolyline* outline = AcDbPolyline::cast(entity);
    if (house == nullptr || outline == nullptr) return false;
    const AcDbObjectId id = house->getObjectId();
    GetXDataLinkedId(id, link_keys::kMarkLine, house->GetMarkLineId());
    GetXDataLinkedId(id, link_keys::kMarkNote, house->GetMarkNoteId());
    GetXDataLinkedId(id, link_keys::kDepthLine, house->GetDepthLineId());
    GetXDataLinkedId(id, link_keys::kHatch, house->GetHatchId());
    // Has to follow the read of the depth line, as the text is linked from that line and not from
    // the outline.
    GetXDataLinkedId(house->GetDepthLineId(), link_keys::kDepthText, house->GetDepthTextId());
    GetLinkedOrdinateId(id, house->GetOrdinateId());
    AbonentInfo& info = house->GetInfo();
    // The record keeps no ordinate text: the drawn one is what the next store draws again.
    CString ordinateText;
    if (CProfDriver::GetOrdinateText(house->GetOrdinateId(), ordinateText))
        info.SetOrdinateText(ordinateText.GetString());
    AcGePoint2d base, top, bottom;
    if (outline->getPointAt(0, base) != Acad::eOk || outline->getPointAt(4, top) != Acad::eOk ||
        outline->getPointAt(1, bottom) != Acad::eOk)
        return false;
    // Without a readable leader the note counts as standing at the base point, which gives a depth
    // of 0 below.
    AcGePoint2d noted = base;
    {
        AcDbObjectPointer<AcDbCurve> leader(house->GetMarkLineId(), AcDb::kForRead);
        AcGePoint3d start;
        if (leader.openStatus() == Acad::eOk && leader->getStartPoint(start) == Acad::eOk)
            noted = AcGePoint2d(start.x, start.y);
    }
    info.SetPos(kest::geometry::CPoint2d(base.x, base.y));
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    CProfObject* frame = draft->GetProfObjectCollection().FindByPoint(base);
    house->SetProfile(frame);
    // Off the frames the load still succeeds, and the profile values in the record stay as they
    // were.
    if (frame == nullptr) return true;
    const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
    const double mark = profile.GetProfMark(base);
    double station = profile.GetProfOrdinate(base);
    SnapStationToProfile(profile, station);
    info.SetProfPos(kest::geometry::CPoint2d(station, mark));
    // With the base at 150, the foot at 148 and the top at 156, the construction depth is 2 and
    // the height 6. A leader starting at 147 gives a depth of 3; one starting above the base gives
    // a negative depth.
    info.SetConsructDepth(mark - profile.GetProfMark(bottom));
    info.SetConsructHeight(profile.GetProfMark(top) - mark);
    info.SetDepth(mark - profile.GetProfMark(noted));
    return true;
}

void PlaceBuildingsAgain(const CProfAbonentCollection& buildings, CKestObject* frame) {
    std::vector<CProfAbonentCollection::Pointer> placed;
    buildings.GetProfileObjects(frame, nullptr, &placed);
    for (const CProfAbonentCollection::Pointer& house : placed) {
        // The driver's own writes, which the collection's reactor leaves alone.
        const kest::core::ActionScope scope(*house, CKestObject::eUpdate);
        // Stands in for PrepareToUpdate; without it a stale hatch id could leave the old hatch
        // under the new one.
        FindHatch(*house);
        PlaceGraphicsOf(*house);
    }
}

}  // namespace wl::profile
