#pragma once
// Finds the trace edges that may pass near a point without testing every edge: each edge is
// filed under the grid cells its box, widened by the reach, covers; an edge spanning too many
// cells is kept aside and offered to every query.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/core/Point2d.h"

namespace wl {

class CTraceGraph;

class CEdgeGrid {
public:
    CEdgeGrid(const CTraceGraph& graph, double reach);

    // In ascending edge id order: every edge whose widened box holds the point, perhaps more.
    void Near(const kest::geometry::CPoint2d& point, std::vector<std::size_t>& edges) const;

private:
    struct CellHash {
        std::size_t operator()(std::uint64_t key) const noexcept;
    };

    std::int64_t Cell(double coordinate) const;
    static std::uint64_t Key(std::int64_t x, std::int64_t y);

    double m_cell = 1.0;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>, CellHash> m_cells;
    std::vector<std::size_t> m_wide;
};

}  // namespace wl
