#pragma once
// The drainage line beside a trace segment, at the drainage offset on the segment's drainage
// side.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

class CTraceSegmentObject;
class CDrainageCollection;

bool UpdateTraceDrainage(CTraceSegmentObject* segment);
// True also when the segment had no drainage.
bool EraseTraceDrainages(CTraceSegmentObject* segment);
void GetTraceDrainageLine(CTraceSegmentObject* segment, AcArray<AcGePoint2d>& points);

// Erases the drainage lines of other segments on whose ends both new points lie; false when
// one of them stays.
bool EraseCoincidingDrainages(const AcGePoint2dArray& points, const AcDbObjectId& owner,
                              CDrainageCollection& drainages);

}  // namespace wl::plan
