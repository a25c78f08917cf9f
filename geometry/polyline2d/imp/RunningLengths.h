#pragma once
// Running lengths of a chain of segments: entry i is the length from vertex 0 to vertex i,
// summed segment by segment from the start, so that each entry equals the sum a walk from
// vertex 0 would reach. Lookups by distance are binary searches over the table.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kest::geometry {

// `lengthOf(i)` is the length of the segment from vertex i to vertex i + 1.
template <class LengthOf>
void FillRunningLengths(std::size_t vertexCount, LengthOf lengthOf, std::vector<double>& table) {
    table.clear();
    if (vertexCount == 0) return;
    table.reserve(vertexCount);
    double sum = 0.0;
    table.push_back(sum);
    for (std::size_t i = 0; i + 1 < vertexCount; ++i) {
        sum += lengthOf(i);
        table.push_back(sum);
    }
}

// Vertices that keep the length of the segment starting there.
template <class Vertex>
concept KeepsSegmentLength = requires(const Vertex& v) {
    v.length + 0.0;
};

// From the kept lengths, or else the distances between consecutive points.
template <class Vertex>
void FillRunningLengths(const std::vector<Vertex>& vertices, std::vector<double>& table) {
    FillRunningLengths(
        vertices.size(),
        [&vertices](std::size_t i) {
            if constexpr (KeepsSegmentLength<Vertex>) {
                return vertices[i].length;
            } else {
                return vertices[i].distanceTo(vertices[i + 1]);
            }
        },
        table);
}

// The first segment whose end lies past the distance or less than the tolerance before it;
// the number of segments when there is none.
inline std::size_t SegmentReaching(const std::vector<double>& table, double dist,
                                   double tolerance) {
    if (table.size() < 2) return 0;
    const auto ends = table.begin() + 1;
    const auto found = std::partition_point(ends, table.end(), [&](double end) {
        return !(dist < end || std::fabs(end - dist) < tolerance);
    });
    return static_cast<std::size_t>(found - ends);
}

// The first segment whose end lies past the distance; the number of segments when none does.
inline std::size_t SegmentEndingPast(const std::vector<double>& table, double dist) {
    if (table.size() < 2) return 0;
    const auto ends = table.begin() + 1;
    return static_cast<std::size_t>(std::upper_bound(ends, table.end(), dist) - ends);
}

}  // namespace kest::geometry
