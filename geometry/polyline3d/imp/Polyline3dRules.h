#pragma once
// Shared tests of the 3D polyline's segments.

#include <cmath>
#include <memory>

#include "geometry/core/DistMark.h"
#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {

// x strictly between a and b in either order, or closer than t to one of them.
inline bool IsWithin(double x, double a, double b, double t) {
    return (a < x && x < b) || (b < x && x < a) || std::fabs(x - a) < t || std::fabs(x - b) < t;
}

inline double SegmentLength3d(const DistMark& p, const DistMark& n) {
    return std::hypot(n.dist - p.dist, n.value - p.value);
}

// The stretch of the plan line from low to high as a new line of its kind; false for a kind
// that cannot be created or a failed cut.
bool CutPlanLine(const ILineServices& plan, double low, double high,
                 std::unique_ptr<ILineServices>& piece);

}  // namespace kest::geometry
