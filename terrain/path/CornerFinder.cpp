#include "terrain/path/CornerFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ge/CircArc2d.h"
#include "plinth/interact/PointForms.h"

namespace dtm {

namespace {

// Wider than the tolerance of a circle's inside.
constexpr double kMargin = 0.001;
// Cell numbers stay within this, so that far points still have neighbours in reach.
constexpr double kFarthestCell = 1e15;

}  // namespace

CornerFinder::CornerFinder(const std::vector<FaceCorner>& corners, double radius)
    : m_corners(corners), m_radius(radius), m_cell(radius + kMargin) {
    if (!corners.empty()) m_origin.set(corners.front().corner.x, corners.front().corner.y);
    m_cells.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        m_cells.emplace_back(Key(Column(corners[i].corner.x), Row(corners[i].corner.y)),
                             static_cast<int>(i));
    std::sort(m_cells.begin(), m_cells.end());
}

std::int64_t CornerFinder::Column(double x) const {
    return static_cast<std::int64_t>(
        std::clamp(std::floor((x - m_origin.x) / m_cell), -kFarthestCell, kFarthestCell));
}

std::int64_t CornerFinder::Row(double y) const {
    return static_cast<std::int64_t>(
        std::clamp(std::floor((y - m_origin.y) / m_cell), -kFarthestCell, kFarthestCell));
}

// Two cells may share a key far apart; their corners are then only asked in vain.
std::uint64_t CornerFinder::Key(std::int64_t column, std::int64_t row) {
    return static_cast<std::uint64_t>(column) * 0x9e3779b97f4a7c15ull ^
           static_cast<std::uint64_t>(row);
}

const FaceCorner* CornerFinder::Within(const AcGePoint2d& point) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    // A corner whose circle holds the point lies less than a cell from it in x and in y.
    int first = std::numeric_limits<int>::max();
    const std::int64_t column = Column(point.x), row = Row(point.y);
    for (std::int64_t c = column - 1; c <= column + 1; ++c)
        for (std::int64_t r = row - 1; r <= row + 1; ++r) {
            const std::uint64_t key = Key(c, r);
            auto at = std::lower_bound(m_cells.begin(), m_cells.end(), std::pair(key, 0));
            for (; at != m_cells.end() && at->first == key && at->second < first; ++at)
                if (AcGeCircArc2d(cmnAcadDB::As2d(m_corners[at->second].corner), m_radius)
                        .isInside(point))
                    first = at->second;
        }
    return first == std::numeric_limits<int>::max() ? nullptr : &m_corners[first];
}

}  // namespace dtm
