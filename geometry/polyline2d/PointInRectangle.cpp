/*
 * Classifies a point against a four-cornered figure by trying corners, then the inside, then the
 * edges, and returning the first match. The corner and edge tests allow the global equal-point
 * tolerance, while the inside test relies on signs alone. A point just inside an edge therefore
 * counts as inside, even when it is within the tolerance of that edge.
 */
#include "geometry/polyline2d/PointInRectangle.h"

#include <array>
#include <cmath>

#include "geometry/core/Tol.h"

namespace kest::geometry {

namespace {

bool within(double value, double band) { return value < band && value > -band; }

bool atCorner(const CPoint2d& p, const CPoint2d& c, double t) {
    // Each axis is tested by itself, so the accepted area is a square around the corner, not a
    // circle.
    return within(p.x - c.x, t) && within(p.y - c.y, t);
}

// Strictly between a and b, or within t of either.
bool inRange(double v, double a, double b, double t) {
    const bool between = (a < v && v < b) || (b < v && v < a);
    return between || within(v - a, t) || within(v - b, t);
}

bool onEdge(const CPoint2d& a, const CPoint2d& b, const CPoint2d& p, double t) {
    if (!inRange(p.x, a.x, b.x, t) || !inRange(p.y, a.y, b.y, t)) return false;
    const double chord = a.distanceTo(b);
    const double around = a.distanceTo(p) + p.distanceTo(b);
    // The detour over p equals the chord only for a point on it. For a = (0,0), b = (6,8), p =
    // (6,0) the ranges pass, but 10 * 10 - 14 * 14 = -96 rejects p. The tolerance applies to this
    // difference of squares, not to the distance from the edge.
    return within(chord * chord - around * around, t);
}

// Positive on one side of the directed edge, negative on the other.
double side(const CPoint2d& a, const CPoint2d& b, const CPoint2d& p) {
    // For the edge from (0,0) to (10,0) the point (5,5) gives -50, so the left side is negative.
    return (b.y - p.y) * (b.x - a.x) - (b.x - p.x) * (b.y - a.y);
}

}  // namespace

PointAndRect::Location IsPointInRectangle(const CPoint2d& c1, const CPoint2d& c2,
                                          const CPoint2d& c3, const CPoint2d& c4,
                                          const CPoint2d& p) {
    const double t = CContext::gTol.equalPoint();
    if (atCorner(p, c2, t)) return PointAndRect::kAtCorner2;
    if (atCorner(p, c3, t)) return PointAndRect::kAtCorner3;
    if (atCorner(p, c4, t)) return PointAndRect::kAtCorner4;
    if (atCorner(p, c1, t)) return PointAndRect::kAtCorner1;

    const std::array<const CPoint2d*, 5> ring = {&c1, &c2, &c3, &c4, &c1};
    int positive = 0;
    int negative = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const double s = side(*ring[i], *ring[i + 1], p);
        positive += s > 0.0 ? 1 : 0;
        negative += s < 0.0 ? 1 : 0;
    }
    if (positive == 4 || negative == 4) return PointAndRect::kInside;

    for (std::size_t i = 0; i < 4; ++i) {
        // The edge values are consecutive, so i = 2 gives 6 + 2 = 8, kOnEdge3.
        if (onEdge(*ring[i], *ring[i + 1], p, t))
            return static_cast<PointAndRect::Location>(PointAndRect::kOnEdge1 + i);
    }
    return PointAndRect::kOutside;
}

}  // namespace kest::geometry
