#include "geometry/polyline2d/imp/VertexChains.h"

#include <algorithm>
#include <cstdint>

#include "geometry/curves/LineHelpers.h"

namespace kest::geometry {

namespace {

// Below this product of the point counts the threads would cost more than they save.
constexpr std::uint32_t kParallelWork = 4194304;

bool holds(const std::vector<CPoint2d>& points, const CPoint2d& point) {
    return std::any_of(points.begin(), points.end(),
                       [&](const CPoint2d& held) { return held.isEqualTo(point); });
}

// The crossings of one segment of the first chain, in the second chain's order, leaving out
// those that `known` holds already.
void crossSegment(const CPoint2d& a0, const CPoint2d& a1, const std::vector<CPoint2d>& second,
                  double t, const std::vector<CPoint2d>& known, std::vector<CPoint2d>& found) {
    for (std::size_t j = 1; j < second.size(); ++j) {
        CPoint2d point;
        if (!IntersectSegmentWithSegmentImpl(a0, a1, second[j - 1], second[j], point, t)) continue;
        if (!holds(known, point)) found.push_back(point);
    }
}

void appendNew(const std::vector<CPoint2d>& points, std::vector<CPoint2d>& out) {
    for (const CPoint2d& point : points) {
        if (!holds(out, point)) out.push_back(point);
    }
}

}  // namespace

bool IntersectVertexChains(const std::vector<CPoint2d>& first, const std::vector<CPoint2d>& second,
                           std::vector<CPoint2d>& out, const CTol& tol) {
    if (first.size() < 2 || second.size() < 2) return false;
    const double t = tol.equalPoint();
    const std::uint32_t work =
        static_cast<std::uint32_t>(first.size()) * static_cast<std::uint32_t>(second.size());
    if (work < kParallelWork) {
        for (std::size_t i = 1; i < first.size(); ++i) {
            std::vector<CPoint2d> found;
            crossSegment(first[i - 1], first[i], second, t, out, found);
            appendNew(found, out);
        }
        return !out.empty();
    }
    // Each iteration writes only its own list and reads `out` as it was before the loop.
    const auto segments = static_cast<std::int64_t>(first.size() - 1);
    std::vector<std::vector<CPoint2d>> perSegment(segments);
#pragma omp parallel for schedule(static)
    for (std::int64_t i = 0; i < segments; ++i) {
        crossSegment(first[i], first[i + 1], second, t, out, perSegment[i]);
    }
    for (const auto& found : perSegment) appendNew(found, out);
    return !out.empty();
}

}  // namespace kest::geometry
