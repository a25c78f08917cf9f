#pragma once
// The sensitive radius's search: the first face corner, in the order CollectFaceCorners
// leaves them, whose circle of the radius holds a point. A plan grid of cells as wide as
// the radius and a margin gives the corners of the nine cells around the point, so a search
// asks only those; a scan of the corners by x gives the same one.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/ge/Point2d.h"
#include "terrain/path/PathRecords.h"

namespace dtm {

class CornerFinder {
public:
    // The corners must outlive the finder.
    CornerFinder(const std::vector<FaceCorner>& corners, double radius);

    const FaceCorner* Within(const AcGePoint2d& point) const;

private:
    std::int64_t Column(double x) const;
    std::int64_t Row(double y) const;
    static std::uint64_t Key(std::int64_t column, std::int64_t row);

    const std::vector<FaceCorner>& m_corners;
    double m_radius;
    double m_cell;
    AcGePoint2d m_origin;
    // Each corner's cell key with its place among the corners, by key, then place.
    std::vector<std::pair<std::uint64_t, int>> m_cells;
};

}  // namespace dtm
