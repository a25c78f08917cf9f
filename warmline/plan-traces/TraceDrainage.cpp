/*
 * Computes the drainage line of a segment and keeps the stored drainage in step with it, by the
 * same sequence as the channels: compute, erase other segments' coinciding lines, then create or
 * update the segment's own. The offset option is read on each computation, so a changed value
 * shows at the segment's next update.
 */
#include "warmline/plan-traces/TraceDrainage.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/CompanionGeometry.h"
#include "warmline/plan-traces/CompanionUpdate.h"
#include "warmline/plan-traces/canal/DrainageCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

void GetTraceDrainageLine(CTraceSegmentObject* segment, AcGePoint2dArray& points) {
    if (segment == nullptr) return;
    AcGePoint2d start;
    AcGePoint2d end;
    segment->GetEnds(start, end);
    AppendDrainageLine(start, end, segment->GetSegment().GetDrainageSide(),
                       OptionValue<double>(L"drainage-opt", L"drainage-offset"), points);
}

bool EraseCoincidingDrainages(const AcGePoint2dArray& points, const AcDbObjectId& owner,
                              CDrainageCollection& drainages) {
    return EraseCoinciding(drainages, owner, [&points](const CDrainage& drainage) {
        // The new points are looked up in the old line, so an old line with further vertices
        // matches as well. The points must not be empty, or the test would hold for every
        // drainage.
        return AllPointsAmong(points, drainage.GetVertices());
    });
}

bool UpdateTraceDrainage(CTraceSegmentObject* segment) {
    CWLDraft* draft = CurrentDraft();
    if (segment == nullptr || draft == nullptr) return false;
    AcGePoint2dArray points;
    GetTraceDrainageLine(segment, points);
    CDrainageCollection& drainages = draft->GetDrainageCollection();
    const bool othersErased = EraseCoincidingDrainages(points, segment->getObjectId(), drainages);
    // The segment's own line is replaced even if erasing another failed, and the failure is still
    // reported.
    return ReplaceCompanion(drainages, *segment, points) && othersErased;
}

bool EraseTraceDrainages(CTraceSegmentObject* segment) {
    CWLDraft* draft = CurrentDraft();
    return segment != nullptr && draft != nullptr &&
           EraseCompanions(draft->GetDrainageCollection(), *segment);
}

}  // namespace wl::plan
