/*
 * Decides by the signs of cross products whether points, segments and triangles meet in plan, and
 * computes where two lines cross. The segment test first rejects by bounding ranges and then
 * compares numerators with their common denominator, which avoids a division. The triangle test
 * combines the segment test on each edge with the point test on the segment's ends.
 */
#include "terrain/marks/PlanGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dtm {

namespace {

int Sign(double value) { return (value > 0.0) - (value < 0.0); }

bool RangesOverlap(double a1, double a2, double b1, double b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

bool Between(double low, double value, double high) { return low <= value && value <= high; }

}  // namespace

// `end` is copied from `start`, which relies on `start` being declared first in the struct.
PlanSegment::PlanSegment()
    : start(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()),
      end(start) {}

PlanSegment::PlanSegment(double x1, double y1, double x2, double y2) : start(x1, y1), end(x2, y2) {}

PlanSegment::PlanSegment(const AcGePoint2d& start, const AcGePoint2d& end)
    : start(start), end(end) {}

PlanTriangle::PlanTriangle(double x0, double y0, double x1, double y1, double x2, double y2)
    : p0(x0, y0), p1(x1, y1), p2(x2, y2) {}

PlanSegment PlanTriangle::Edge(int i) const {
    switch (i) {
        case 0:
            return PlanSegment(p0, p1);
        case 1:
            return PlanSegment(p1, p2);
        case 2:
            return PlanSegment(p2, p0);
        default:
            return PlanSegment();
    }
}

bool PointInTriangle(const double& px, const double& py, const double& x1, const double& y1,
                     const double& x2, const double& y2, const double& x3, const double& y3) {
    // Each sign tells on which side of one edge the point lies; zero means on the edge's line.
    const int s1 = Sign((x2 - x1) * (py - y1) - (px - x1) * (y2 - y1));
    const int s2 = Sign((x3 - x2) * (py - y2) - (y3 - y2) * (px - x2));
    const int s3 = Sign((py - y3) * (x1 - x3) - (px - x3) * (y1 - y3));
    const bool anyPositive = s1 > 0 || s2 > 0 || s3 > 0;
    const bool anyNegative = s1 < 0 || s2 < 0 || s3 < 0;
    // Only mixed signs put the point outside, which is why the winding does not matter and zeros
    // count as inside.
    return !(anyPositive && anyNegative);
}

bool SegmentsIntersect(const double& ax1, const double& ay1, const double& ax2, const double& ay2,
                       const double& bx1, const double& by1, const double& bx2, const double& by2) {
    // Needed for more than speed: collinear segments with a gap between them pass the tests below
    // and are told apart only here.
    if (!RangesOverlap(ax1, ax2, bx1, bx2) || !RangesOverlap(ay1, ay2, by1, by2)) return false;
    const double ax = ax2 - ax1, ay = ay2 - ay1;
    const double bx = bx1 - bx2, by = by1 - by2;
    const double cx = ax1 - bx1, cy = ay1 - by1;
    // The crossing lies at alpha / d along a and beta / d along b. For (0,0)-(2,2) and
    // (0,2)-(2,0), d is -8 and alpha and beta are -4, so both fractions are 0.5 and the segments
    // cross.
    const double d = ay * bx - ax * by;
    const double alpha = by * cx - bx * cy;
    const double beta = ax * cy - ay * cx;
    if (d > 0.0) return Between(0.0, alpha, d) && Between(0.0, beta, d);
    // Also handles d == 0: parallel segments pass only if alpha and beta are both zero, that is,
    // when they are collinear.
    return Between(d, alpha, 0.0) && Between(d, beta, 0.0);
}

bool SegmentTouchesTriangle(const PlanSegment& s, const PlanTriangle& t) {
    for (int i = 0; i < 3; ++i) {
        const PlanSegment edge = t.Edge(i);
        if (SegmentsIntersect(s.start.x, s.start.y, s.end.x, s.end.y, edge.start.x, edge.start.y,
                              edge.end.x, edge.end.y))
            return true;
    }
    // A segment wholly inside crosses no edge, so its ends are tested as well.
    const auto holds = [&t](const AcGePoint2d& p) {
        return PointInTriangle(p.x, p.y, t.p0.x, t.p0.y, t.p1.x, t.p1.y, t.p2.x, t.p2.y);
    };
    return holds(s.start) || holds(s.end);
}

AcGePoint2d LineIntersection(const PlanSegment& a, const PlanSegment& b) {
    const AcGeVector2d dA = a.start - a.end;
    const AcGeVector2d dB = b.start - b.end;
    const double den = dA.y * dB.x - dB.y * dA.x;
    const double ex = b.end.x - a.end.x, ey = b.end.y - a.end.y;
    // The limit applies to the cross product of the undivided vectors, so it depends on the
    // segments' lengths as well as their angle.
    if (std::fabs(den) <= 1e-10)
        return std::fabs(ey * dB.x - dB.y * ex) <= 1e-10 ? b.end : AcGePoint2d(0.0, 0.0);
    // For a = (0,0)-(2,2) and b = (0,2)-(2,0), den is 8 and s is 4 / 8 = 0.5, which gives (2,0) +
    // (-2,2) * 0.5 = (1,1).
    const double s = (ey * dA.x - dA.y * ex) / den;
    return b.end + dB * s;
}

}  // namespace dtm
