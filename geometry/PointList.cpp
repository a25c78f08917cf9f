/*
 * Tries the segments between neighbouring points in order and stops at the first that holds the
 * point within tolerance.
 */
#include "geometry/PointList.h"

#include "geometry/LineHelpers.h"

namespace kest::geometry {

bool IsOnArray(const std::vector<CPoint2d>& points, const CPoint2d& point, const CTol& tol) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (IsPointOnLine(points[i - 1], points[i], point, tol.equalPoint())) return true;
    }
    return false;
}

}  // namespace kest::geometry
