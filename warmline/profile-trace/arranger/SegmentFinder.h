#pragma once
// Finds the profile segment a stretch of the arranged pipe lies on.

#include <vector>

#include "model/network/HeatMainSegment.h"

namespace wl::profile {

// The first segment whose profile stations, in either order, enclose a station. While the
// segments follow one another along the profile (each running forward and ending at or before
// the next one's start), as a network's segments cut at their breaks do, it is found by binary
// search; otherwise by a scan of them all. Both find the same segment.
class SegmentFinder {
public:
    explicit SegmentFinder(std::vector<CHeatMainSegment>& segments);

    // Null when no segment encloses the station.
    CHeatMainSegment* At(double station) const;
    // At, or else one enclosing the station `slack` before it, or after it: a station read
    // back from the plan may pass a segment's end by a rounding.
    CHeatMainSegment* Near(double station, double slack) const;

private:
    std::vector<CHeatMainSegment>& m_segments;
    bool m_inOrder;
};

}  // namespace wl::profile
