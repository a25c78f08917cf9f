#pragma once
// The channel outline of a trace segment laid in a channel: a closed ring at the wall offset
// around the segment, mitred where channel segments meet, running into a branching point.

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

class CTraceSegmentObject;

// Makes the segment's one channel match the segment; false without an object or session.
bool UpdateTraceCanal(CTraceSegmentObject* segment);
// True also when the segment had no channel.
bool EraseTraceCanals(CTraceSegmentObject* segment);
void GetTraceCanalOutline(CTraceSegmentObject* segment, AcArray<AcGePoint2d>& outline);
void GetCanalEndCorners(CTraceSegmentObject* segment, AcArray<AcGePoint2d>& corners, bool start);

}  // namespace wl::plan
