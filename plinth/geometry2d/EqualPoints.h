#pragma once
// Plan points in the order they were added, searched for one equal to a point within a
// tolerance, as `AcGePoint2d::isEqualTo` tells: the points are filed in cells of the plan and
// only those of the cells about the point are told against it, where a walk over all of them
// grew with the square of their count.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ge/Point2d.h"
#include "platform/ge/Tol.h"

namespace geometry {

class EqualPoints {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    explicit EqualPoints(const AcGeTol& tol);

    // Files the next point, numbered by the order of adding, alike or not.
    void Add(const AcGePoint2d& point);
    // Files the point unless one filed equals it; true when it was filed.
    bool AddNew(const AcGePoint2d& point);
    // The lowest number of the points equal to `point`; kNone for none.
    std::size_t FindFirst(const AcGePoint2d& point) const;

private:
    struct Cell {
        std::int64_t x;
        std::int64_t y;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const {
            return static_cast<std::size_t>(cell.x) * 0x9E3779B97F4A7C15u ^
                   static_cast<std::size_t>(cell.y);
        }
    };

    // The lowest of the numbers, in ascending order, whose point equals `point`.
    std::size_t FirstEqual(const std::vector<std::size_t>& numbers, const AcGePoint2d& point) const;

    std::vector<AcGePoint2d> m_points;
    AcGeTol m_tol;
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> m_cells;
    // Points no cell holds: a coordinate that is no finite number or too large for one.
    std::vector<std::size_t> m_strays;
};

}  // namespace geometry
