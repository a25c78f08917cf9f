#pragma once
// Finds the vertex at a point without scanning all vertices: a hash of grid cells much
// larger than the match distance. A vertex near a cell's border is listed in the neighbouring
// cells too, so a point's own cell lists every vertex that may match it.

#include <cstddef>
#include <cstdint>
#include <span>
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
    // Find for each point in turn, into `found` (as many): each point's cell is prefetched a
    // few points ahead of its look-up, so that the look-ups' reads of cold memory overlap.
    void FindEach(std::span<const kest::geometry::CPoint2d> points,
                  std::span<std::size_t> found) const;

private:
    using Cell = GridCell;
    // A cell's latest entry, kNone while empty.
    struct Latest {
        std::size_t last = kNone;
        bool empty() const { return last == kNone; }
    };
    // A vertex listed in a cell, linked to the cell's entry before it.
    struct Entry {
        std::size_t vertex;
        std::size_t previous;
    };

    static Cell CellOf(const kest::geometry::CPoint2d& point);
    // Find over the cell's entries from `last` back.
    std::size_t FindFrom(std::size_t last, const kest::geometry::CPoint2d& point) const;
    void List(const Cell& cell, std::size_t vertex);

    std::vector<kest::geometry::CPoint2d> points;
    std::vector<Entry> entries;
    GridCellTable<Latest> cells;
};

}  // namespace wl
