/*
 * Finds the trace segment under a point in the current drawing and gives its laying as cell text,
 * with one fallback text for both no draft and no segment.
 */
#include "warmline/plan-traces/editor/LayingCell.h"

#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

CString LayingCellAt(const AcGePoint2d& point) {
    CWLDraft* draft = CurrentDraft();
    const CTraceSegmentObject* segment =
        draft != nullptr ? draft->GetTraceCollection().FindAtPoint(point) : nullptr;
    return segment != nullptr ? CString(segment->GetSegment().GetLayingStr())
                              : CString(L"Не опредеденно");
}

}  // namespace wl::plan
