#pragma once
// The drainage line beside a trace segment, at the drainage offset on the segment's drainage
// side.

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

class CTraceSegmentObject;

bool UpdateTraceDrainage(CTraceSegmentObject* segment);
// True also when the segment had no drainage.
bool EraseTraceDrainages(CTraceSegmentObject* segment);
void GetTraceDrainageLine(CTraceSegmentObject* segment, AcArray<AcGePoint2d>& points);

}  // namespace wl::plan
