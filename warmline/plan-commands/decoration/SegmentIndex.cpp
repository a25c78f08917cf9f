/*
 * Files segments in a grid in list order, so a position the grid returns is also a position in
 * m_segments.
 */
#include "warmline/plan-commands/decoration/SegmentIndex.h"

#include <utility>

namespace wl::plan {

using kest::geometry::CPoint2d;

CSegmentIndex::CSegmentIndex(std::vector<const CHeatMainSegment*> segments)
    : m_segments(std::move(segments)) {
    for (const CHeatMainSegment* segment : m_segments)
        m_grid.Add(*segment, segment->GetPointReach());
}

void CSegmentIndex::Holding(const CPoint2d& point, std::vector<std::size_t>& found) const {
    m_grid.Near(point, found);
    // The grid gives only candidates near the point; HasPoint decides.
    std::erase_if(found, [&](std::size_t at) { return !m_segments[at]->HasPoint(point); });
}

std::vector<std::vector<std::size_t>> CSegmentIndex::Standing(
    std::span<const CPoint2d> points) const {
    std::vector<std::vector<std::size_t>> standing(m_segments.size());
    std::vector<std::size_t> holding;
    for (std::size_t at = 0; at < points.size(); ++at) {
        Holding(points[at], holding);
        // A point held by two segments, such as their common end, is listed under both.
        for (const std::size_t segment : holding) standing[segment].push_back(at);
    }
    return standing;
}

}  // namespace wl::plan
