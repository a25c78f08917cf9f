#pragma once
// What becomes of the profile marks of trace segments when a segment is split in two or
// two segments are merged into one.

#include "model/network/HeatMainSegment.h"

namespace wl::plan {

// A profile beginning at the far end of a piece passes through the other piece.
void SplitProfileMarks(const CHeatMainSegment::ProfIdentMap& marks,
                       CHeatMainSegment::ProfIdentMap& first,
                       CHeatMainSegment::ProfIdentMap& second);

// The marks of the segment merged from `segment` and its neighbour, which meet at a common
// end; the segment's marks come first, the neighbour's fill what they lack or pass through.
CHeatMainSegment::ProfIdentMap MergeProfileMarks(const CHeatMainSegment& segment,
                                                 const CHeatMainSegment& neighbour);

}  // namespace wl::plan
