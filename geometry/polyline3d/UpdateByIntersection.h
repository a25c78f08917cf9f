#pragma once
// Splitting of a set of 3D polylines over one common plan line at their mutual crossings:
// every point where two of them meet becomes a vertex of both.

#include <cstdint>
#include <vector>

#include "geometry/core/Point3d.h"

namespace kest::geometry {

class CPolyline3d;
class ILineServices;

// One work item of the pairwise search: the crossings of polylines first and second
// (first < second), in common-line positions.
struct IntersectionPair {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::vector<CPoint3d> points;
};

// Finds the crossings of every pair (in parallel) and inserts each into both polylines of its
// pair. `changed` receives, behind what it holds, every polyline that took points, in index
// order. False for no polylines, and when a polyline could not take all of its points: that
// polyline is then left as it was and not listed. Without a common line nothing meets: true, and
// nothing changes. The result is the same at any thread count.
bool UpdateByIntersection(const std::vector<CPolyline3d*>& lines,
                          std::vector<CPolyline3d*>& changed, const ILineServices* line);

}  // namespace kest::geometry
