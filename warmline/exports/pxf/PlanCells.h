#pragma once
// A uniform grid over the plan for the builder's searches: items (nodes, pipe segments) are
// filed in every cell their box meets, and a point's cell lists every item whose box holds
// the point. An item over too many cells is listed for every point instead.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ge/Point3d.h"

namespace wl {

class CPlanCells {
public:
    // The cell side in drawing units; a side that is no positive number is taken as 1.
    explicit CPlanCells(double side);

    // Files the item over its plan box, widened by the margin on every side.
    void Add(std::size_t item, const AcGePoint3d& a, const AcGePoint3d& b, double margin);
    // The items whose widened box may hold the point, in ascending order, each once.
    std::vector<std::size_t> Near(const AcGePoint3d& point) const;

private:
    struct Cell {
        std::int64_t x;
        std::int64_t y;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const {
            return std::hash<std::int64_t>()(cell.x * 73856093 ^ cell.y * 19349663);
        }
    };

    std::int64_t Index(double coordinate) const;

    double m_side;
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> m_cells;
    std::vector<std::size_t> m_everywhere;
};

}  // namespace wl
