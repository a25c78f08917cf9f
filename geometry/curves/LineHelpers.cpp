#include "geometry/curves/LineHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "geometry/curves/imp/SegmentTests.h"

namespace kest::geometry {

namespace {

bool within(double value, double band) { return value < band && value > -band; }

double cross(const CVector2d& a, const CVector2d& b) { return a.x * b.y - a.y * b.x; }

// The foot of q on the segment a-b, clamped to it; a degenerate segment gives a.
template <class Point>
Point clampedFoot(const Point& a, const Point& b, const Point& q) {
    const auto d = b - a;
    const double s = (q - a).dotProduct(d);
    if (s <= 0.0) return a;
    const double dd = d.dotProduct(d);
    if (s >= dd) return b;
    return a + d * (s / dd);
}

// clampedFoot over a span whose direction and squared length are known.
CPoint3d clampedFoot(const NearestOnPath::Span& span, const CPoint3d& q) {
    const double s = (q - span.start).dotProduct(span.along);
    if (s <= 0.0) return span.start;
    if (s >= span.squared) return span.end;
    return span.start + span.along * (s / span.squared);
}

// The same by the plan alone: the span's point at the plan foot of q, at the span's height
// there.
CPoint3d clampedPlanFoot(const NearestOnPath::Span& span, const CPoint3d& q) {
    const double planSquared = span.along.x * span.along.x + span.along.y * span.along.y;
    const double s = (q.x - span.start.x) * span.along.x + (q.y - span.start.y) * span.along.y;
    if (s <= 0.0 || planSquared == 0.0) return span.start;
    if (s >= planSquared) return span.end;
    return span.start + span.along * (s / planSquared);
}

bool inSpan(double value, double a, double b, double e) {
    return (std::min(a, b) <= value && value <= std::max(a, b)) || std::fabs(value - a) < e ||
           std::fabs(value - b) < e;
}

}  // namespace

CPoint2d ClosestPointTo(const double& x1, const double& y1, const double& x2, const double& y2,
                        const double& x, const double& y) {
    CPoint2d a(x1, y1);
    CPoint2d b(x2, y2);
    const bool ordered = x1 < x2 || (std::fabs(x1 - x2) < 1e-10 && y1 < y2);
    if (!ordered) std::swap(a, b);
    return clampedFoot(a, b, CPoint2d(x, y));
}

namespace {

// Whether the segment a-b starts at the end that comes first by x, then y, then z: its foot is
// taken from that end, so that both directions of a segment give the same point.
bool ordered(const CPoint3d& a, const CPoint3d& b) {
    const double g = CContext::gTol.equalPoint();
    return a.x < b.x || (std::fabs(a.x - b.x) < g && a.y < b.y) ||
           (std::fabs(a.y - b.y) < g && a.z < b.z);
}

CPoint3d orderedFoot(const CPoint3d& a, const CPoint3d& b, const CPoint3d& q) {
    return ordered(a, b) ? clampedFoot(a, b, q) : clampedFoot(b, a, q);
}

struct SpaceDistance {
    double operator()(const CPoint3d& a, const CPoint3d& b) const { return a.distanceTo(b); }
};

struct PlanDistance {
    double operator()(const CPoint3d& a, const CPoint3d& b) const {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
};

// The nearest of the feet of the point on `count` segments, the first of equally near ones;
// `closest` is left as it is when no foot is nearer than the largest distance. The best so far
// is kept in locals, copied by coordinate, so that it may stay in registers.
template <class FootOn, class Distance = SpaceDistance>
void nearestFoot(std::size_t count, FootOn footOn, const CPoint3d& point, CPoint3d& closest,
                 double& distance, Distance measure = {}) {
    double best = std::numeric_limits<double>::max();
    bool found = false;
    CPoint3d nearest;
    for (std::size_t k = 0; k < count; ++k) {
        const CPoint3d candidate = footOn(k);
        const double candidateDistance = measure(candidate, point);
        if (candidateDistance < best) {
            best = candidateDistance;
            found = true;
            nearest.x = candidate.x;
            nearest.y = candidate.y;
            nearest.z = candidate.z;
        }
    }
    distance = best;
    if (found) closest = nearest;
}

}  // namespace

CPoint3d ClosestPointTo(const double& x1, const double& y1, const double& z1, const double& x2,
                        const double& y2, const double& z2, const double& x, const double& y,
                        const double& z) {
    return orderedFoot(CPoint3d(x1, y1, z1), CPoint3d(x2, y2, z2), CPoint3d(x, y, z));
}

bool ClosestPointOnPath(const std::vector<CPoint3d>& vertices, const CPoint3d& point,
                        CPoint3d& closest, double& distance) {
    if (vertices.size() < 2) return false;
    nearestFoot(
        vertices.size() - 1,
        [&](std::size_t k) { return orderedFoot(vertices[k], vertices[k + 1], point); }, point,
        closest, distance);
    return true;
}

void NearestOnPath::Assign(const std::vector<CPoint3d>& vertices) {
    m_spans.clear();
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
        const bool forward = ordered(vertices[k], vertices[k + 1]);
        const CPoint3d& start = forward ? vertices[k] : vertices[k + 1];
        const CPoint3d& end = forward ? vertices[k + 1] : vertices[k];
        const CVector3d along = end - start;
        m_spans.push_back({start, end, along, along.dotProduct(along)});
    }
}

bool NearestOnPath::Find(const CPoint3d& point, CPoint3d& closest, double& distance) const {
    if (m_spans.empty()) return false;
    nearestFoot(
        m_spans.size(), [&](std::size_t k) { return clampedFoot(m_spans[k], point); }, point,
        closest, distance);
    return true;
}

bool NearestOnPath::FindInPlan(const CPoint3d& point, CPoint3d& closest, double& distance) const {
    if (m_spans.empty()) return false;
    nearestFoot(
        m_spans.size(), [&](std::size_t k) { return clampedPlanFoot(m_spans[k], point); }, point,
        closest, distance, PlanDistance{});
    return true;
}

// The band of the cross product within which q counts as on the segment's line.
double crossBand(const CPoint2d& q, double e) {
    return std::max(e, 1e-11 * std::max(std::fabs(q.x), std::fabs(q.y)));
}

bool isPointOnSegment(const CPoint2d& a, const CPoint2d& b, const CPoint2d& q, double e,
                      double behind) {
    const double h = crossBand(q, e);
    const CVector2d ab = b - a;
    const CVector2d aq = q - a;
    if (!within(aq.y * ab.x - aq.x * ab.y, h)) return false;
    if (within(aq.x, e) && within(aq.y, e)) return true;
    if (aq.x * ab.x < -behind || aq.y * ab.y < -behind) return false;
    if (within(q.x - b.x, e) && within(q.y - b.y, e)) return true;
    return ab.length() > aq.length();
}

bool IsPointOnLine(const CPoint2d& a, const CPoint2d& b, const CPoint2d& q, double e) {
    return isPointOnSegment(a, b, q, e, 0.0);
}

double PointOnLineReach(const CPoint2d& p, double tolerance, double behind) {
    // Near an end: within the tolerance of it. Otherwise the offset from the segment's line is
    // below both band / length and length, so below the band's root, and the foot lies no
    // further behind the start than 2 behind / length and length.
    const double offset = std::max(
        {tolerance, std::sqrt(crossBand(p, tolerance)), std::sqrt(2.0 * std::fabs(behind))});
    return 2.0 * offset + 1e-9 * (1.0 + std::max(std::fabs(p.x), std::fabs(p.y)));
}

bool IsPointOnLine2d(const CPoint3d& p1, const CPoint3d& p2, const CPoint3d& p, double tolerance) {
    return IsPointOnLine(p1.convert2dXY(), p2.convert2dXY(), p.convert2dXY(), tolerance);
}

bool IsPointOnLine(const CPoint3d& a, const CPoint3d& b, const CPoint3d& x, double e) {
    for (int i = 0; i < 3; ++i) {
        if (!inSpan(x[i], a[i], b[i], e)) return false;
    }
    const double dAX = x.distanceTo(a);
    const double dXB = b.distanceTo(x);
    const double dAB = b.distanceTo(a);
    if (within(dAB * dAB - dAX * dAX - dXB * dXB - 2.0 * dAX * dXB, e)) return true;
    return within(dAB - dAX - dXB, e);
}

bool IntersectSegmentWithSegmentImpl(const CPoint2d& p1, const CPoint2d& p2, const CPoint2d& p3,
                                     const CPoint2d& p4, CPoint2d& point, const double& e) {
    const CVector2d u = p2 - p1;
    const CVector2d v = p4 - p3;
    const double d = v.y * u.x - u.y * v.x;
    if (within(d, e)) return false;
    const CVector2d w = p1 - p3;
    const double t = (w.y * v.x - v.y * w.x) / d;
    const double s = (w.y * u.x - u.y * w.x) / d;
    const auto inRange = [&](double value) { return -e / 2 < value && value <= 1.0 + e / 2; };
    if (!inRange(t) || !inRange(s)) return false;
    point = p1 + u * t;
    return true;
}

bool IntersectSegmentWithSegmentEndsFirst(const CPoint2d& p1, const CPoint2d& p2,
                                          const CPoint2d& p3, const CPoint2d& p4, CPoint2d& point,
                                          const double& tolerance) {
    CTol tol;
    tol.setEqualPoint(tolerance);
    for (const CPoint2d* end : {&p1, &p2}) {
        if (end->isEqualTo(p3, tol) || end->isEqualTo(p4, tol)) {
            point = *end;
            return true;
        }
    }
    return IntersectSegmentWithSegmentImpl(p1, p2, p3, p4, point, tolerance);
}

bool IntersectSegmentWithLine(const CPoint2d& start, const CPoint2d& end, const CPoint2d& linePoint,
                              const CVector2d& lineDirection, CPoint2d& point, const CTol& tol) {
    const double e = tol.equalPoint();
    const CVector2d u = (end - start).normal(CContext::gTol);
    const double r = cross(u, lineDirection);
    if (within(r, e)) return false;
    // Carrier of the segment: start + s*u; solved against the line through linePoint.
    const double s = cross(linePoint - start, lineDirection) / r;
    const CPoint2d meeting = start + u * s;
    if (!IsPointOnLine(start, end, meeting, e)) return false;
    point = meeting;
    return true;
}

}  // namespace kest::geometry
