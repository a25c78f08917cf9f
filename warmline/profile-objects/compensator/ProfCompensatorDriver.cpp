/*
 * Lays a compensator's block on the pipe and reads it back from the drawing. SpanOnPipe turns the
 * station and a half span into a middle point, an angle and a mark; Draw uses it to insert a new
 * block, PlaceGraphics to move an existing one. Loading goes the other way: the block's position
 * finds the frame, and the frame gives station and mark. As pipe and scales are both reached
 * through the frame, the collection finds the frame again after each successful read.
 */
#include <cmath>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/SortentsTable.h"
#include "plinth/database/Erasing.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/PolylineQueries.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// A bellows takes only the slope at its station.
constexpr double kBellowsHalfSpan = 2e-6;

// middle and rotation are in drawing terms, the angle in radians, while mark is a height on the
// profile's own scale.
struct Span {
    AcGePoint2d middle;
    double rotation = 0.0;
    double mark = 0.0;
};

// The pipe's marks at the station ± the half span, without the channel height.
bool SpanOnPipe(const CProfCompensator& jack, double half, Span& span) {
    CWLDraft* draft = plan::CurrentDraft();
    const CProfView* view = FrameView(jack.GetProfile());
    if (draft == nullptr || view == nullptr) return false;
    const double station = jack.GetStation();
    // The zeros are placeholders: GetTraceMark puts the pipe's mark into y. A station of 50 with a
    // half span of 2 asks at 48 and 52, and marks of 101.0 and 101.4 give a mean of 101.2. If the
    // pipe is missing at either end, there is no span.
    kest::geometry::CPoint2d first(station - half, 0.0), second(station + half, 0.0);
    auto& traces = draft->GetProfTraceCollection();
    if (!traces.GetTraceMark(jack.GetProfile(), first, true) ||
        !traces.GetTraceMark(jack.GetProfile(), second, true))
        return false;
    const CProfInfo& profile = view->GetProfInfo();
    const AcGePoint2d p1 = profile.GetProfilePoint(first.x, first.y);
    const AcGePoint2d p2 = profile.GetProfilePoint(second.x, second.y);
    span.middle = cmnAcadDB::GetMiddlePoint(p1, p2);
    // Measured between the drawn points, not in metres, so the block follows the slope as it looks
    // at the profile's scales. Points 10 apart across and 10 up give about 0.785.
    span.rotation = std::atan2(p2.y - p1.y, p2.x - p1.x);
    span.mark = (first.y + second.y) / 2.0;
    return true;
}

// Drawn after everything else, so that the pipe does not hide it.
void OnTop(const AcDbObjectId& id) {
    AcDbObjectIdArray ids;
    ids.append(id);
    acedDrawOrderInherit(AcDbObjectId::kNull, ids, AcGe::kDrawOrderTop);
}

bool TurnAndDress(const CProfCompensator& jack, double rotation) {
    AcDbObjectPointer<AcDbBlockReference> reference(jack.getObjectId(), AcDb::kForWrite);
    return reference.openStatus() == Acad::eOk && reference->setRotation(rotation) == Acad::eOk &&
           jack.GetDefOptions().ApplyOptions(reference.object());
}

}  // namespace

bool CProfCompensatorDriver::Draw() {
    CProfCompensator* jack = Jack();
    Span span;
    if (jack == nullptr || !SpanOnPipe(*jack, jack->GetInfo().GetWidth() / 2.0, span)) return false;
    jack->GetInfo().SetProfPos(kest::geometry::CPoint2d(jack->GetStation(), span.mark));
    if (!plan::InsertBlock(*jack, span.middle)) return false;
    if (!TurnAndDress(*jack, span.rotation)) {
        // The caller's collection erases nothing after a failed draw.
        cmnAcadDB::EraseEntityES(jack->getObjectId());
        // The block has just been erased, so the object must not go on holding its id.
        jack->setObjectId(AcDbObjectId::kNull);
        return false;
    }
    OnTop(jack->getObjectId());
    return true;
}

bool CProfCompensatorDriver::PrepareToUpdate() {
    const CProfCompensator* jack = Jack();
    return jack != nullptr && plan::SwapBlock(*jack);
}

bool CProfCompensatorDriver::PrepareToLoad() {
    CProfCompensator* jack = Jack();
    CWLDraft* draft = plan::CurrentDraft();
    if (jack == nullptr || draft == nullptr) return false;
    AcDbObjectPointer<AcDbBlockReference> reference(jack->getObjectId(), AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk) return false;
    const AcGePoint3d position = reference->position();
    // Map2Data needs this frame to turn the block's sizes into metres, so it is bound before the
    // data is loaded; a block outside the frames leaves the compensator on none.
    jack->SetProfile(
        draft->GetProfObjectCollection().FindByPoint(AcGePoint2d(position.x, position.y)));
    return true;
}

bool CProfCompensatorDriver::PlaceGraphics() {
    CProfCompensator* jack = Jack();
    Span span;
    // Worked out before the null test below, hence the test inside it. For a bellows at station 50
    // the ends are 49.999998 and 50.000002: close enough to give the local slope, yet apart, since
    // equal points would give an angle of 0 on a sloping pipe too.
    const double half =
        jack != nullptr && jack->IsUShaped() ? jack->GetInfo().GetWidth() / 2.0 : kBellowsHalfSpan;
    if (jack == nullptr || !SpanOnPipe(*jack, half, span)) return false;
    {
        // The inner block closes the reference before OnTop runs, so it is no longer open for
        // writing there.
        AcDbObjectPointer<AcDbBlockReference> reference(jack->getObjectId(), AcDb::kForWrite);
        if (reference.openStatus() != Acad::eOk ||
            reference->setPosition(AcGePoint3d(span.middle.x, span.middle.y, 0.0)) != Acad::eOk ||
            reference->setRotation(span.rotation) != Acad::eOk)
            return false;
        // Kept in step with the moved block, because KeepingFrame looks for the frame by this
        // position.
        jack->SetInsertPosition(span.middle);
    }
    OnTop(jack->getObjectId());
    return true;
}

bool CProfCompensatorDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    CProfCompensator* jack = Jack();
    const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    if (jack == nullptr || reference == nullptr) return false;
    const AcGePoint2d point(reference->position().x, reference->position().y);
    jack->SetInsertPosition(point);
    // Map2Data fails on the graphics part without this key.
    SetDataToCoreMap(map, L"pos", point);
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    CProfObject* frame = draft->GetProfObjectCollection().FindByPoint(point);
    // Bound even when null, so a block moved out of the frames loses its former one; the old
    // profile position is then left as it was.
    jack->SetProfile(frame);
    if (frame == nullptr) return true;
    const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
    jack->GetInfo().SetProfPos(
        kest::geometry::CPoint2d(profile.GetProfOrdinate(point), profile.GetProfMark(point)));
    return true;
}

bool CProfCompensatorCollection::RelayProfileObjects(CKestObject* profile,
                                                     std::vector<CompensatorInfo>& records) {
    // Emptied before the lookup, so a frame without compensators returns false with an empty list.
    records.clear();
    std::vector<Pointer> objects;
    if (!GetProfileObjects(profile, nullptr, &objects)) return false;
    bool all = true;
    // A failure does not stop the loop. Of three compensators with the second off the pipe, three
    // records come back in the objects' order, and the result is false.
    for (const Pointer& jack : objects) {
        // One off the pipe keeps its record: the unfolded plan still shows it and the rest.
        if (!UpdateObject(jack.get()) || !UpdateData(jack->getObjectId())) all = false;
        records.push_back(jack->GetInfo());
    }
    return all;
}

template <class Read>
bool CProfCompensatorCollection::KeepingFrame(const AcDbObjectId& id, Read read) {
    // The frame is noted before the read, which may bind the compensator anew; it is null if the
    // id is not held yet.
    const CKestObject* frame = Find(id) ? GetCurrent()->GetProfile() : nullptr;
    if (!read()) return false;
    CWLDraft* draft = plan::CurrentDraft();
    // Looked up again after the read, so that GetCurrent below gives the compensator of this id.
    if (draft == nullptr || !Find(id)) return false;
    CProfCompensator* held = GetCurrent();
    // The former frame is passed along with the position, so that it is preferred where the point
    // alone would not settle the choice.
    held->SetProfile(
        draft->GetProfObjectCollection().FindByPoint(held->GetInsertPosition(), frame));
    return true;
}

bool CProfCompensatorCollection::UpdateData(const AcDbObjectId& id) {
    // Naming the base class calls the kind's own update; a plain UpdateData would come back to
    // this override and recurse.
    return KeepingFrame(id, [&] { return CProfKindCollection::UpdateData(id); });
}

bool CProfCompensatorCollection::TakeBackData(const AcDbObjectId& id) {
    return KeepingFrame(id, [&] { return CProfKindCollection::TakeBackData(id); });
}

}  // namespace wl::profile
