#include "model/network/graph/VertexGrid.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wl {

using kest::geometry::CPoint2d;

namespace {

// A point matches a vertex when the squared distance is below this: 0.001 units apart.
constexpr double kMatchSqrd = 1e-6;
constexpr double kCellSize = 0.01;
// Cell k of an axis holds [(k - kCellPhase) * kCellSize, (k + 1 - kCellPhase) * kCellSize). The
// phase keeps round decimals and binary fractions, common in drawings, off the borders, so a
// vertex there is listed in one cell, not in two or four, and the table stays small.
constexpr double kCellPhase = 0.3819660112501051;
// A vertex this near a cell border may match a point across it, so it is listed in the cell
// there too; twice the match distance leaves room for rounding.
constexpr double kBorder = 0.002;
// Cells beyond this (coordinates beyond 1e9) are merged into the edge cells, where rounding
// could no longer keep a point and its vertex in neighbouring cells; no drawing goes there.
constexpr double kFarthestCell = 1e11;

struct Axis {
    std::int64_t cell;
    bool nearLower;
    bool nearUpper;
};

Axis AxisOf(double coordinate) {
    const double scaled = coordinate / kCellSize + kCellPhase;
    const double index = std::floor(scaled);
    if (!(std::fabs(index) < kFarthestCell)) {
        const double clamped =
            std::isnan(index) ? 0.0 : std::clamp(index, -kFarthestCell, kFarthestCell);
        return {static_cast<std::int64_t>(clamped), true, true};
    }
    const double offset = (scaled - index) * kCellSize;
    return {static_cast<std::int64_t>(index), offset < kBorder, kCellSize - offset < kBorder};
}

}  // namespace

void CVertexGrid::List(const Cell& cell, std::size_t vertex) {
    Latest& latest = cells.At(cell);
    entries.push_back({vertex, latest.last});
    latest.last = entries.size() - 1;
}

void CVertexGrid::Add(const CPoint2d& point) {
    const std::size_t vertex = points.size();
    points.push_back(point);
    const Axis x = AxisOf(point.x);
    const Axis y = AxisOf(point.y);
    for (std::int64_t dx = x.nearLower ? -1 : 0; dx <= (x.nearUpper ? 1 : 0); ++dx)
        for (std::int64_t dy = y.nearLower ? -1 : 0; dy <= (y.nearUpper ? 1 : 0); ++dy)
            List({x.cell + dx, y.cell + dy}, vertex);
}

CVertexGrid::Cell CVertexGrid::CellOf(const CPoint2d& point) {
    return {AxisOf(point.x).cell, AxisOf(point.y).cell};
}

std::size_t CVertexGrid::Find(const CPoint2d& point) const {
    return FindFrom(cells.Find(CellOf(point)).last, point);
}

void CVertexGrid::FindEach(std::span<const CPoint2d> points, std::span<std::size_t> found) const {
    cells.FindEachReadingAhead(
        points.size(), [&](std::size_t at) { return std::optional<Cell>(CellOf(points[at])); },
        [&](std::size_t at, const Latest& latest) {
            found[at] = FindFrom(latest.last, points[at]);
        });
}

// A cell's entries run from the latest vertex back, so the last match is the lowest-numbered.
std::size_t CVertexGrid::FindFrom(std::size_t last, const CPoint2d& point) const {
    std::size_t match = kNone;
    for (std::size_t e = last; e != kNone; e = entries[e].previous)
        if (points[entries[e].vertex].distanceTo0(point) < kMatchSqrd) match = entries[e].vertex;
    return match;
}

}  // namespace wl
