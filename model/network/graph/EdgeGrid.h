#pragma once
// Finds the edges whose segment may pass near a point without scanning all edges: each edge
// is listed in the grid cells that its box, widened by its reach, overlaps, and the cell size
// follows the mean box, set again whenever the count of edges has doubled. An edge too large
// for a few cells is listed apart and offered for every point.
//
// The cells live in one open-addressed table and their edges in one list of links, so a
// look-up reads a slot and the cell's links, and listing an edge allocates nothing but the odd
// growth of the two.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

    // The lowest-numbered edge that `accepts`, among those whose widened box holds the point;
    // kNone when none does. The boxes are tried first: a cell lists edges beside the point too.
    template <class Accepts>
    std::size_t FindFirst(const kest::geometry::CPoint2d& point, Accepts accepts) const {
        return FindFirstFrom(FirstLink(point), point, accepts);
    }

    // FindFirst for each point in turn, into `found` (as many), `accepts` told the point too;
    // the points' cells are read ahead.
    template <class Accepts>
    void FindFirstOfEach(std::span<const kest::geometry::CPoint2d> points, Accepts accepts,
                         std::span<std::size_t> found) const {
        cells.FindEachReadingAhead(
            points.size(), [&](std::size_t at) { return FiniteCellOf(points[at]); },
            [&](std::size_t at, const Ends& ends) {
                const kest::geometry::CPoint2d& point = points[at];
                found[at] = FindFirstFrom(ends.first, point,
                                          [&](std::size_t edge) { return accepts(edge, point); });
            });
    }

private:
    struct Box {
        kest::geometry::CPoint2d low;
        kest::geometry::CPoint2d high;
        // False for a segment with a coordinate that is not finite: no point is near it.
        bool reachable;
        // False for a point that is not a number, as for one outside.
        bool Holds(const kest::geometry::CPoint2d& point) const {
            return low.x <= point.x && point.x <= high.x && low.y <= point.y && point.y <= high.y;
        }
    };
    // A cell's first and last links, kNone while empty.
    struct Ends {
        std::size_t first = kNone;
        std::size_t last = kNone;
        bool empty() const { return first == kNone; }
    };
    // An edge listed in a cell, linked to the cell's next edge: edges are listed in ascending
    // order, so a cell's links run in ascending order too.
    struct Link {
        std::size_t edge;
        std::size_t next;
    };

    // FindFirst over the cell's links from `first`, then the wide edges.
    template <class Accepts>
    std::size_t FindFirstFrom(std::size_t first, const kest::geometry::CPoint2d& point,
                              Accepts accepts) const {
        std::size_t found = kNone;
        for (std::size_t link = first; link != kNone; link = links[link].next) {
            const std::size_t edge = links[link].edge;
            if (boxes[edge].Holds(point) && accepts(edge)) {
                found = edge;
                break;
            }
        }
        for (const std::size_t edge : wide) {
            if (edge >= found) break;
            if (boxes[edge].Holds(point) && accepts(edge)) return edge;
        }
        return found;
    }

    // Cell indices are clamped here, so that any coordinate maps to a cell and the map stays
    // monotone: a point inside a box always falls in one of the box's cells.
    static constexpr double kFarthestCell = 1e15;

    static bool IsFinite(const kest::geometry::CPoint2d& point) {
        return std::isfinite(point.x) && std::isfinite(point.y);
    }

    // The first link of the point's cell, kNone when the cell lists no edge.
    std::size_t FirstLink(const kest::geometry::CPoint2d& point) const;
    // The point's cell, none for a point that is not finite. The cells are worked out in
    // line: a call hands its cell back through memory, and the batch, reading it back at once
    // whole, waits for the call's stores to be done.
    std::optional<GridCell> FiniteCellOf(const kest::geometry::CPoint2d& point) const {
        if (!IsFinite(point)) return std::nullopt;
        return CellOf(point);
    }
    GridCell CellOf(const kest::geometry::CPoint2d& point) const {
        return {CellIndex(point.x), CellIndex(point.y)};
    }
    std::int64_t CellIndex(double coordinate) const {
        return static_cast<std::int64_t>(
            std::clamp(std::floor(coordinate / cellSize), -kFarthestCell, kFarthestCell));
    }
    void List(const GridCell& cell, std::size_t edge);
    void Resize();
    void Place(std::size_t edge);

    std::vector<Box> boxes;
    GridCellTable<Ends> cells;
    std::vector<Link> links;
    std::vector<std::size_t> wide;
    double cellSize = 1.0;
    std::size_t sizedFor = 0;
};

}  // namespace wl
