#pragma once
// The channel outline of a trace segment laid in a channel: a closed ring at the wall offset
// around the segment, mitred where channel segments meet, running into a branching point.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"

namespace wl::plan {

class CTraceSegmentObject;
class CCanalCollection;

// Makes the segment's one channel match the segment; false without an object or session.
bool UpdateTraceCanal(CTraceSegmentObject* segment);
// True also when the segment had no channel.
bool EraseTraceCanals(CTraceSegmentObject* segment);
void GetTraceCanalOutline(CTraceSegmentObject* segment, AcArray<AcGePoint2d>& outline);
void GetCanalEndCorners(CTraceSegmentObject* segment, AcArray<AcGePoint2d>& corners, bool start);

// The wall corner at the option's wall offset.
void GetCanalWallCorner(const AcGePoint2d& vertex, const AcGeVector2d& first,
                        const AcGeVector2d& second, AcGePoint2d& corner, bool swap);
// Erases the channels of other segments every point of which lies on the new outline;
// false when one of them stays.
bool EraseCoincidingCanals(const AcGePoint2dArray& outline, const AcDbObjectId& owner,
                           CCanalCollection& canals);

}  // namespace wl::plan
