#include "warmline/plan-commands/marks/PickedSegments.h"

#include "model/network/HeatMainSegment.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/plan-traces/editor/EntityView.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

bool PickTraceSegments(std::vector<AcDbObjectId>& ids) {
    ids.clear();
    return SelectTraceSegments(L"\nУкажите трассу:", ids) == ArxDbgSelSet::kSsOk && !ids.empty();
}

void GetTraceSegmentEnds(CWLDraft& draft, const std::vector<AcDbObjectId>& ids,
                         AcGePoint2dArray& ends) {
    ends.setLogicalLength(0);
    for (const AcDbObjectId& id : ids) {
        CHeatMainSegment segment;
        if (!draft.GetTraceCollection().GetSegmentRecord(id, segment)) continue;
        ends.append(kest::cad::ToAcGe(segment.GetStart()));
        ends.append(kest::cad::ToAcGe(segment.GetEnd()));
    }
}

bool EraseMarksOnSegments(CWLDraft& draft, const AcGePoint2dArray& ends) {
    for (int i = 0; i + 1 < ends.length(); i += 2) {
        AcGePoint2dArray line;
        line.append(ends[i]);
        line.append(ends[i + 1]);
        if (!draft.GetMarkPointCollection().EraseOnLine(line)) return false;
    }
    return true;
}

}  // namespace wl::plan
