/*
 * Ties a segment to its AcDbLine and keeps the canals, drainages and supports that go with it in
 * line with its laying. The ends pass between line and segment through a CoreMap, under the keys
 * of segment_keys. CompliteUpdate works only on a segment marked as changed and uses m_currentId,
 * which the collection sets around a store, to decide whether supports are arranged anew.
 */
#include "warmline/plan-traces/trace/TraceDriver.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/Line.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/plan-traces/TraceCanal.h"
#include "warmline/plan-traces/TraceDrainage.h"
#include "warmline/plan-traces/TraceSLSupports.h"
#include "warmline/plan-traces/trace/SectionManager.h"
#include "warmline/plan-traces/trace/TraceSegmentKeys.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace wl::plan {

namespace {

bool IsOverground(HeatingMainType::LAYING laying) {
    // This relies on the order of the enumeration: a laying placed between the two bounds counts
    // as overground.
    return laying >= HeatingMainType::kLowSupports && laying <= HeatingMainType::kTrestle;
}

}  // namespace

CTraceDriver::CTraceDriver() : CKestDriver(new CSectionManager) {}

CTraceSegmentObject* CTraceDriver::Segment() const {
    return static_cast<CTraceSegmentObject*>(GetObject());
}

CSectionManager* CTraceDriver::GetSectionManager() const {
    // The unchecked cast holds because the constructor passes a CSectionManager to the base class.
    return static_cast<CSectionManager*>(GetLabelManager());
}

bool CTraceDriver::Draw() {
    CTraceSegmentObject* segment = Segment();
    if (segment == nullptr) return false;
    AcGePoint2d start, end;
    segment->GetEnds(start, end);
    auto* line = new AcDbLine(AcGePoint3d(start.x, start.y, 0), AcGePoint3d(end.x, end.y, 0));
    AcDbObjectId id;
    // Once added, the line belongs to the database and must not be deleted here. If it was
    // refused, it is still this method's to delete.
    if (cmnAcadDB::addToModelSpace(line, id) != Acad::eOk) {
        delete line;
        return false;
    }
    segment->setObjectId(id);
    return true;
}

bool CTraceDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    AcDbLine* line = AcDbLine::cast(entity);
    AcGePoint2d start, end;
    // Both ends are read before the line is touched, so a missing key leaves it as it was.
    if (line == nullptr || !GetDataFromCoreMap(map, segment_keys::kStart, start) ||
        !GetDataFromCoreMap(map, segment_keys::kEnd, end))
        return false;
    if (line->setStartPoint(AcGePoint3d(start.x, start.y, 0)) != Acad::eOk ||
        line->setEndPoint(AcGePoint3d(end.x, end.y, 0)) != Acad::eOk)
        return false;
    // The laying may have changed, and the line shows it.
    return !Segment()->IsChanged() || Segment()->GetDefOptions().ApplyOptions(line);
}

bool CTraceDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    const AcDbLine* line = AcDbLine::cast(entity);
    if (line == nullptr) return false;
    const AcGePoint3d start = line->startPoint();
    const AcGePoint3d end = line->endPoint();
    // The height is dropped: a line from (0,0,5) to (10,0,5) is read as (0,0) to (10,0), and the
    // next store puts it at height 0.
    SetDataToCoreMap(map, segment_keys::kStart, AcGePoint2d(start.x, start.y));
    SetDataToCoreMap(map, segment_keys::kEnd, AcGePoint2d(end.x, end.y));
    return true;
}

bool CTraceDriver::CompliteUpdate() {
    CTraceSegmentObject* segment = Segment();
    if (segment == nullptr) return false;
    if (!segment->IsChanged()) return true;
    const HeatingMainType::LAYING laying = segment->GetSegment().GetLaying();
    const bool overground = IsOverground(laying);

    // A failure here returns before drainage and supports are tried, and the segment stays marked
    // as changed.
    if (!(segment->IsInChannel() ? UpdateTraceCanal(segment) : EraseTraceCanals(segment)))
        return false;
    // The flag alone is not enough: a drained segment whose laying becomes kTrestle loses its
    // drainage objects, though the flag stays set.
    const bool drained = segment->GetSegment().GetIsDrainage() && !overground
                             ? UpdateTraceDrainage(segment)
                             : EraseTraceDrainages(segment);
    // An overground segment that is not the current one keeps its supports as they stand, and that
    // counts as success.
    bool supported = true;
    if (!overground)
        supported = EraseTraceSLSupports(segment);
    else if (segment->getObjectId() == m_currentId)
        supported = ArrangeSLSupports(segment);
    // A failed step leaves the mark, so that the next store tries again.
    if (!drained || !supported) return false;
    segment->SetChanged(false);
    return true;
}

bool CTraceDriver::ObjectErased() {
    CTraceSegmentObject* segment = Segment();
    // The erases run in this order and stop at the first failure, leaving the later kinds in
    // place.
    return segment != nullptr && EraseTraceCanals(segment) && EraseTraceDrainages(segment) &&
           EraseTraceSLSupports(segment);
}

bool CTraceDriver::GetSectionLabelIds(AcDbObjectIdArray& ids) const {
    // The list is emptied before the checks, so it is empty when false is returned.
    ids.setLogicalLength(0);
    const CSectionManager* manager = GetSectionManager();
    if (Segment() == nullptr || manager == nullptr) return false;
    manager->GetMarkIds(*Segment(), ids);
    return true;
}

}  // namespace wl::plan
