#include "warmline/plan-model/PlanCells.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

namespace wl {

namespace {

// More cells than this for one item cost more than checking it at every point.
constexpr std::int64_t kMostCells = 256;

constexpr std::size_t kFirstSlots = 64;

}  // namespace

CPlanCells::CPlanCells(double side, std::size_t filings)
    : m_side(std::isfinite(side) && side > 0.0 && std::isfinite(1.0 / side) ? side : 1.0),
      m_perSide(1.0 / m_side),
      m_reach(4e18 * m_side),
      // At most half the slots are used, and there are no more cells than filings.
      m_slots(std::max(kFirstSlots, std::bit_ceil(2 * filings))) {
    m_links.reserve(filings);
}

void CPlanCells::Grow() {
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    for (const Slot& slot : old)
        if (slot.first != kNoLink) m_slots[SlotOf(slot.cell)] = slot;
}

std::size_t CPlanCells::Open(std::size_t at, const Cell& cell) {
    if (2 * (m_used + 1) > m_slots.size()) {
        Grow();
        at = SlotOf(cell);
    }
    m_slots[at].cell = cell;
    ++m_used;
    return at;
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
    if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells) {
        m_everywhere.push_back(item);
        return;
    }
    const std::int64_t boxCells = (x1 - x0 + 1) * (y1 - y0 + 1);
    if (x1 - x0 < 2 || y1 - y0 < 2) {
        // A box one or two cells across: the band meets all of it but a corner or so.
        if (boxCells > kMostCells) {
            m_everywhere.push_back(item);
            return;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y) File(Cell{x, y}, item);
        return;
    }
    // Each column's cells from the lowest to the highest the band meets in it: the segment's
    // part within the margin of the column, its ends' heights widened by the margin. The slack
    // outweighs the rounding of the cells' bounds and of the heights, and of a caller's test.
    const double magnitude = std::max(
        {std::fabs(box[0]), std::fabs(box[1]), std::fabs(box[2]), std::fabs(box[3]), m_side});
    const double widened = margin + 64.0 * DBL_EPSILON * magnitude;
    const double left = std::min(a.x, b.x);
    const double right = std::max(a.x, b.x);
    const double across = b.x - a.x;
    const auto rows = [&](std::int64_t x) -> std::pair<std::int64_t, std::int64_t> {
        const double from = std::max(left, static_cast<double>(x) * m_side - widened);
        const double to = std::min(right, static_cast<double>(x + 1) * m_side + widened);
        // An upright segment spans its columns by the margin alone: each takes the box's rows.
        if (across == 0.0 || from > to) return {y0, y1};
        const double yFrom = a.y + (from - a.x) / across * (b.y - a.y);
        const double yTo = a.y + (to - a.x) / across * (b.y - a.y);
        return {std::max(y0, Index(std::min(yFrom, yTo) - widened)),
                std::min(y1, Index(std::max(yFrom, yTo) + widened))};
    };
    if (boxCells > kMostCells) {
        std::int64_t cells = 0;
        for (std::int64_t x = x0; x <= x1; ++x) {
            const auto [low, high] = rows(x);
            cells += high - low + 1;
        }
        if (cells > kMostCells) {
            m_everywhere.push_back(item);
            return;
        }
    }
    for (std::int64_t x = x0; x <= x1; ++x) {
        const auto [low, high] = rows(x);
        for (std::int64_t y = low; y <= high; ++y) File(Cell{x, y}, item);
    }
}

void CPlanCells::Near(const AcGePoint3d& point, std::vector<std::size_t>& items) const {
    items.clear();
    // A cell's links run from its latest filing back: items filed in ascending order, as the
    // builders file them, come out descending and need only turning round. The order is told
    // on the way.
    bool descending = true;
    VisitNear(point, [&](std::size_t item) {
        descending = descending && (items.empty() || item < items.back());
        items.push_back(item);
    });
    if (m_everywhere.empty() && descending) {
        std::reverse(items.begin(), items.end());
        return;
    }
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
}

void CPlanCells::Add(std::size_t item, const AcGePoint3d& point) {
    if (Indexed(point.x) && Indexed(point.y))
        File(Cell{Index(point.x), Index(point.y)}, item);
    else
        m_everywhere.push_back(item);
}

void CPlanCells::Near(const AcGePoint3d& point, double reach,
                      std::vector<std::size_t>& items) const {
    items.clear();
    if (!m_everywhere.empty()) items.assign(m_everywhere.begin(), m_everywhere.end());
    // A bound beyond the range reads the cells up to it, a point there being filed everywhere;
    // one that is not a number reads a cell past the range, which holds nothing.
    const std::int64_t x0 = Bounded(point.x - reach);
    const std::int64_t x1 = Bounded(point.x + reach);
    const std::int64_t y0 = Bounded(point.y - reach);
    const std::int64_t y1 = Bounded(point.y + reach);
    if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells ||
        (x1 - x0 + 1) * (y1 - y0 + 1) > kMostCells) {
        // A reach over many cells: every cell is read instead.
        for (const Slot& slot : m_slots)
            for (std::size_t link = slot.first; link != kNoLink; link = m_links[link].next)
                items.push_back(m_links[link].item);
        return;
    }
    for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t y = y0; y <= y1; ++y) AppendCell(Cell{x, y}, items);
}

}  // namespace wl
