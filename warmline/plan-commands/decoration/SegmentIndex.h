#pragma once
// The decorated segments filed by where they lie: which of them hold a point, and what stands
// on each, are read from the segments near the point, where a test of every point against every
// segment grew with the square of the network.

#include <cstddef>
#include <span>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/graph/EdgeGrid.h"

namespace wl::plan {

class CSegmentIndex {
public:
    // The segments in their order, filed where they lie now; they must outlive the index.
    explicit CSegmentIndex(std::vector<const CHeatMainSegment*> segments);

    // The segments holding the point (`CHeatMainSegment::HasPoint`), in ascending order, in
    // place of what `found` held.
    void Holding(const kest::geometry::CPoint2d& point, std::vector<std::size_t>& found) const;
    // For each segment, the indices of the points it holds, in the points' order.
    std::vector<std::vector<std::size_t>> Standing(
        std::span<const kest::geometry::CPoint2d> points) const;

private:
    std::vector<const CHeatMainSegment*> m_segments;
    CEdgeGrid m_grid;
};

}  // namespace wl::plan
