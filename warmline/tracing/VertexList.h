#pragma once
// The distinct points of one network's runs, indexed densely in the order they first appear.
// Two points are the same when every coordinate differs by less than kTolerance. Points are
// filed by plan cells far larger than that, and a look-up reads only the cells the tolerance
// reaches from the point, usually one, yet answers as a search of every point would.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "geometry/core/Point3d.h"
#include "model/network/graph/GridCell.h"

namespace wl {

class VertexList {
public:
    static constexpr double kTolerance = 1e-6;

    static bool Same(const kest::geometry::CPoint3d& a, const kest::geometry::CPoint3d& b);

    // The index of the earliest matching point, or none when it is new. A point with a
    // coordinate that is not finite matches nothing.
    std::optional<int> Find(const kest::geometry::CPoint3d& point) const;
    int Add(const kest::geometry::CPoint3d& point);

private:
    static std::int64_t AxisCell(double coordinate);

    std::vector<kest::geometry::CPoint3d> m_points;
    // Each point links to the point added before it in its cell; a cell keeps its last.
    std::vector<int> m_previousInCell;
    std::unordered_map<GridCell, int, GridCellHash> m_lastInCell;
};

}  // namespace wl
