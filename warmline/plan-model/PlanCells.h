#pragma once
// A uniform grid over the plan for the builder's searches. A segment (a pipe) is filed in the
// cells of its box widened by a margin, or, where that box is three cells or more each way, in
// those its band of the margin meets; a point's cell lists every segment whose band may hold the
// point, and a segment over too many cells is listed for every point instead. A
// point (a node) is filed in the one cell holding it, and a search about a point reads the cells
// the search's reach meets, which is one cell but near a border.
//
// The cells live in one open-addressed table and their items in one list of links, so filing
// an item allocates nothing but the odd growth of the two; told how many filings will come, the
// grid makes room for them at once.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ge/Point3d.h"

namespace wl {

class CPlanCells {
public:
    // The cell side in drawing units; a side that is no positive number, or too small for its
    // inverse to be one, is taken as 1. Room is made for that many filings of an item in a cell:
    // a point takes one, a segment a few.
    explicit CPlanCells(double side, std::size_t filings = 0);

    // Files the segment over the cells its plan band, the margin about it, may meet.
    void Add(std::size_t item, const AcGePoint3d& a, const AcGePoint3d& b, double margin);
    // The segments whose widened band may hold the point, in ascending order, each once, in
    // place of what `items` held: a search over many points keeps one buffer.
    void Near(const AcGePoint3d& point, std::vector<std::size_t>& items) const;
    std::vector<std::size_t> Near(const AcGePoint3d& point) const {
        std::vector<std::size_t> items;
        Near(point, items);
        return items;
    }
    // Hands `visit` the same segments in no set order, as often as filed: a search that needs
    // no order is spared the list and its sorting.
    template <class Visit>
    void VisitNear(const AcGePoint3d& point, Visit visit) const {
        if (Indexed(point.x) && Indexed(point.y)) {
            const Cell cell{Index(point.x), Index(point.y)};
            for (std::size_t link = m_slots[SlotOf(cell)].first; link != kNoLink;
                 link = m_links[link].next)
                visit(m_links[link].item);
        }
        for (const std::size_t item : m_everywhere) visit(item);
    }

    // Files the point in its own cell.
    void Add(std::size_t item, const AcGePoint3d& point);
    // Every point filed within `reach` of the point on both plan axes, with others of their
    // cells, in place of what `items` held, in no set order and as often as filed.
    void Near(const AcGePoint3d& point, double reach, std::vector<std::size_t>& items) const;

private:
    static constexpr std::size_t kNoLink = SIZE_MAX;
    // Past every index a coordinate within the range has.
    static constexpr std::int64_t kPastIndices = 4'000'000'000'000'000'001;

    struct Cell {
        std::int64_t x;
        std::int64_t y;
        bool operator==(const Cell&) const = default;
    };
    // A used slot's first link is never kNoLink: a cell is made for an item.
    struct Slot {
        Cell cell{};
        std::size_t first = kNoLink;
    };
    struct Link {
        std::size_t item;
        std::size_t next;
    };

    // Within the range whose cells have an index; a point beyond it lies in none. False for a
    // coordinate that is not a number or infinite, as for one out of reach.
    bool Indexed(double coordinate) const { return std::fabs(coordinate) < m_reach; }
    // The floor in line, not a library call: the quotient lies well within the integers here.
    // A product, not a quotient: a division's wait would hold up every look-up. The cells'
    // bounds are then known to a few units in the last place, which the searches' slack covers.
    std::int64_t Index(double coordinate) const {
        const double quotient = coordinate * m_perSide;
        const auto truncated = static_cast<std::int64_t>(quotient);
        return quotient < static_cast<double>(truncated) ? truncated - 1 : truncated;
    }
    // The index, or for a coordinate beyond the range the first index past its end there, so
    // that the order of coordinates is kept.
    std::int64_t Bounded(double coordinate) const {
        if (Indexed(coordinate)) [[likely]]
            return Index(coordinate);
        return coordinate < 0.0 ? -kPastIndices : kPastIndices;
    }
    static std::size_t Hash(const Cell& cell) {
        // Two odd multipliers and a fold: neighbouring cells spread over the table.
        const std::uint64_t mixed = static_cast<std::uint64_t>(cell.x) * 0x9E3779B97F4A7C15ULL ^
                                    static_cast<std::uint64_t>(cell.y) * 0xC2B2AE3D27D4EB4FULL;
        return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
    // The slot of the cell, or the free slot where it would go. In line, as `File`, with the
    // searches: they run once or a few times for every item filed or point looked up.
    std::size_t SlotOf(const Cell& cell) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = Hash(cell) & mask;
        while (m_slots[at].first != kNoLink && !(m_slots[at].cell == cell)) at = (at + 1) & mask;
        return at;
    }
    void File(const Cell& cell, std::size_t item) {
        std::size_t at = SlotOf(cell);
        if (m_slots[at].first == kNoLink) at = Open(at, cell);
        m_links.push_back({item, m_slots[at].first});
        m_slots[at].first = m_links.size() - 1;
    }
    // Gives the cell the free slot where it would go, the table grown first if it would be over
    // half used; the cell's slot.
    std::size_t Open(std::size_t at, const Cell& cell);
    void Grow();
    void AppendCell(const Cell& cell, std::vector<std::size_t>& items) const {
        for (std::size_t link = m_slots[SlotOf(cell)].first; link != kNoLink;
             link = m_links[link].next)
            items.push_back(m_links[link].item);
    }

    double m_side;
    double m_perSide;           // 1 / m_side
    double m_reach;             // the coordinates' bound below which cells have an index
    std::vector<Slot> m_slots;  // a power of two of them, at most half used
    std::size_t m_used = 0;
    std::vector<Link> m_links;
    std::vector<std::size_t> m_everywhere;
};

}  // namespace wl
