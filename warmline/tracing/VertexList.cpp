#include "warmline/tracing/VertexList.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace wl {

using kest::geometry::CPoint3d;

namespace {

// Far cells are merged at the edge; no drawing reaches them.
constexpr double kFarthestCell = 1e15;

bool Finite(const CPoint3d& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

double Scaled(double coordinate) {
    return coordinate * VertexList::kCellsPerUnit + VertexList::kCellPhase;
}

// Taken by hand, as the library's floor is a call here.
std::int64_t Floor(double value) {
    const auto truncated = static_cast<std::int64_t>(value);
    return static_cast<double>(truncated) > value ? truncated - 1 : truncated;
}

// Any rounding of the scaling serves as long as it never reverses an order.
std::int64_t AxisCell(double coordinate) {
    const double scaled = Scaled(coordinate);
    if (!std::isfinite(scaled)) return 0;
    return Floor(std::clamp(scaled, -kFarthestCell, kFarthestCell));
}

// Below kExactScale a scaled coordinate and those of its ends the tolerance away round by
// less than 1e-6 together, so the ends stay in the coordinate's cell while it lies kInside
// from either border.
constexpr double kExactScale = 1 << 30;
constexpr double kInside = 1e-3;
static_assert(VertexList::kTolerance * VertexList::kCellsPerUnit + 1e-6 < kInside);

// The cells of the coordinates the tolerance reaches, first and last; the coordinate alone
// tells them when its own cell holds them all.
std::pair<std::int64_t, std::int64_t> AxisReach(double coordinate) {
    const double scaled = Scaled(coordinate);
    if (std::fabs(scaled) < kExactScale) {
        const std::int64_t cell = Floor(scaled);
        const double inCell = scaled - static_cast<double>(cell);
        if (inCell >= kInside && inCell <= 1.0 - kInside) return {cell, cell};
    }
    return {AxisCell(coordinate - VertexList::kTolerance),
            AxisCell(coordinate + VertexList::kTolerance)};
}

}  // namespace

bool VertexList::Same(const CPoint3d& a, const CPoint3d& b) {
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance &&
           std::fabs(a.z - b.z) < kTolerance;
}

std::size_t VertexList::SlotOf(const GridCell& cell) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = GridCellHash{}(cell)&mask;
    while (m_slots[slot].last >= 0 && !(m_slots[slot].cell == cell)) slot = (slot + 1) & mask;
    return slot;
}

void VertexList::Rehash(std::size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(m_slots);
    for (const Slot& slot : old)
        if (slot.last >= 0) m_slots[SlotOf(slot.cell)] = slot;
}

void VertexList::MakeRoom() {
    if (2 * (m_usedSlots + 1) > m_slots.size()) Rehash(m_slots.size() * 2);
}

void VertexList::Reserve(std::size_t points) {
    m_points.reserve(points);
    m_previousInCell.reserve(points);
    // Half full at most, as MakeRoom keeps it.
    const std::size_t slots = std::bit_ceil(2 * points + 2);
    if (slots > m_slots.size()) Rehash(slots);
}

void VertexList::Clear() {
    m_points.clear();
    m_previousInCell.clear();
    std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_usedSlots = 0;
}

// A match differs by less than the tolerance, so it lies between the point less the tolerance
// and the point plus it; rounding and the cells keep that order, so its cell lies between
// theirs. The tolerance is far below a cell, so that is one cell or two on each axis.
VertexList::Reach VertexList::ReachOf(const CPoint3d& point) {
    const auto [xFirst, xLast] = AxisReach(point.x);
    const auto [yFirst, yLast] = AxisReach(point.y);
    return {xFirst, xLast, yFirst, yLast};
}

// The chain runs from the latest point back, so its last match is its earliest.
std::optional<int> VertexList::EarliestInCell(int last, const CPoint3d& point) const {
    std::optional<int> earliest;
    for (int index = last; index >= 0; index = m_previousInCell[static_cast<std::size_t>(index)])
        if (Same(m_points[static_cast<std::size_t>(index)], point)) earliest = index;
    return earliest;
}

std::optional<int> VertexList::EarliestAround(const CPoint3d& point, const Reach& reach,
                                              const GridCell* skipped) const {
    std::optional<int> first;
    for (std::int64_t x = reach.xFirst; x <= reach.xLast; ++x)
        for (std::int64_t y = reach.yFirst; y <= reach.yLast; ++y) {
            const GridCell cell{x, y};
            if (skipped != nullptr && *skipped == cell) continue;
            const std::optional<int> earliest = EarliestInCell(m_slots[SlotOf(cell)].last, point);
            if (earliest && (!first || *earliest < *first)) first = earliest;
        }
    return first;
}

std::optional<int> VertexList::Find(const CPoint3d& point) const {
    if (!Finite(point)) return std::nullopt;
    return EarliestAround(point, ReachOf(point), nullptr);
}

int VertexList::Append(const CPoint3d& point, std::size_t slot, const GridCell& cell) {
    const int index = static_cast<int>(m_points.size());
    Slot& taken = m_slots[slot];
    if (taken.last < 0) {
        taken.cell = cell;
        ++m_usedSlots;
    }
    m_points.push_back(point);
    m_previousInCell.push_back(taken.last);
    taken.last = index;
    return index;
}

int VertexList::Add(const CPoint3d& point) {
    MakeRoom();
    const GridCell cell{AxisCell(point.x), AxisCell(point.y)};
    return Append(point, SlotOf(cell), cell);
}

// The point's own cell lies between the cells its reach starts and ends in: its slot is found
// once, and the rest of the reach, usually nothing, is only read.
std::pair<int, bool> VertexList::FindOrAdd(const CPoint3d& point) {
    if (!Finite(point)) return {Add(point), true};
    MakeRoom();
    const Reach reach = ReachOf(point);
    const bool xOne = reach.xFirst == reach.xLast;
    const bool yOne = reach.yFirst == reach.yLast;
    const GridCell own{xOne ? reach.xFirst : AxisCell(point.x),
                       yOne ? reach.yFirst : AxisCell(point.y)};
    const std::size_t slot = SlotOf(own);
    std::optional<int> first = EarliestInCell(m_slots[slot].last, point);
    if (!xOne || !yOne) {
        const std::optional<int> around = EarliestAround(point, reach, &own);
        if (around && (!first || *around < *first)) first = around;
    }
    if (first) return {*first, false};
    return {Append(point, slot, own), true};
}

}  // namespace wl
