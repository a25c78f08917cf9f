// PLACEHOLDER until the trace segment object lands.
#include "warmline/plan-commands/TraceCanal.h"
#include "warmline/plan-commands/TraceDrainage.h"
#include "warmline/plan-commands/TraceSLSupports.h"

namespace wl::plan {

bool UpdateTraceCanal(CTraceSegmentObject*) { return true; }
bool EraseTraceCanals(CTraceSegmentObject*) { return true; }
void GetTraceCanalOutline(CTraceSegmentObject*, AcArray<AcGePoint2d>&) {}
void GetCanalEndCorners(CTraceSegmentObject*, AcArray<AcGePoint2d>&, bool) {}
bool UpdateTraceDrainage(CTraceSegmentObject*) { return true; }
bool EraseTraceDrainages(CTraceSegmentObject*) { return true; }
void GetTraceDrainageLine(CTraceSegmentObject*, AcArray<AcGePoint2d>&) {}
// The one constant false here, so a caller that checks the result sees the supports as not laid
// out.
bool ArrangeTraceSLSupports(CTraceSegmentObject*) { return false; }
bool EraseTraceSLSupports(CTraceSegmentObject*) { return true; }

}  // namespace wl::plan
