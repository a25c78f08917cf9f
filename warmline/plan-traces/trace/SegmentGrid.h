#pragma once
// The segments of the route filed by the grid cells their boxes cover, so that finding the
// segments through a point looks at its cell only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ge/Point2d.h"

namespace wl::plan {

class CSegmentGrid {
public:
    struct Segment {
        AcGePoint2d start;
        AcGePoint2d end;
    };

    explicit CSegmentGrid(const std::vector<Segment>& segments);

    // The indices of the segments whose boxes hold the point, within the tolerance; each once.
    std::vector<std::size_t> Near(const AcGePoint2d& point) const;

private:
    std::int64_t Cell(double value) const;
    static std::uint64_t Key(std::int64_t column, std::int64_t row);

    double m_cell = 1.0;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_cells;
};

}  // namespace wl::plan
