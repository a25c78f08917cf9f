/*
 * Sorts plan boxes into a uniform grid whose cells are mapped to a power-of-two number of slots,
 * so that boxes sharing a cell are listed together. The cell size comes from the boxes themselves
 * and has to be set before any cell is computed. The boxes are then reordered by cell, and the
 * cell ranges, aside marks and slot entries all use the new places; m_given and m_placeOf
 * translate to and from the caller's numbers. Boxes that cover too many cells or have unusable
 * bounds get no slot and go to m_aside.
 */
#include "geometry/polyline3d/imp/SegmentBoxGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>

namespace kest::geometry {
namespace {

// A box covering more cells than this is compared with every box instead.
constexpr double kMostCells = 256.0;
// Cell numbers stay well inside the 64-bit range.
constexpr double kFarthestCell = 4e18;
// A cell is this many times the middle box's extent on each axis.
constexpr double kCellPerExtent = 2.0;

// Extents that are zero, infinite or not a number are left out, so they cannot distort the cell
// size. An even count takes the upper middle: 1, 2, 4, 9 gives 4. With nothing left, 1.0 keeps the
// caller's division defined.
template <class Extent>
double MedianExtent(const std::vector<PlanBox>& boxes, Extent extent) {
    std::vector<double> extents;
    extents.reserve(boxes.size());
    for (const PlanBox& b : boxes) {
        const double e = extent(b);
        if (std::isfinite(e) && e > 0.0) extents.push_back(e);
    }
    if (extents.empty()) return 1.0;
    const auto middle = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), middle, extents.end());
    return *middle;
}

}  // namespace

SegmentBoxGrid::SegmentBoxGrid(const std::vector<PlanBox>& boxes) : m_isAside(boxes.size(), false) {
    // Kept as reciprocals, so cellsOf only multiplies: a middle width of 4 makes cells 8 wide and
    // m_perWidth 0.125.
    m_perWidth = 1.0 / (kCellPerExtent *
                        MedianExtent(boxes, [](const PlanBox& b) { return b.xHigh - b.xLow; }));
    m_perHeight = 1.0 / (kCellPerExtent *
                         MedianExtent(boxes, [](const PlanBox& b) { return b.yHigh - b.yLow; }));
    placeByCell(boxes);
    m_cells.resize(m_boxes.size());
    std::size_t listed = 0;
    std::int64_t lowestRow = std::numeric_limits<std::int64_t>::max();
    std::int64_t highestRow = std::numeric_limits<std::int64_t>::min();
    for (std::uint32_t i = 0; i < m_boxes.size(); ++i) {
        if (!cellsOf(m_boxes[i], m_cells[i])) {
            m_isAside[i] = true;
            m_aside.push_back(i);
            continue;
        }
        const Cells& c = m_cells[i];
        listed += static_cast<std::size_t>((c.xTo - c.xFrom + 1) * (c.yTo - c.yFrom + 1));
        lowestRow = std::min(lowestRow, c.yFrom);
        highestRow = std::max(highestRow, c.yTo);
    }
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(listed, 16));
    m_slotMask = slots - 1;
    // Columns laid one after another only where the rows span far fewer cells than there are
    // slots; cell numbers lie well inside the 64-bit range, and so does their difference.
    if (lowestRow <= highestRow && highestRow - lowestRow < static_cast<std::int64_t>(slots / 4))
        m_rowsPerColumn = static_cast<std::uint64_t>(highestRow - lowestRow + 1) | 1U;
    // Counted, summed, then filled: a counting sort into the slots.
    m_slotStart.assign(slots + 1, 0);
    const auto eachCell = [&](std::uint32_t i, auto visit) {
        const Cells& c = m_cells[i];
        for (std::int64_t x = c.xFrom; x <= c.xTo; ++x)
            for (std::int64_t y = c.yFrom; y <= c.yTo; ++y) visit(slotOf(x, y));
    };
    // Each count is stored one slot further on, so that the running sum turns counts into starts:
    // counts 2, 0, 1 are held as 0, 2, 0, 1 and become 0, 2, 2, 3.
    for (std::uint32_t i = 0; i < m_boxes.size(); ++i)
        if (!m_isAside[i]) eachCell(i, [&](std::size_t slot) { ++m_slotStart[slot + 1]; });
    for (std::size_t s = 0; s < slots; ++s) m_slotStart[s + 1] += m_slotStart[s];
    m_entries.resize(listed);
    // The write positions are a copy, because m_slotStart must keep the starts. Boxes are visited
    // in rising order, so the entries of a slot rise too; a box with two cells in one slot is
    // entered there twice.
    std::vector<std::uint32_t> next(m_slotStart.begin(), m_slotStart.end() - 1);
    for (std::uint32_t i = 0; i < m_boxes.size(); ++i)
        if (!m_isAside[i]) eachCell(i, [&](std::size_t slot) { m_entries[next[slot]++] = i; });
}

void SegmentBoxGrid::placeByCell(const std::vector<PlanBox>& boxes) {
    struct Place {
        std::int64_t column;
        double y;
        std::uint32_t given;
    };
    std::vector<Place> places;
    places.reserve(boxes.size());
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        Cells c{};
        const bool inGrid = cellsOf(boxes[i], c);
        // The largest column number sends boxes outside the grid to the end. Their height is
        // replaced by 0.0 because a yLow that is not a number would break the strict ordering
        // std::sort relies on.
        places.push_back({inGrid ? c.xFrom : std::numeric_limits<std::int64_t>::max(),
                          inGrid ? boxes[i].yLow : 0.0, i});
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return std::tie(a.column, a.y, a.given) < std::tie(b.column, b.y, b.given);
    });
    m_boxes.reserve(boxes.size());
    m_given.reserve(boxes.size());
    m_placeOf.resize(boxes.size());
    for (const Place& p : places) {
        m_placeOf[p.given] = static_cast<std::uint32_t>(m_boxes.size());
        m_given.push_back(p.given);
        m_boxes.push_back(boxes[p.given]);
    }
}

// Both ends of the range are inclusive: with m_perWidth 0.125, x from -1 to 9 gives columns -1 to
// 1. On false, `cells` is left as it was.
bool SegmentBoxGrid::cellsOf(const PlanBox& box, Cells& cells) const {
    const double xFrom = std::floor(box.xLow * m_perWidth);
    const double xTo = std::floor(box.xHigh * m_perWidth);
    const double yFrom = std::floor(box.yLow * m_perHeight);
    const double yTo = std::floor(box.yHigh * m_perHeight);
    // Written as a negated "less than" so that NaN fails as well; the casts below are undefined
    // for values outside the 64-bit range.
    for (const double v : {xFrom, xTo, yFrom, yTo})
        if (!(std::fabs(v) < kFarthestCell)) return false;
    if ((xTo - xFrom + 1.0) * (yTo - yFrom + 1.0) > kMostCells) return false;
    cells = {static_cast<std::int64_t>(xFrom), static_cast<std::int64_t>(xTo),
             static_cast<std::int64_t>(yFrom), static_cast<std::int64_t>(yTo)};
    return true;
}

}  // namespace kest::geometry
