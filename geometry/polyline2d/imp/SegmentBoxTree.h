#pragma once
// Boxes over runs of a line's segments, a binary tree over blocks of consecutive segments, so
// that "the first segment that holds a point" visits only the blocks whose box (widened by the
// test's tolerance) holds the point, in segment order: the same segment a walk from the start
// finds, in logarithmic time on a line that does not fold back on itself.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "geometry/core/Point2d.h"

namespace kest::geometry {

// An axis-aligned box, and the largest arc radius among its segments (0 when all are
// straight), for tests whose tolerance grows with the radius.
struct SegmentBox {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
    double radius = 0.0;

    void add(const CPoint2d& p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    void add(const SegmentBox& b) {
        minX = std::min(minX, b.minX);
        minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.maxX);
        maxY = std::max(maxY, b.maxY);
        radius = std::max(radius, b.radius);
    }
    void widen(double by) {
        minX -= by;
        minY -= by;
        maxX += by;
        maxY += by;
    }
    // The squared distance from the point to the box widened by the margin; 0 inside.
    double squaredDistance(const CPoint2d& p, double margin) const {
        const double dx = std::max({minX - margin - p.x, 0.0, p.x - maxX - margin});
        const double dy = std::max({minY - margin - p.y, 0.0, p.y - maxY - margin});
        return dx * dx + dy * dy;
    }
    bool holds(const CPoint2d& p, double margin) const {
        return p.x >= minX - margin && p.x <= maxX + margin && p.y >= minY - margin &&
               p.y <= maxY + margin;
    }
};

class SegmentBoxTree {
public:
    static constexpr std::size_t kBlock = 8;

    // `boxOf(i)` bounds segment i; `count` segments.
    template <class BoxOf>
    void build(std::size_t count, BoxOf boxOf) {
        m_count = count;
        m_levels.clear();
        if (count == 0) return;
        std::vector<SegmentBox>& blocks = m_levels.emplace_back((count + kBlock - 1) / kBlock);
        for (std::size_t i = 0; i < count; ++i) blocks[i / kBlock].add(boxOf(i));
        while (m_levels.back().size() > 1) {
            const std::vector<SegmentBox>& below = m_levels.back();
            std::vector<SegmentBox> above((below.size() + 1) / 2);
            for (std::size_t i = 0; i < below.size(); ++i) above[i / 2].add(below[i]);
            m_levels.push_back(std::move(above));
        }
    }

    // Calls `visit(i)` in increasing order for the segments of every block whose box, widened
    // by margin + radius * perRadius, holds the point, until a call returns true; whether one
    // did.
    template <class Visit>
    bool visitAt(const CPoint2d& point, double margin, double perRadius, Visit visit) const {
        if (m_levels.empty()) return false;
        return visitNode(m_levels.size() - 1, 0, point, margin, perRadius, visit);
    }

    // The first of the segments nearest to the point by `measure(i)`, a squared distance that
    // the segment's box, widened by margin + radius * perRadius, bounds from below; the
    // number of segments when none measures below the largest double. Blocks are taken in
    // order, so ties go as in a walk from the start; a descent towards the point first sets a
    // bound that skips the blocks further off.
    template <class Measure>
    std::size_t nearest(const CPoint2d& point, double margin, double perRadius,
                        Measure measure) const {
        Nearest<Measure> search{point, margin, perRadius, measure};
        search.found = m_count;
        if (m_levels.empty()) return m_count;
        std::size_t node = 0;
        for (std::size_t level = m_levels.size() - 1; level > 0; --level) {
            const std::vector<SegmentBox>& below = m_levels[level - 1];
            const std::size_t left = 2 * node;
            const bool right = left + 1 < below.size() && search.boxDistance(below[left + 1]) <
                                                              search.boxDistance(below[left]);
            node = right ? left + 1 : left;
        }
        const std::size_t end = std::min(m_count, (node + 1) * kBlock);
        for (std::size_t i = node * kBlock; i < end; ++i) {
            search.seed = std::min(search.seed, measure(i));
        }
        nearNode(m_levels.size() - 1, 0, search);
        return search.found;
    }

private:
    template <class Measure>
    struct Nearest {
        const CPoint2d& point;
        double margin;
        double perRadius;
        Measure& measure;
        double seed = std::numeric_limits<double>::max();
        double best = std::numeric_limits<double>::max();
        std::size_t found = 0;

        double boxDistance(const SegmentBox& box) const {
            return box.squaredDistance(point, margin + box.radius * perRadius);
        }
    };

    template <class Search>
    void nearNode(std::size_t level, std::size_t node, Search& search) const {
        const std::vector<SegmentBox>& boxes = m_levels[level];
        if (node >= boxes.size()) return;
        if (search.boxDistance(boxes[node]) > std::min(search.seed, search.best)) return;
        if (level > 0) {
            nearNode(level - 1, 2 * node, search);
            nearNode(level - 1, 2 * node + 1, search);
            return;
        }
        const std::size_t end = std::min(m_count, (node + 1) * kBlock);
        for (std::size_t i = node * kBlock; i < end; ++i) {
            const double distance = search.measure(i);
            if (distance < search.best) {
                search.best = distance;
                search.found = i;
            }
        }
    }

    template <class Visit>
    bool visitNode(std::size_t level, std::size_t node, const CPoint2d& point, double margin,
                   double perRadius, Visit& visit) const {
        const std::vector<SegmentBox>& boxes = m_levels[level];
        if (node >= boxes.size()) return false;
        const SegmentBox& box = boxes[node];
        if (!box.holds(point, margin + box.radius * perRadius)) return false;
        if (level > 0) {
            return visitNode(level - 1, 2 * node, point, margin, perRadius, visit) ||
                   visitNode(level - 1, 2 * node + 1, point, margin, perRadius, visit);
        }
        const std::size_t end = std::min(m_count, (node + 1) * kBlock);
        for (std::size_t i = node * kBlock; i < end; ++i) {
            if (visit(i)) return true;
        }
        return false;
    }

    std::size_t m_count = 0;
    // Level 0 holds the blocks; each level above joins pairs of the one below.
    std::vector<std::vector<SegmentBox>> m_levels;
};

}  // namespace kest::geometry
