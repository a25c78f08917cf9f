#pragma once
// Whether re-laid pieces of pipe make one pipe over the whole profile.

#include <vector>

#include "model/network/HeatMainSegment.h"

namespace wl::sync {

// True when the pieces (profile start and end as station and mark) run without a break from
// station 0 to `length`: the sloping ones, in station order, each start where the one before
// ends, and every vertical one joins two of them where their marks differ, or stands at an
// end of the pipe touching it. A gap, an overlap, a step without its vertical piece or a
// vertical piece hanging free is a break.
bool IsContinuousPipe(const std::vector<CHeatMainSegment>& pieces, double length);

}  // namespace wl::sync
