#include "warmline/plan-traces/trace/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace wl::plan {

namespace {

// The cell follows the segments' mean length, but not below this.
constexpr double kSmallestCell = 1e-3;

}  // namespace

CSegmentGrid::CSegmentGrid(const std::vector<Segment>& segments) {
    double total = 0.0;
    for (const Segment& segment : segments) total += segment.start.distanceTo(segment.end);
    if (!segments.empty()) m_cell = std::max(total / segments.size(), kSmallestCell);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Samples at most a cell apart, each with the cells around it, hold every cell the
        // segment passes and every point within the tolerance of it.
        const Segment& s = segments[i];
        const int steps = static_cast<int>(std::ceil(s.start.distanceTo(s.end) / m_cell)) + 1;
        std::vector<std::uint64_t> keys;
        for (int k = 0; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const std::int64_t x = Cell(s.start.x + (s.end.x - s.start.x) * t);
            const std::int64_t y = Cell(s.start.y + (s.end.y - s.start.y) * t);
            for (std::int64_t dx = -1; dx <= 1; ++dx)
                for (std::int64_t dy = -1; dy <= 1; ++dy) keys.push_back(Key(x + dx, y + dy));
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const std::uint64_t key : keys) m_cells[key].push_back(i);
    }
}

std::int64_t CSegmentGrid::Cell(double value) const {
    return static_cast<std::int64_t>(std::floor(value / m_cell));
}

std::uint64_t CSegmentGrid::Key(std::int64_t column, std::int64_t row) {
    return (static_cast<std::uint64_t>(column) << 32) ^ static_cast<std::uint32_t>(row);
}

std::vector<std::size_t> CSegmentGrid::Near(const AcGePoint2d& point) const {
    const auto found = m_cells.find(Key(Cell(point.x), Cell(point.y)));
    return found != m_cells.end() ? found->second : std::vector<std::size_t>{};
}

}  // namespace wl::plan
