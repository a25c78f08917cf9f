#pragma once
// Finds the vertex at a point without scanning all vertices: a hash of grid cells much
// larger than the match distance, so a match lies in the point's cell or, near its border,
// in a neighbouring one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/graph/GridCell.h"

namespace wl {

class CVertexGrid {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The next vertex, numbered by the order of adding.
    void Add(const kest::geometry::CPoint2d& point);
    // The lowest-numbered vertex less than 0.001 from the point, or kNone.
    std::size_t Find(const kest::geometry::CPoint2d& point) const;

private:
    using Cell = GridCell;
    // An open-addressing slot: a cell and its highest-numbered vertex, kNone while empty.
    struct Slot {
        Cell cell;
        std::size_t last = kNone;
    };

    std::size_t SlotOf(const Cell& cell) const;
    void Grow();
    // The lowest-numbered match among the vertices of one cell.
    std::size_t FindInCell(const Cell& cell, const kest::geometry::CPoint2d& point) const;

    std::vector<kest::geometry::CPoint2d> points;
    // Each vertex links to the previous vertex of its cell.
    std::vector<std::size_t> previousInCell;
    std::vector<Slot> slots = std::vector<Slot>(64);
    std::size_t usedSlots = 0;
};

}  // namespace wl
