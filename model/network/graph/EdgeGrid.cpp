#include "model/network/graph/EdgeGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace wl {

using kest::geometry::CPoint2d;

namespace {

// An edge over more cells than this is listed apart.
constexpr double kMostCells = 64;
// Cell indices are clamped here, so that any coordinate maps to a cell and the map stays
// monotone: a point inside a box always falls in one of the box's cells.
constexpr double kFarthestCell = 1e15;

std::int64_t CellIndex(double coordinate, double cellSize) {
    return static_cast<std::int64_t>(
        std::clamp(std::floor(coordinate / cellSize), -kFarthestCell, kFarthestCell));
}

bool IsFinite(const CPoint2d& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

void CEdgeGrid::Add(const CHeatMainSegment& segment, double reach) {
    const CPoint2d start = segment.GetStart();
    const CPoint2d end = segment.GetEnd();
    const CPoint2d low(std::min(start.x, end.x) - reach, std::min(start.y, end.y) - reach);
    const CPoint2d high(std::max(start.x, end.x) + reach, std::max(start.y, end.y) + reach);
    boxes.push_back({low, high, IsFinite(low) && IsFinite(high)});
    if (boxes.size() >= 2 * sizedFor)
        Resize();
    else
        Place(boxes.size() - 1);
}

// The cell holds the mean edge's box; all edges are placed again.
void CEdgeGrid::Resize() {
    double sum = 0.0;
    std::size_t counted = 0;
    for (const Box& box : boxes)
        if (box.reachable) {
            sum += std::max(box.high.x - box.low.x, box.high.y - box.low.y);
            ++counted;
        }
    const double mean = counted > 0 ? sum / static_cast<double>(counted) : 0.0;
    cellSize = std::isfinite(mean) && mean > 0.0 ? mean : 1.0;
    cells.clear();
    wide.clear();
    for (std::size_t edge = 0; edge < boxes.size(); ++edge) Place(edge);
    sizedFor = boxes.size();
}

void CEdgeGrid::Place(std::size_t edge) {
    const Box& box = boxes[edge];
    if (!box.reachable) return;
    const GridCell low = CellOf(box.low);
    const GridCell high = CellOf(box.high);
    const double count =
        static_cast<double>(high.x - low.x + 1) * static_cast<double>(high.y - low.y + 1);
    if (count > kMostCells) {
        wide.push_back(edge);
        return;
    }
    for (std::int64_t x = low.x; x <= high.x; ++x)
        for (std::int64_t y = low.y; y <= high.y; ++y) cells[{x, y}].push_back(edge);
}

GridCell CEdgeGrid::CellOf(const CPoint2d& point) const {
    return {CellIndex(point.x, cellSize), CellIndex(point.y, cellSize)};
}

void CEdgeGrid::Near(const CPoint2d& point, std::vector<std::size_t>& edges) const {
    edges.clear();
    const std::span<const std::size_t> cell = CellEdges(point);
    std::merge(cell.begin(), cell.end(), wide.begin(), wide.end(), std::back_inserter(edges));
}

std::span<const std::size_t> CEdgeGrid::CellEdges(const CPoint2d& point) const {
    if (!IsFinite(point)) return {};
    const auto found = cells.find(CellOf(point));
    if (found == cells.end()) return {};
    return found->second;
}

}  // namespace wl
