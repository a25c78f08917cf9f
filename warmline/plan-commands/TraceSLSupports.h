#pragma once
// The sliding supports of a trace segment laid on supports.

namespace wl::plan {

class CTraceSegmentObject;

// Lays the supports out along the segment at its step, reusing those on it.
bool ArrangeTraceSLSupports(CTraceSegmentObject* segment);
// Erases every sliding support lying on the segment; true also when there is none.
bool EraseTraceSLSupports(CTraceSegmentObject* segment);

}  // namespace wl::plan
