/*
 * Files items under grid cells in an open-addressed hash table and looks them up by point. Each
 * used slot holds a cell and the head of a chain of links, and the links of all cells share one
 * vector. Items that cannot be filed by cell go to a separate list, which every lookup includes.
 */
#include "warmline/exports/pxf/PlanCells.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace wl {

namespace {

// More cells than this for one item cost more than checking it at every point.
constexpr std::int64_t kMostCells = 256;

// Must be a power of two, for SlotOf masks the hash with the size less one.
constexpr std::size_t kFirstSlots = 64;

std::size_t Hash(std::int64_t x, std::int64_t y) {
    // Two odd multipliers and a fold: neighbouring cells spread over the table.
    const std::uint64_t mixed = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^
                                static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::size_t>(mixed ^ (mixed >> 29));
}

}  // namespace

// For 100 items the table gets 512 slots, the power of two above 400, and grows once more than 256
// cells are used.
CPlanCells::CPlanCells(double side, std::size_t items)
    : m_side(std::isfinite(side) && side > 0.0 ? side : 1.0),
      m_reach(4e18 * m_side),
      // At most half the slots are used: two cells an item take four slots.
      m_slots(std::max(kFirstSlots, std::bit_ceil(4 * items))) {
    m_links.reserve(2 * items);
}

// Returns the cell's slot, or the empty one where it belongs. The probing ends because at least
// half the slots stay empty.
std::size_t CPlanCells::SlotOf(const Cell& cell) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = Hash(cell.x, cell.y) & mask;
    while (m_slots[at].first != kNoLink && !(m_slots[at].cell == cell)) at = (at + 1) & mask;
    return at;
}

// Doubling keeps the size a power of two. Slots move but chains do not, since they are indices
// into m_links.
void CPlanCells::Grow() {
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    for (const Slot& slot : old)
        if (slot.first != kNoLink) m_slots[SlotOf(slot.cell)] = slot;
}

void CPlanCells::File(const Cell& cell, std::size_t item) {
    std::size_t at = SlotOf(cell);
    if (m_slots[at].first == kNoLink) {
        if (2 * (m_used + 1) > m_slots.size()) {
            Grow();
            // Growing has moved the slots, so the position found before is stale.
            at = SlotOf(cell);
        }
        m_slots[at].cell = cell;
        ++m_used;
    }
    // The new link goes in front of the chain and points to the old head, so the head is changed
    // after it.
    m_links.push_back({item, m_slots[at].first});
    m_slots[at].first = m_links.size() - 1;
}

void CPlanCells::Add(std::size_t item, const AcGePoint3d& a, const AcGePoint3d& b, double margin) {
    // The corners first: min and max would drop a coordinate that is not a number.
    const double corners[] = {a.x, a.y, b.x, b.y};
    const double box[] = {std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin,
                          std::min(a.y, b.y) - margin, std::max(a.y, b.y) + margin};
    const auto indexed = [this](double value) { return Indexed(value); };
    if (!std::all_of(std::begin(corners), std::end(corners), indexed) ||
        !std::all_of(std::begin(box), std::end(box), indexed)) {
        m_everywhere.push_back(item);
        return;
    }
    const std::int64_t x0 = Index(box[0]);
    const std::int64_t x1 = Index(box[1]);
    const std::int64_t y0 = Index(box[2]);
    const std::int64_t y1 = Index(box[3]);
    // The two spans are tested first so that the product stays small: 16 by 16 cells are filed, 16
    // by 17 are not.
    if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells ||
        (x1 - x0 + 1) * (y1 - y0 + 1) > kMostCells) {
        m_everywhere.push_back(item);
        return;
    }
    for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t y = y0; y <= y1; ++y) File(Cell{x, y}, item);
}

// Replaces what the vector held. A point that cannot be indexed gets just the items listed for
// every point.
void CPlanCells::Near(const AcGePoint3d& point, std::vector<std::size_t>& items) const {
    items.assign(m_everywhere.begin(), m_everywhere.end());
    if (Indexed(point.x) && Indexed(point.y)) {
        const Slot& slot = m_slots[SlotOf(Cell{Index(point.x), Index(point.y)})];
        for (std::size_t link = slot.first; link != kNoLink; link = m_links[link].next)
            items.push_back(m_links[link].item);
    }
    // Chains run newest first and may repeat an item added in several pieces; sorting also brings
    // the repeats together for unique.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
}

}  // namespace wl
