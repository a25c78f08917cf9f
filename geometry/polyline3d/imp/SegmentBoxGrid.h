#pragma once
// Boxes in a uniform grid, for finding every pair of boxes that meet: each box is listed in
// the cells it covers, the cells hashed into a flat table of slots (no list per cell), and a
// pair is reported in one cell only, the one holding the low corner of where the boxes meet.
// The cells are sized by the boxes themselves, so a cell holds a few boxes on any data; a box
// too large for the grid (or far out) is kept aside and compared with every box.

#include <cstdint>
#include <vector>

namespace kest::geometry {

// The plan extent of one segment.
struct PlanBox {
    double xLow;
    double xHigh;
    double yLow;
    double yHigh;
};

class SegmentBoxGrid {
public:
    explicit SegmentBoxGrid(const std::vector<PlanBox>& boxes);

    std::size_t size() const { return m_boxes.size(); }

    // Calls found(i) for every box i that meets box `query` (itself included), once for most;
    // a box listed twice in one slot may be reported twice. Boxes go by their given numbers.
    template <class Found>
    void visitMeeting(std::uint32_t query, Found found) const;

private:
    struct Cells {
        std::int64_t xFrom;
        std::int64_t xTo;
        std::int64_t yFrom;
        std::int64_t yTo;
    };

    static bool meet(const PlanBox& a, const PlanBox& b) {
        return a.xLow <= b.xHigh && b.xLow <= a.xHigh && a.yLow <= b.yHigh && b.yLow <= a.yHigh;
    }
    // The boxes in the order of their cells, column by column, each column from the bottom:
    // the boxes a query meets lie near each other in memory.
    void placeByCell(const std::vector<PlanBox>& boxes);
    // False for a box that covers too many cells or lies too far out for the grid.
    bool cellsOf(const PlanBox& box, Cells& cells) const;
    // Cells of one column lie side by side in the slots and the columns follow each other, so
    // that the neighbouring cells a run of queries looks at lie near each other in memory; a
    // hash where the rows span too many slots for that.
    std::size_t slotOf(std::int64_t column, std::int64_t row) const {
        const auto c = static_cast<std::uint64_t>(column);
        const auto r = static_cast<std::uint64_t>(row);
        if (m_rowsPerColumn != 0)
            return static_cast<std::size_t>((c * m_rowsPerColumn + r) & m_slotMask);
        std::uint64_t h = c * 0x9E3779B97F4A7C15ULL ^ r * 0xC2B2AE3D27D4EB4FULL;
        h ^= h >> 31;
        return static_cast<std::size_t>(h & m_slotMask);
    }

    // By place; the given number of each, and the place of each given number.
    std::vector<PlanBox> m_boxes;
    std::vector<std::uint32_t> m_given;
    std::vector<std::uint32_t> m_placeOf;
    // Cells per unit on each axis: one multiplication, the same wherever a cell is looked up.
    double m_perWidth = 1.0;
    double m_perHeight = 1.0;
    std::uint64_t m_slotMask = 0;
    // Odd, so that the columns of a run of them never share a slot; 0 for the hash.
    std::uint64_t m_rowsPerColumn = 0;
    // Slot s lists m_entries[m_slotStart[s]] .. m_entries[m_slotStart[s + 1]].
    std::vector<std::uint32_t> m_slotStart;
    std::vector<std::uint32_t> m_entries;
    // The cells each box covers, by place; of no meaning for a box kept aside.
    std::vector<Cells> m_cells;
    std::vector<std::uint32_t> m_aside;
    std::vector<bool> m_isAside;
};

template <class Found>
void SegmentBoxGrid::visitMeeting(std::uint32_t query, Found found) const {
    const std::uint32_t place = m_placeOf[query];
    const PlanBox& q = m_boxes[place];
    if (m_isAside[place]) {
        for (std::uint32_t i = 0; i < m_boxes.size(); ++i)
            if (meet(q, m_boxes[i])) found(m_given[i]);
        return;
    }
    const Cells& cells = m_cells[place];
    for (std::int64_t x = cells.xFrom; x <= cells.xTo; ++x) {
        for (std::int64_t y = cells.yFrom; y <= cells.yTo; ++y) {
            const std::size_t slot = slotOf(x, y);
            for (std::uint32_t k = m_slotStart[slot]; k < m_slotStart[slot + 1]; ++k) {
                const std::uint32_t i = m_entries[k];
                const PlanBox& b = m_boxes[i];
                if (!meet(q, b)) continue;
                // Where the boxes meet starts at the higher of their low corners on each axis.
                const Cells& other = m_cells[i];
                if ((b.xLow > q.xLow ? other.xFrom : cells.xFrom) != x ||
                    (b.yLow > q.yLow ? other.yFrom : cells.yFrom) != y)
                    continue;
                found(m_given[i]);
            }
        }
    }
    for (const std::uint32_t i : m_aside)
        if (meet(q, m_boxes[i])) found(m_given[i]);
}

}  // namespace kest::geometry
