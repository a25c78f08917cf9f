#pragma once
// Finds the vertex at a point without scanning all vertices: a hash of grid cells much
// larger than the match distance. A vertex near a cell's border is listed in the neighbouring
// cells too, so a point's own cell lists every vertex that may match it.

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

    void List(const Cell& cell, std::size_t vertex);

    std::vector<kest::geometry::CPoint2d> points;
    std::vector<Entry> entries;
    GridCellTable<Latest> cells;
};

}  // namespace wl
