#pragma once
// The trace segments the mark commands work on: picked by the user, read as pairs of ends.

#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl {
class CWLDraft;
}

namespace wl::plan {

// "\nУкажите трассу:"; true when any trace segment was picked.
bool PickTraceSegments(std::vector<AcDbObjectId>& ids);

// Start and end of each id the trace collection knows, in the order of the ids: entries 2k
// and 2k + 1 are one segment's.
void GetTraceSegmentEnds(CWLDraft& draft, const std::vector<AcDbObjectId>& ids,
                         AcGePoint2dArray& ends);

// The elevation marks lying on each segment erased; the first failure stops it.
bool EraseMarksOnSegments(CWLDraft& draft, const AcGePoint2dArray& ends);

}  // namespace wl::plan
