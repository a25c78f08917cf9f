#pragma once
// Distances and parameters along a chain of vertices that each keep the length of the segment
// starting there, looked up in the running lengths of those lengths (see RunningLengths.h); a
// parameter is the segment index plus the fraction of that segment. Shared by the plan
// polylines whatever else their vertices hold.

#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/polyline2d/imp/RunningLengths.h"

namespace kest::geometry {

// The distance at the parameter; the last vertex (within the tolerance) gives `totalLength`.
template <class Vertex>
bool DistAtParam(const std::vector<Vertex>& v, const std::vector<double>& running, double param,
                 double totalLength, double tolerance, double& dist) {
    const std::size_t n = v.size();
    if (param < 0.0 || n == 0) return false;
    if (std::fabs(param - static_cast<double>(n - 1)) < tolerance) {
        dist = totalLength;
        return true;
    }
    const double whole = std::floor(param);
    if (whole + 1.0 >= static_cast<double>(n)) return false;
    const std::size_t i = static_cast<std::size_t>(whole);
    dist = running[i] + (param - whole) * v[i].length;
    return true;
}

// The parameter at the distance; segments of no length are passed over, and a distance up to
// the tolerance past the end gives the last vertex.
template <class Vertex>
bool ParamAtDist(const std::vector<Vertex>& v, const std::vector<double>& running, double dist,
                 double tolerance, double& param) {
    if (v.empty()) return false;
    // Only before the start can the segment found have no length: skip to one that has.
    std::size_t i = SegmentEndingPast(running, dist);
    while (i + 1 < v.size() && !(v[i].length > 0.0)) ++i;
    if (i + 1 < v.size()) {
        param = static_cast<double>(i) + (dist - running[i]) / v[i].length;
        return true;
    }
    if (std::fabs(dist - running.back()) >= tolerance) return false;
    param = static_cast<double>(v.size() - 1);
    return true;
}

// The point at the distance: `pointAt(i, fraction)` on the first segment that reaches it (see
// SegmentReaching), the vertex itself on a segment of no length.
template <class Vertex, class PointAt, class Point>
bool PointAtDist(const std::vector<Vertex>& v, const std::vector<double>& running, double dist,
                 double tolerance, PointAt pointAt, Point& point) {
    const std::size_t i = SegmentReaching(running, dist, tolerance);
    if (i + 1 >= v.size()) return false;
    const double length = v[i].length;
    if (length == 0.0) {
        point = v[i].point;
        return true;
    }
    return pointAt(i, (dist - running[i]) / length, point);
}

}  // namespace kest::geometry
