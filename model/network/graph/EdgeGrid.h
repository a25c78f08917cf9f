#pragma once
// Finds the edges whose segment may pass near a point without scanning all edges: each edge
// is listed in the grid cells that its box, widened by its reach, overlaps, and the cell size
// follows the mean box, set again whenever the count of edges has doubled. An edge too large
// for a few cells is listed apart and offered for every point.

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/graph/GridCell.h"

namespace wl {

class CEdgeGrid {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The next edge, numbered by the order of adding: the segment's place now, `reach` around.
    void Add(const CHeatMainSegment& segment, double reach);

    // In ascending order: every edge whose widened box holds the point, perhaps more.
    void Near(const kest::geometry::CPoint2d& point, std::vector<std::size_t>& edges) const;

    // The lowest-numbered edge that `accepts`, among those that may hold the point; kNone
    // when none does.
    template <class Accepts>
    std::size_t FindFirst(const kest::geometry::CPoint2d& point, Accepts accepts) const {
        std::size_t found = kNone;
        for (const std::size_t edge : CellEdges(point))
            if (accepts(edge)) {
                found = edge;
                break;
            }
        for (const std::size_t edge : wide) {
            if (edge >= found) break;
            if (accepts(edge)) return edge;
        }
        return found;
    }

private:
    struct Box {
        kest::geometry::CPoint2d low;
        kest::geometry::CPoint2d high;
        // False for a segment with a coordinate that is not finite: no point is near it.
        bool reachable;
    };

    // The edges listed in the point's cell, in ascending order.
    std::span<const std::size_t> CellEdges(const kest::geometry::CPoint2d& point) const;
    GridCell CellOf(const kest::geometry::CPoint2d& point) const;
    void Resize();
    void Place(std::size_t edge);

    std::vector<Box> boxes;
    std::unordered_map<GridCell, std::vector<std::size_t>, GridCellHash> cells;
    std::vector<std::size_t> wide;
    double cellSize = 1.0;
    std::size_t sizedFor = 0;
};

}  // namespace wl
