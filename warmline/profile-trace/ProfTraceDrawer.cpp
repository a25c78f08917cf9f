#include "warmline/profile-trace/ProfTraceDrawer.h"

#include <utility>

#include "options/records/EntOptItem.h"
#include "platform/db/entities/Polyline.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/view/PolylineQueries.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-trace/ProfTrace.h"
#include "warmline/profile-trace/TraceAccessories.h"
#include "warmline/profile-trace/TraceStations.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr double kSamePoint = 1e-6;
constexpr Adesk::UInt16 kNotLaidColour = 1;
// Marks an entity of another class that carries trace data.
constexpr Adesk::UInt16 kForeignColour = 100;

const CProfInfo* InfoOf(const CProfTrace& trace) {
    const CProfView* view = FrameView(trace.GetProfile());
    return view == nullptr ? nullptr : &view->GetProfInfo();
}

// The profile points in station order; the drawing points of the pipe follow them. A vertical
// trace keeps the way it was drawn, from the mark before a step to the one after it: its two
// stations read from a turned frame differ by rounding alone.
void OrderByStation(CHeatMainSegment& segment) {
    if (segment.GetProfStart().x <= segment.GetProfEnd().x + kSamePoint) return;
    std::swap(segment.GetProfStart4M(), segment.GetProfEnd4M());
    std::swap(segment.GetStart4M(), segment.GetEnd4M());
}

AcGePoint2d DrawingPoint(const CProfInfo& info, const kest::geometry::CPoint2d& position) {
    return info.GetProfilePoint(position.x, position.y);
}

kest::geometry::CPoint2d ProfilePosition(const CProfInfo& info, const AcGePoint2d& point) {
    double station = info.GetProfOrdinate(point);
    SnapStationToProfile(info, station);
    return {station, info.GetProfMark(point)};
}

}  // namespace

CProfTrace* CProfTraceDrawer::Trace() const { return static_cast<CProfTrace*>(GetObject()); }

bool CProfTraceDrawer::Draw() {
    CProfTrace* trace = Trace();
    const CProfInfo* info = trace == nullptr ? nullptr : InfoOf(*trace);
    if (info == nullptr) return false;
    CHeatMainSegment& segment = *trace->GetSegment();
    OrderByStation(segment);
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, DrawingPoint(*info, segment.GetProfStart()));
    polyline->addVertexAt(1, DrawingPoint(*info, segment.GetProfEnd()));
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(polyline, id) != Acad::eOk) {
        delete polyline;
        return false;
    }
    trace->setObjectId(id);
    return true;
}

bool CProfTraceDrawer::Erase() {
    CProfTrace* trace = Trace();
    if (trace == nullptr) return false;
    DeleteOrdinate(trace->GetOrdinateId());
    AcDbObjectIdArray accessories;
    for (const AcDbObjectId& id : {trace->GetLeftDepthId(), trace->GetRightDepthId(),
                                   trace->GetUpLineId(), trace->GetDownLineId()})
        if (id.isValid() && !id.isErased()) accessories.append(id);
    if (!accessories.isEmpty()) cmnAcadDB::EraseEntitys(accessories);
    const AcDbObjectIdArray& notes = trace->GetDepthNoteIds();
    for (int i = 0; i < notes.length(); ++i) EraseDepthNote(notes[i]);
    return CKestDriver::Erase();
}

bool CProfTraceDrawer::UpdateGrafix(AcDbEntity* entity) {
    CProfTrace* trace = Trace();
    if (trace == nullptr) return false;
    if (trace->IsGraphicsUpdated()) return true;
    if (entity == nullptr || entity->setColorIndex(kNotLaidColour) != Acad::eOk) return false;
    trace->SetGraphicsUpdated(true);
    return plan::CurrentDraft() != nullptr;
}

bool CProfTraceDrawer::SerializeGraphicStore(AcDbEntity* entity, CoreMap& /*map*/) {
    CProfTrace* trace = Trace();
    const CProfInfo* info = trace == nullptr ? nullptr : InfoOf(*trace);
    if (info == nullptr) return true;
    auto* polyline = AcDbPolyline::cast(entity);
    if (polyline == nullptr || polyline->numVerts() < 2) return false;
    trace->GetDefOptions().ApplyOptions(polyline, nullptr);
    CHeatMainSegment& segment = *trace->GetSegment();
    OrderByStation(segment);
    const AcGePoint2d start = DrawingPoint(*info, segment.GetProfStart());
    const AcGePoint2d end = DrawingPoint(*info, segment.GetProfEnd());
    if (start.distanceTo(end) < kSamePoint) return false;
    if (polyline->setPointAt(0, start) != Acad::eOk || polyline->setPointAt(1, end) != Acad::eOk)
        return false;
    // The segment's ends are the polyline's points, as a load reads them back: a trace laid from
    // a plan segment holds the plan's ends until then, and every piece of one plan segment would
    // lie over the others in the drawing check.
    segment.GetStart4M() = {start.x, start.y};
    segment.GetEnd4M() = {end.x, end.y};
    return true;
}

bool CProfTraceDrawer::CompliteUpdate() {
    CProfTrace* trace = Trace();
    if (trace == nullptr || InfoOf(*trace) == nullptr) return true;
    CKestObject* profile = trace->GetProfile();
    // A missing ground line or an accessory that cannot be drawn leaves the trace itself good.
    if (IsVerticalTrace(*trace->GetSegment()))
        DrawVerticalTraceMarks(profile, *trace);
    else
        DrawChannelLines(profile, *trace);
    UpdateDepthNotes(*trace);
    return true;
}

bool CProfTraceDrawer::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& /*map*/) {
    CProfTrace* trace = Trace();
    if (trace == nullptr || entity == nullptr) return false;
    const auto* polyline = AcDbPolyline::cast(entity);
    if (polyline == nullptr) {
        if (entity->upgradeOpen() == Acad::eOk) entity->setColorIndex(kForeignColour);
        return false;
    }
    AcGePoint2d start, end;
    if (polyline->getPointAt(0, start) != Acad::eOk || polyline->getPointAt(1, end) != Acad::eOk)
        return false;
    CHeatMainSegment& segment = *trace->GetSegment();
    segment.GetStart4M() = {start.x, start.y};
    segment.GetEnd4M() = {end.x, end.y};
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    trace->SetProfile(
        draft->GetProfObjectCollection().FindByPoint(cmnAcadDB::GetMiddlePoint(start, end)));
    const CProfInfo* info = InfoOf(*trace);
    if (info == nullptr) return true;
    segment.GetProfStart4M() = ProfilePosition(*info, start);
    segment.GetProfEnd4M() = ProfilePosition(*info, end);
    OrderByStation(segment);
    return true;
}

bool CProfTraceDrawer::CompliteLoad() {
    CProfTrace* trace = Trace();
    if (trace == nullptr) return false;
    LoadTraceLinks(*trace);
    return true;
}

}  // namespace wl::profile
