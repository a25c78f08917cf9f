#pragma once
// The vertex-list edits that the plan and the 3D segment lines share: the same rules for any
// point type with isEqualTo.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "geometry/core/Tol.h"

namespace kest::geometry {

// Index n appends; false for a larger index.
template <class Point>
bool InsertVertex(std::vector<Point>& vertices, std::size_t index, const Point& point) {
    if (index > vertices.size()) return false;
    vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(index), point);
    return true;
}

template <class Point>
bool RemoveVertex(std::vector<Point>& vertices, std::size_t index) {
    if (index >= vertices.size()) return false;
    vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

template <class Point>
bool ReplaceVertex(std::vector<Point>& vertices, std::size_t index, const Point& point) {
    if (index >= vertices.size()) return false;
    vertices[index] = point;
    return true;
}

template <class Point>
void AppendVertices(std::vector<Point>& vertices, const std::vector<Point>& points) {
    // A copy first, so that a line's own vertex list can be appended to it.
    const std::vector<Point> copies = points;
    vertices.reserve(vertices.size() + copies.size());
    vertices.insert(vertices.end(), copies.begin(), copies.end());
}

// Appends the point unless the list holds one equal to it under the global tolerance.
template <class Point>
void AppendOnce(std::vector<Point>& points, const Point& point) {
    const bool held = std::any_of(points.begin(), points.end(),
                                  [&](const Point& p) { return p.isEqualTo(point); });
    if (!held) points.push_back(point);
}

// Of each run of neighbouring equal vertices the first stays; every vertex is compared with
// its neighbour as the list stood before. False, list unchanged, for fewer than two vertices
// and when only one vertex would stay.
template <class Point>
bool RemoveRepeatedVertices(std::vector<Point>& vertices, const CTol& tol) {
    if (vertices.size() < 2) return false;
    std::vector<Point> kept{vertices.front()};
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        if (!vertices[i].isEqualTo(vertices[i - 1], tol)) kept.push_back(vertices[i]);
    }
    if (kept.size() == 1) return false;
    vertices = std::move(kept);
    return true;
}

}  // namespace kest::geometry
