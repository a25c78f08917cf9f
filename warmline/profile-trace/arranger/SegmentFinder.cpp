/*
 * Looks up the segment enclosing a station, choosing between two searches by an order check made
 * once, in the constructor. The check is not repeated, so stations changed afterwards in the
 * referenced vector can make the binary search miss. The pointers returned lead into that vector
 * and hold while its elements stay in place.
 */
#include "warmline/profile-trace/arranger/SegmentFinder.h"

#include <algorithm>

namespace wl::profile {

namespace {

bool FollowOneAnother(const std::vector<CHeatMainSegment>& segments) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const double to = segments[i].GetProfEnd().x;
        // Negated so that a NaN station fails the test and sends the finder to the scan.
        if (!(segments[i].GetProfStart().x <= to)) return false;
        if (i + 1 < segments.size() && !(to <= segments[i + 1].GetProfStart().x)) return false;
    }
    return true;
}

}  // namespace

SegmentFinder::SegmentFinder(std::vector<CHeatMainSegment>& segments)
    : m_segments(segments), m_inOrder(FollowOneAnother(segments)) {}

CHeatMainSegment* SegmentFinder::At(double station) const {
    if (m_inOrder) {
        // The segments before the first one ending at or after the station end before it; if
        // that one starts after the station, so do all after it.
        const auto found = std::partition_point(m_segments.begin(), m_segments.end(),
                                                [station](const CHeatMainSegment& segment) {
                                                    return segment.GetProfEnd().x < station;
                                                });
        // With segments 0 to 10 and 10 to 25, station 10 gives the first, as the scan would.
        return found != m_segments.end() && found->GetProfStart().x <= station ? &*found : nullptr;
    }
    for (CHeatMainSegment& segment : m_segments) {
        const double from = segment.GetProfStart().x, to = segment.GetProfEnd().x;
        if (std::min(from, to) <= station && station <= std::max(from, to)) return &segment;
    }
    return nullptr;
}

CHeatMainSegment* SegmentFinder::Near(double station, double slack) const {
    // The exact station goes first, so the slack cannot override a segment that encloses it.
    if (CHeatMainSegment* found = At(station)) return found;
    if (CHeatMainSegment* found = At(station - slack)) return found;
    return At(station + slack);
}

}  // namespace wl::profile
