#pragma once
// The names messages give trace segments, so that the user finds the segment on the plan, and
// the segments of a model that no profile lays.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

class CHeatMainSegment;
class CPlanModel;

// "разрез 12 {x;y}-{x;y}": the section number and the ends; a segment without a section number
// by its ends alone.
CString SegmentName(const CHeatMainSegment& segment);

// The names of the trace graph's segments whose pipes no profile gave marks, in edge order.
std::vector<CString> SegmentsWithoutProfile(const CPlanModel& model);

}  // namespace wl
