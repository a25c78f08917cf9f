/*
 * Thins a point list with an explicit stack of index ranges instead of recursion, flagging points
 * and compacting the list once at the end. Both thinning entry points share that loop and differ
 * only in which points they pin. Each deviation, in the loop and in the chord measurement, comes
 * from the perpendicular foot on the line through two list points.
 */
#include "geometry/polyline2d/imp/SimplifyPnts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kest::geometry {

namespace {

double distanceToChord(const std::vector<CPoint2d>& points, std::size_t first, std::size_t last,
                       std::size_t k) {
    const CPoint2d& a = points[first];
    const CPoint2d& b = points[last];
    return PointToLineDistance2d(a.x, a.y, b.x, b.y, points[k].x, points[k].y);
}

void simplify(std::vector<CPoint2d>& points, const std::vector<bool>& fixed, double threshold) {
    const std::size_t n = points.size();
    if (n < 3) return;
    std::vector<bool> keep(n, true);
    std::vector<std::pair<std::int32_t, std::int32_t>> stack{{0, static_cast<std::int32_t>(n - 1)}};
    while (!stack.empty()) {
        // Taken by value, because the pop destroys the stack entry.
        const auto [i, j] = stack.back();
        stack.pop_back();
        double farthest = 0.0;
        std::int32_t split = i;
        for (std::int32_t k = i + 1; k < j; ++k) {
            if (!keep[k]) continue;
            const double d = distanceToChord(points, i, j, k);
            // Strict, so of equally distant points the first becomes the split.
            if (d > farthest) {
                farthest = d;
                split = k;
            }
        }
        // For (0,0), (1,1), (2,0) the middle point lies 1 from the chord: a threshold of 0.5
        // splits there and keeps it, a threshold of 1 drops it. A split point is an end of both
        // new stretches and interior to neither, so it stays.
        if (farthest > threshold) {
            stack.emplace_back(i, split);
            stack.emplace_back(split, j);
        } else {
            for (std::int32_t k = i + 1; k < j; ++k) {
                // A pinned point survives without becoming a chord end; its neighbours were still
                // judged against the chord from i to j.
                if (!fixed[k]) keep[k] = false;
            }
        }
    }
    std::vector<CPoint2d> kept;
    for (std::size_t k = 0; k < n; ++k) {
        if (keep[k]) kept.push_back(points[k]);
    }
    points = std::move(kept);
}

}  // namespace

void SimplifyPntsImpl(std::vector<CPoint2d>& points, const double& threshold) {
    simplify(points, std::vector<bool>(points.size(), false), threshold);
}

void SimplifyPntsImpl(std::vector<CPoint2d>& points, const std::vector<CPoint2d>& keep,
                      const double& threshold) {
    std::vector<bool> fixed(points.size(), false);
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Compares every point with the pinned ones until one matches, so the cost grows with the
        // product of both list sizes.
        fixed[k] = std::any_of(keep.begin(), keep.end(),
                               [&](const CPoint2d& p) { return points[k].isEqualTo(p); });
    }
    simplify(points, fixed, threshold);
}

double GetChordDeviation(const std::vector<CPoint2d>& points) {
    double largest = 0.0;
    if (points.size() < 3) return largest;
    for (std::size_t k = 0; k < points.size(); ++k) {
        largest = std::max(largest, distanceToChord(points, 0, points.size() - 1, k));
    }
    return largest;
}

double PointDistance2d(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

void PerpendicularFoot2d(double x1, double y1, double x2, double y2, double x, double y,
                         double& footX, double& footY) {
    // A chord of coincident ends has no direction: measure from the point itself.
    if (CPoint2d(x1, y1).isEqualTo(CPoint2d(x2, y2))) {
        footX = x1;
        footY = y1;
        return;
    }
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Not clamped to 0..1, so the foot may lie beyond the chord's ends: for (0,0) to (4,0) and the
    // point (6,3), t = 24 / 16 = 1.5 and the foot is (6,0).
    const double t = ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy);
    footX = x1 + t * dx;
    footY = y1 + t * dy;
}

double PointToLineDistance2d(double x1, double y1, double x2, double y2, double x, double y) {
    double footX = 0.0;
    double footY = 0.0;
    PerpendicularFoot2d(x1, y1, x2, y2, x, y, footX, footY);
    return PointDistance2d(x, y, footX, footY);
}

// The gap must be strictly below e: 1.0 against 1.5 holds for e = 1 but not for e = 0.5.
bool GreaterOrEqualTol(double a, double b, double e) { return a > b || std::fabs(a - b) < e; }

}  // namespace kest::geometry
