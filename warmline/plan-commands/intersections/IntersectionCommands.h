#pragma once
// WL_INTERSECTION: intersections placed one at a time at picked points of a trace, at every
// crossing of selected lines with the traces, or from the topographic import.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point2d.h"

namespace wl {
class CWLDraft;
class IntersectInfo;
}  // namespace wl

namespace wl::plan {

void IntersectionCommand();
void CreateIntersections();
void ArrangeIntersections();
// Completes the record (the trace's channel flag at its place, the clearance of its type) and
// adds its intersection; a record without a type is first shown in the properties dialog.
bool AddIntersection(CWLDraft& draft, IntersectInfo& info);
// The crossings of the selected lines and polylines with every trace segment, segment by
// segment; false, with its reason printed, when a line cannot be read or nothing crosses.
bool FindTraceCrossings(const AcDbObjectIdArray& ids, AcGePoint2dArray& crossings);
// Erases the intersections standing at the points; false, with the reason printed, at the
// first that cannot be erased.
bool EraseIntersectionsAt(const AcGePoint2dArray& points);

}  // namespace wl::plan
