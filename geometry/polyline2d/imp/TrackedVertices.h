#pragma once
// A line's vertex list with the tables derived from it: the running lengths and the boxes of
// the segments between consecutive vertices. Read access keeps the tables; any
// access that may change the vertices drops them, so no edit can leave them stale.

#include <cstddef>
#include <vector>

#include "geometry/polyline2d/imp/LazyTable.h"
#include "geometry/polyline2d/imp/RunningLengths.h"
#include "geometry/polyline2d/imp/SegmentBoxTree.h"

namespace kest::geometry {

template <class Point>
class TrackedVertices {
public:
    TrackedVertices() = default;
    explicit TrackedVertices(const std::vector<Point>& points) : m_points(points) {}

    const std::vector<Point>& operator*() const { return m_points; }
    const std::vector<Point>* operator->() const { return &m_points; }
    std::vector<Point>& operator*() {
        drop();
        return m_points;
    }
    std::vector<Point>* operator->() {
        drop();
        return &m_points;
    }

    const std::vector<double>& lengths() const {
        return m_lengths.get(
            [this](std::vector<double>& table) { FillRunningLengths(m_points, table); });
    }

    // Segment i runs from vertex i to vertex i + 1; `boxOf(vertices, i)` bounds it.
    template <class BoxOf>
    const SegmentBoxTree& boxes(BoxOf boxOf) const {
        return m_boxes.get([&](SegmentBoxTree& tree) {
            const std::size_t n = m_points.size();
            tree.build(n < 2 ? 0 : n - 1, [&](std::size_t i) { return boxOf(m_points, i); });
        });
    }
    // Straight segments between the points.
    const SegmentBoxTree& boxes() const {
        return boxes([](const std::vector<Point>& points, std::size_t i) {
            SegmentBox box;
            box.add(points[i]);
            box.add(points[i + 1]);
            return box;
        });
    }

private:
    void drop() {
        m_lengths.reset();
        m_boxes.reset();
    }

    std::vector<Point> m_points;
    LazyTable<std::vector<double>> m_lengths;
    LazyTable<SegmentBoxTree> m_boxes;
};

}  // namespace kest::geometry
