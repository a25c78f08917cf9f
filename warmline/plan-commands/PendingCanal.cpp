// PLACEHOLDER until the trace collection lands.
#include "warmline/plan-commands/TraceCanal.h"

namespace wl::plan {

bool UpdateTraceCanal(CTraceSegmentObject*) { return true; }
bool EraseTraceCanals(CTraceSegmentObject*) { return true; }
void GetTraceCanalOutline(CTraceSegmentObject*, AcArray<AcGePoint2d>&) {}
void GetCanalEndCorners(CTraceSegmentObject*, AcArray<AcGePoint2d>&, bool) {}

}  // namespace wl::plan
