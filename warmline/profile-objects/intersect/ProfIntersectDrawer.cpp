/*
 * Draws a crossing utility on a profile as an ellipse and keeps its fill, case, clear distance,
 * note and ordinate in step with the record. Draw makes only the pipe ellipse; PlaceGraphics
 * reshapes it and then makes, updates or erases the companions. These are linked from the
 * ellipse's extended data, and SerializeGraphicLoad follows the links back while deriving station,
 * mark and depth from the centre. The sizes kept in the object come from CalcDrawSizes, which has
 * to run before an ellipse is shaped or the mark note is placed.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "common/text/NumberText.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/ProfDriver.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/OrdinateOptions.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/profile-trace/TraceStations.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof_intersect_opt";
constexpr const wchar_t* kCaseLink = L"CASE";
constexpr const wchar_t* kLightLink = L"LIGHT";

bool Standing(const AcDbObjectId& id) { return !id.isNull() && !id.isErased(); }

// The conventional drawn width, in metres, of a pipe of the diameter in millimetres.
double ConventionalWidth(double diameter) {
    // The limits belong to the wider class: 199 gives 0.5, 200 gives 1, and 700 gives 2.
    if (diameter < 200.0) return 0.5;
    if (diameter < 700.0) return 1.0;
    return 2.0;
}

// The width is conventional and follows the horizontal scale; the height is the true diameter,
// turned from millimetres into metres, on the vertical scale. A diameter of 300 is 1 m wide and
// 0.3 m high before scaling.
EllipseSize PipeSize(const CProfInfo& profile, double diameter) {
    return {profile.GetHorDistancePnt(ConventionalWidth(diameter)),
            profile.GetVertDistancePnt(diameter / 1000.0)};
}

void CalcDrawSizes(const CProfInfo& profile, CProfIntersect& intersect) {
    const IntersectInfo& info = intersect.GetInfo();
    const double d = info.GetDiameter();
    const double c = info.GetDiameterCase();
    const double l = info.GetMinDistanceInLight();
    // Without a diameter the crossing is a filled circle a metre across.
    const EllipseSize pipe = std::abs(d) < 1e-6 ? EllipseSize{profile.GetHorDistancePnt(1.0),
                                                              profile.GetHorDistancePnt(1.0)}
                                                : PipeSize(profile, d);
    // A case of 500 comes out 1 m wide and 0.5 m high before scaling. A missing case gets a zero
    // size, which must not reach Shape, where the height is a divisor; PlaceGraphics asks for the
    // companion only above the same limit.
    const EllipseSize casing = std::abs(c) < 1e-6 ? EllipseSize{} : PipeSize(profile, c);
    // The clear distance is in metres and applies on both sides of the pipe: 0.5 round a diameter
    // of 300 gives 2 * 0.5 + 0.3 = 1.3 m across.
    const double span = 2.0 * l + d / 1000.0;
    const EllipseSize light = std::abs(l) < 1e-6 ? EllipseSize{}
                                                 : EllipseSize{profile.GetHorDistancePnt(span),
                                                               profile.GetVertDistancePnt(span)};
    intersect.SetPipeWidth(pipe.width);
    intersect.SetPipeHeight(pipe.height);
    intersect.SetCaseWidth(casing.width);
    intersect.SetCaseHeight(casing.height);
    intersect.SetLightWidth(light.width);
    intersect.SetLightHeight(light.height);
}

// Its vertical semi-axis is half the height; one wider than tall is a circle.
Acad::ErrorStatus Shape(AcDbEllipse& ellipse, const CProfInfo& profile, const IntersectInfo& info,
                        double width, double height) {
    // The upright axis is passed as the major one, and the ratio of minor to major may not exceed
    // 1, hence the limit. Width 4 and height 10 give a semi-axis of 5 upwards and a ratio of 0.4;
    // width 10 and height 3 give a circle of radius 1.5. The height must not be zero.
    const auto& position = info.GetProfPos();
    const AcGePoint2d centre = profile.GetProfilePoint(position.x, position.y);
    const AcGeVector2d up = profile.GetOrdinateVec().normal();
    return ellipse.set(AcGePoint3d(centre.x, centre.y, 0.0), AcGeVector3d::kZAxis,
                       AcGeVector3d(up.x, up.y, 0.0) * (height / 2.0),
                       std::min(width / height, 1.0), 0.0, 2.0 * std::numbers::pi);
}

// Removing first keeps the id from being listed twice, since this runs again at each update of a
// standing companion.
void Register(CProfIntersect& intersect, const AcDbObjectId& id) {
    intersect.removeAdditionId(id);
    intersect.appendAdditionId(id);
}

// The id stays: the next draw sees the entity erased and makes another.
bool EraseCompanion(CProfIntersect& intersect, const AcDbObjectId& id) {
    // A companion that was never drawn or is already gone counts as erased, so a record without
    // one passes through here unhindered.
    if (!Standing(id)) return true;
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk || entity->erase() != Acad::eOk) return false;
    intersect.removeAdditionId(id);
    return true;
}

// A reopened fill gets its loops replaced, so that it keeps one round the ellipse.
bool FillHatch(AcDbHatch& hatch, const CProfIntersect& intersect) {
    while (hatch.numLoops() > 0) hatch.removeLoopAt(0);
    hatch.setNormal(AcGeVector3d::kZAxis);
    hatch.setElevation(0.0);
    hatch.setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch.setAssociative(true);
    AcDbObjectIdArray boundary;
    // The loop is given by the ellipse's id, not by points, so the pipe ellipse must already be in
    // the drawing and have its final shape.
    boundary.append(intersect.getObjectId());
    if (hatch.appendLoop(AcDbHatch::kDefault, boundary) != Acad::eOk) return false;
    // Works out the fill from the loop, so it has to come after appendLoop.
    if (hatch.evaluateHatch() != Acad::eOk) return false;
    return intersect.GetDefOptions().ApplyOptions(&hatch);
}

// A standing fill is refilled in place and keeps its link and its reactor; only a new one needs
// both written.
bool DrawHatch(CProfIntersect& intersect) {
    AcDbObjectId& id = intersect.GetHatchId();
    if (Standing(id)) {
        AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForWrite);
        if (hatch.openStatus() != Acad::eOk || !FillHatch(*hatch, intersect)) return false;
        Register(intersect, id);
        return true;
    }
    auto made = std::make_unique<AcDbHatch>();
    if (!FillHatch(*made, intersect)) return false;
    AcDbObjectId madeId;
    if (cmnAcadDB::addToModelSpace(made.get(), madeId) != Acad::eOk) return false;
    made.release();
    // Set before the link is written: if that fails, the object still knows the hatch that is now
    // in the drawing.
    id = madeId;
    if (!utlXData::markEntity(intersect.getObjectId(), link_keys::kHatch, id.handle()))
        return false;
    {
        // The associative fill follows the ellipse through this reactor.
        AcDbObjectPointer<AcDbEllipse> ellipse(intersect.getObjectId(), AcDb::kForWrite);
        if (ellipse.openStatus() != Acad::eOk) return false;
        ellipse->addPersistentReactor(id);
    }
    Register(intersect, id);
    return true;
}

// The case or the clear-distance ellipse, made and linked under the key when it is gone.
bool DrawCompanion(CProfIntersect& intersect, const CProfInfo& profile, AcDbObjectId& id,
                   const wchar_t* key, bool linkMustHold, double width, double height,
                   const wchar_t* optionKey) {
    // A new ellipse enters the drawing without a shape and is then opened by id like a standing
    // one, so both are shaped and styled by the same lines below.
    if (!Standing(id)) {
        auto made = std::make_unique<AcDbEllipse>();
        AcDbObjectId madeId;
        if (cmnAcadDB::addToModelSpace(made.get(), madeId) != Acad::eOk) return false;
        made.release();
        id = madeId;
        const bool linked = utlXData::markEntity(intersect.getObjectId(), key, id.handle());
        Register(intersect, id);
        // The case passes true and fails here without its link; the clear distance passes false
        // and goes on. Either way the new ellipse is already registered with the object.
        if (linkMustHold && !linked) return false;
    }
    AcDbObjectPointer<AcDbEllipse> ellipse(id, AcDb::kForWrite);
    if (ellipse.openStatus() != Acad::eOk) return false;
    return Shape(*ellipse, profile, intersect.GetInfo(), width, height) == Acad::eOk &&
           OptionValue<CEntOptItem>(kOptions, optionKey).ApplyOptions(ellipse.object());
}

// Over a crossing above mark 0 the note gives its bottom, below it its top.
bool DrawMarkNote(CProfIntersect& intersect, CProfView& view) {
    if (plan::CurrentDraft() == nullptr) return false;
    const CProfInfo& profile = view.GetProfInfo();
    const IntersectInfo& info = intersect.GetInfo();
    const auto& position = info.GetProfPos();
    double level = 0.0;
    // Only the success of this call matters: where the profile gives no level at the station, no
    // note is drawn and the update ends.
    if (!profile.GetProfLevel(position.x, position.y, level)) return false;
    // The drawn height is turned back into metres on the vertical scale. A pipe 0.3 m high at mark
    // 2.5 is noted at 2.35, one at -2.5 at -2.35.
    const double half = profile.GetVertDistanceMeter(intersect.GetPipeHeight() / 2.0);
    const double mark = position.y > 0.0 ? position.y - half : position.y + half;
    static const int& precision = OptionValue<int>(L"profile_opt", L"mark-precision");
    const CString markText = cmnCommonFuncs::double2string(mark, precision, 0.0, true, false);
    CString text = markText;
    // \P starts a new line in multiline text and %%c is the diameter sign; each percent sign is
    // doubled for Format. A diameter of 300 adds \P%%c300 to the mark.
    if (info.GetDiameter() >= 1.0)
        text.Format(L"%s\\P%%%%c%.0f", markText.GetString(), info.GetDiameter());
    const AcGePoint2d point = profile.GetProfilePoint(position.x, mark);
    AcDbObjectId& noteId = intersect.GetNoteId();
    // A standing note is moved and given the new text, and its link stays. Only a new note is
    // linked, and a failed link does not fail the drawing.
    if (Standing(noteId)) return view.MoveNote(point, text, noteId);
    AcDbObjectId textId;
    if (!view.DrawNote(point, text, noteId, textId, ProfOpt::NoteRightUp)) return false;
    utlXData::markEntity(intersect.getObjectId(), link_keys::kNote, noteId.handle());
    return true;
}

bool DrawOrdinate(CProfIntersect& intersect) {
    const IntersectInfo& info = intersect.GetInfo();
    // Both options are read once, at the first ordinate drawn, and serve the later ones too.
    static const bool& showText = OptionValue<bool>(kOptions, L"show-ordinate-text");
    static const OrdinateOptions ordinate = FindOrdinateOptions(kOptions);
    const CString text = showText ? CString(info.GetName()) : CString();
    AcDbObjectId textId;
    return CProfBuilder(intersect.GetProfile())
        .DrawOrdinate(info.GetProfPos(), text, ordinate.line, ordinate.text,
                      intersect.getObjectId(), intersect.GetOrdinateId(), textId);
}

// The distance in the clear from the first trace at the station, less the crossing's radius.
void CalcFactDistInLight(CKestObject* frame, IntersectInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    // Each early return leaves the distance already in the record untouched, so a missing trace
    // does not reset it.
    if (draft == nullptr || frame == nullptr) return;
    const auto traces = draft->GetProfTraceCollection().GetStationIndex(frame);
    const auto& position = info.GetProfPos();
    const CHeatMainSegment* segment = traces->GetTraceSegmentAt(position);
    if (segment == nullptr) return;
    AcGePoint2dArray ends;
    ends.append(AcGePoint2d(segment->GetProfStart().x, segment->GetProfStart().y));
    ends.append(AcGePoint2d(segment->GetProfEnd().x, segment->GetProfEnd().y));
    const AcGePoint2d crossing(position.x, position.y);
    AcGePoint2d closest;
    if (!geometry::polyline2d(ends).getClosestPointTo(crossing, closest)) return;
    // The diameter is in millimetres, so dividing by 2000 gives the radius in metres: a segment 1
    // m from the centre and a diameter of 300 leave 0.85. A crossing that reaches over the
    // segment's line gives a negative value.
    info.SetFactDistInLight(closest.distanceTo(crossing) - info.GetDiameter() / 2000.0);
}

}  // namespace

// Needs the station and the mark in the record and writes the matching drawing point back to it.
// The object takes the new id only once the ellipse is in the drawing, so a failed draw leaves its
// former id.
bool CProfIntersectDrawer::Draw() {
    CProfIntersect* intersect = Intersect();
    CProfView* view = intersect == nullptr ? nullptr : FrameView(intersect->GetProfile());
    if (view == nullptr) return false;
    const CProfInfo& profile = view->GetProfInfo();
    const auto& position = intersect->GetInfo().GetProfPos();
    const AcGePoint2d point = profile.GetProfilePoint(position.x, position.y);
    intersect->GetInfo().SetPos(kest::geometry::CPoint2d(point.x, point.y));
    CalcDrawSizes(profile, *intersect);
    auto ellipse = std::make_unique<AcDbEllipse>();
    if (Shape(*ellipse, profile, intersect->GetInfo(), intersect->GetPipeWidth(),
              intersect->GetPipeHeight()) != Acad::eOk ||
        !intersect->GetDefOptions().ApplyOptions(ellipse.get()))
        return false;
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(ellipse.get(), id) != Acad::eOk) return false;
    ellipse.release();
    intersect->setObjectId(id);
    return true;
}

bool CProfIntersectDrawer::Erase() {
    CProfIntersect* intersect = Intersect();
    if (intersect == nullptr) return false;
    // The note and the ordinate are not registered with the object as the fill, the case and the
    // clear distance are, so they are deleted by their own calls.
    DeleteOrdinate(intersect->GetOrdinateId());
    CProfDriver::DeleteNote(intersect->GetNoteId());
    CKestDriver::Erase();
    return true;
}

// The order matters: the sizes come first, then the ellipse, which the fill uses as its boundary.
// A failing step returns at once and leaves the earlier ones in the drawing.
bool CProfIntersectDrawer::PlaceGraphics() {
    CProfIntersect* intersect = Intersect();
    CProfView* view = intersect == nullptr ? nullptr : FrameView(intersect->GetProfile());
    if (view == nullptr) return false;
    const CProfInfo& profile = view->GetProfInfo();
    // Every store, as a crossing drawn now and never read back would otherwise report none.
    CalcFactDistInLight(intersect->GetProfile(), intersect->GetInfo());
    const IntersectInfo& info = intersect->GetInfo();
    CalcDrawSizes(profile, *intersect);
    {
        // The block closes the ellipse before DrawHatch, which opens it for writing again to add
        // the reactor.
        AcDbObjectPointer<AcDbEllipse> ellipse(intersect->getObjectId(), AcDb::kForWrite);
        if (ellipse.openStatus() != Acad::eOk ||
            Shape(*ellipse, profile, info, intersect->GetPipeWidth(), intersect->GetPipeHeight()) !=
                Acad::eOk)
            return false;
        if (info.IsProjectState())
            ellipse->setLineWeight(static_cast<AcDb::LineWeight>(
                OptionValue<int>(kOptions, L"prof-intersect-line-weight")));
    }
    // The fill marks a crossing without a diameter. Once the record gains one, the same step
    // erases the fill.
    const bool filled = std::abs(info.GetDiameter()) < 1e-6
                            ? DrawHatch(*intersect)
                            : EraseCompanion(*intersect, intersect->GetHatchId());
    if (!filled) return false;
    // The limit keeps zero sizes away from Shape: a record whose case is gone has the ellipse
    // erased instead of reshaped.
    const bool cased =
        info.GetDiameterCase() > 1e-6
            ? DrawCompanion(*intersect, profile, intersect->GetCaseId(), kCaseLink, true,
                            intersect->GetCaseWidth(), intersect->GetCaseHeight(),
                            L"prof-intersect-case-graphics-options")
            : EraseCompanion(*intersect, intersect->GetCaseId());
    if (!cased) return false;
    const bool cleared =
        info.GetMinDistanceInLight() > 1e-6
            ? DrawCompanion(*intersect, profile, intersect->GetLightId(), kLightLink, false,
                            intersect->GetLightWidth(), intersect->GetLightHeight(),
                            L"prof-intersect-light-graphics-options")
            : EraseCompanion(*intersect, intersect->GetLightId());
    if (!cleared) return false;
    static const bool& showMark = OptionValue<bool>(kOptions, L"prof-intersect-mark-note-show");
    // With the option off the note is neither drawn nor moved, and one already standing is left
    // alone.
    if (showMark && !DrawMarkNote(*intersect, *view)) return false;
    return DrawOrdinate(*intersect);
}

bool CProfIntersectDrawer::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfIntersect* intersect = Intersect();
    const AcDbEllipse* ellipse = AcDbEllipse::cast(entity);
    if (intersect == nullptr || ellipse == nullptr) return false;
    const AcGePoint2d centre(ellipse->center().x, ellipse->center().y);
    IntersectInfo& info = intersect->GetInfo();
    info.SetPos(kest::geometry::CPoint2d(centre.x, centre.y));
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    CProfObject* frame = draft->GetProfObjectCollection().FindByPoint(centre);
    intersect->SetProfile(frame);
    // Off the frames the profile values stay as they were, but the links below are still read and
    // the load succeeds.
    if (frame != nullptr) {
        const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
        double station = profile.GetProfOrdinate(centre);
        // Changes the station in place, so it has to run before the station is stored and used for
        // the level.
        SnapStationToProfile(profile, station);
        const double mark = profile.GetProfMark(centre);
        info.SetProfPos(kest::geometry::CPoint2d(station, mark));
        info.SetSeaLevelMark(mark);
        double level = 0.0;
        if (profile.GetProfLevel(station, mark, level)) {
            // The larger of pipe and case counts, as a radius in metres: 300 in a case of 500
            // gives 0.25. A level of 3 then becomes a depth of 2.75, and one of -3 becomes -2.75.
            const double across = std::max(info.GetDiameter(), info.GetDiameterCase()) / 2000.0;
            info.SetDepth(level > 0.0 ? level - across : level + across);
        }
        CalcDrawSizes(profile, *intersect);
        // Relies on the profile position set above, which picks the trace segment to measure to.
        CalcFactDistInLight(frame, info);
    }
    const AcDbObjectId id = intersect->getObjectId();
    GetXDataLinkedId(id, link_keys::kHatch, intersect->GetHatchId());
    GetXDataLinkedId(id, kCaseLink, intersect->GetCaseId());
    GetXDataLinkedId(id, kLightLink, intersect->GetLightId());
    GetLinkedNoteId(id, intersect->GetNoteId());
    GetLinkedOrdinateId(id, intersect->GetOrdinateId());
    // A link may lead to an erased entity, so only standing companions are registered.
    for (const AcDbObjectId* companion :
         {&intersect->GetHatchId(), &intersect->GetCaseId(), &intersect->GetLightId()})
        if (Standing(*companion)) Register(*intersect, *companion);
    return true;
}

}  // namespace wl::profile
