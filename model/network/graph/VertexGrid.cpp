#include "model/network/graph/VertexGrid.h"

#include <algorithm>
#include <cmath>

namespace wl {

using kest::geometry::CPoint2d;

namespace {

// A point matches a vertex when the squared distance is below this: 0.001 units apart.
constexpr double kMatchSqrd = 1e-6;
constexpr double kCellSize = 0.01;
// A point this near a cell border may match a vertex across it; twice the match distance
// leaves room for rounding.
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
    const double scaled = coordinate / kCellSize;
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

// The cell's slot, or the empty slot where it would go; the table is never full.
std::size_t CVertexGrid::SlotOf(const Cell& cell) const {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = GridCellHash{}(cell)&mask;
    while (slots[slot].last != kNone && !(slots[slot].cell == cell)) slot = (slot + 1) & mask;
    return slot;
}

void CVertexGrid::Grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    for (const Slot& slot : old)
        if (slot.last != kNone) slots[SlotOf(slot.cell)] = slot;
}

void CVertexGrid::Add(const CPoint2d& point) {
    if (2 * (usedSlots + 1) > slots.size()) Grow();
    const std::size_t vertex = points.size();
    points.push_back(point);
    const Cell cell{AxisOf(point.x).cell, AxisOf(point.y).cell};
    Slot& slot = slots[SlotOf(cell)];
    if (slot.last == kNone) {
        slot.cell = cell;
        ++usedSlots;
    }
    previousInCell.push_back(slot.last);
    slot.last = vertex;
}

std::size_t CVertexGrid::FindInCell(const Cell& cell, const CPoint2d& point) const {
    std::size_t match = kNone;
    for (std::size_t v = slots[SlotOf(cell)].last; v != kNone; v = previousInCell[v])
        if (points[v].distanceTo0(point) < kMatchSqrd) match = v;
    return match;
}

std::size_t CVertexGrid::Find(const CPoint2d& point) const {
    const Axis x = AxisOf(point.x);
    const Axis y = AxisOf(point.y);
    std::size_t found = kNone;
    for (std::int64_t dx = x.nearLower ? -1 : 0; dx <= (x.nearUpper ? 1 : 0); ++dx)
        for (std::int64_t dy = y.nearLower ? -1 : 0; dy <= (y.nearUpper ? 1 : 0); ++dy)
            found = std::min(found, FindInCell({x.cell + dx, y.cell + dy}, point));
    return found;
}

}  // namespace wl
