#include "warmline/tracing/VertexList.h"

#include <algorithm>
#include <cmath>

namespace wl {

using kest::geometry::CPoint3d;

namespace {

constexpr double kCellSize = 0.01;
// Far cells are merged at the edge; no drawing reaches them.
constexpr double kFarthestCell = 1e15;

bool Finite(const CPoint3d& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

bool VertexList::Same(const CPoint3d& a, const CPoint3d& b) {
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance &&
           std::fabs(a.z - b.z) < kTolerance;
}

std::int64_t VertexList::AxisCell(double coordinate) {
    const double cell = std::floor(coordinate / kCellSize);
    return std::isfinite(cell)
               ? static_cast<std::int64_t>(std::clamp(cell, -kFarthestCell, kFarthestCell))
               : 0;
}

// A match differs by less than the tolerance, so it lies between the point less the tolerance
// and the point plus it; rounding and the cells keep that order, so its cell lies between
// theirs. The tolerance is far below a cell, so that is one cell or two on each axis.
std::optional<int> VertexList::Find(const CPoint3d& point) const {
    if (!Finite(point)) return std::nullopt;
    const std::int64_t xFirst = AxisCell(point.x - kTolerance);
    const std::int64_t xLast = AxisCell(point.x + kTolerance);
    const std::int64_t yFirst = AxisCell(point.y - kTolerance);
    const std::int64_t yLast = AxisCell(point.y + kTolerance);
    std::optional<int> first;
    for (std::int64_t x = xFirst; x <= xLast; ++x)
        for (std::int64_t y = yFirst; y <= yLast; ++y) {
            const auto cell = m_lastInCell.find({x, y});
            if (cell == m_lastInCell.end()) continue;
            // The chain runs from the latest point back, so its last match is its earliest.
            for (int index = cell->second; index >= 0;
                 index = m_previousInCell[static_cast<std::size_t>(index)])
                if (Same(m_points[static_cast<std::size_t>(index)], point) &&
                    (!first || index < *first))
                    first = index;
        }
    return first;
}

int VertexList::Add(const CPoint3d& point) {
    const int index = static_cast<int>(m_points.size());
    m_points.push_back(point);
    const auto cell = m_lastInCell.try_emplace({AxisCell(point.x), AxisCell(point.y)}, -1).first;
    m_previousInCell.push_back(cell->second);
    cell->second = index;
    return index;
}

}  // namespace wl
