#pragma once
// Distances and parameters along a chain of vertices that each keep the length of the segment
// starting there; a parameter is the segment index plus the fraction of that segment. Shared
// by the plan polylines whatever else their vertices hold.

#include <cmath>
#include <cstddef>
#include <vector>

namespace kest::geometry {

// The distance at the parameter; the last vertex (within the tolerance) gives `totalLength`.
template <class Vertex>
bool DistAtParam(const std::vector<Vertex>& v, double param, double totalLength, double tolerance,
                 double& dist) {
    const std::size_t n = v.size();
    if (param < 0.0 || n == 0) return false;
    if (std::fabs(param - static_cast<double>(n - 1)) < tolerance) {
        dist = totalLength;
        return true;
    }
    if (std::floor(param) + 1.0 >= static_cast<double>(n)) return false;
    double sum = 0.0;
    std::size_t i = 0;
    for (; param >= 1.0; ++i, param -= 1.0) sum += v[i].length;
    dist = sum + param * v[i].length;
    return true;
}

// The parameter at the distance; segments of no length are passed over, and a distance up to
// the tolerance past the end gives the last vertex.
template <class Vertex>
bool ParamAtDist(const std::vector<Vertex>& v, double dist, double tolerance, double& param) {
    if (v.empty()) return false;
    double before = 0.0;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        if (v[i].length > 0.0 && dist < before + v[i].length) {
            param = static_cast<double>(i) + (dist - before) / v[i].length;
            return true;
        }
        before += v[i].length;
    }
    if (std::fabs(dist - before) >= tolerance) return false;
    param = static_cast<double>(v.size() - 1);
    return true;
}

}  // namespace kest::geometry
