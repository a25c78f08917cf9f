#pragma once
// The sliding supports of a trace segment laid on supports: their block and turn by the
// segment's laying, their positions at the segment's step, and their laying out, reusing
// those that stand on the segment already.

#include "model/network/HeatingMainType.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

class CTraceSegmentObject;

// The positions along the segment at its step in metres, nearest its start first, each
// distance once; false without a drawing session or for a step that is not positive.
bool ComputeSLSupportPositions(const CTraceSegmentObject& segment, AcGePoint2dArray& positions);
// The support block of a laying; empty for a laying without supports.
CString LayingBlockName(HeatingMainType::LAYING laying);
// The support block of the segment's laying; empty for a laying without supports.
CString GetSLSupportBlockName(const CTraceSegmentObject& segment);
// Pi for a wall laying on side 0, where the supports face against the segment.
double GetSLSupportAngleShift(const CTraceSegmentObject& segment);
// The direction from the segment's first end to its second.
double GetSegmentAngle(const CTraceSegmentObject& segment);

// Gives the segment exactly its computed supports: the surplus ones are erased, missing ones
// are made at the positions nearest the start, the rest move to the remaining positions in
// their order. A refused step or a laying without supports leaves the supports as they were.
bool ArrangeSLSupports(CTraceSegmentObject* segment);
// Erases every sliding support lying on the segment; true also when there is none.
bool EraseTraceSLSupports(CTraceSegmentObject* segment);

}  // namespace wl::plan
