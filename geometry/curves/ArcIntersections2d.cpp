// Meeting points of a 2D arc with another arc and with lines, rays and segments.
#include <array>
#include <cmath>

#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LinearEntity2d.h"

namespace kest::geometry {

namespace {

// At most two points, in the order they were found.
class Candidates {
public:
    // There is no bounds check: a search may add two points at most.
    void add(const CPoint2d& point) { m_points[m_count++] = point; }
    int count() const { return m_count; }
    const CPoint2d& operator[](int i) const { return m_points[i]; }

private:
    std::array<CPoint2d, 2> m_points;
    int m_count = 0;
};

// Hands the points over to the caller's outputs: the first to `first`, the second to `second`.
class Report {
public:
    Report(int& count, CPoint2d& first, CPoint2d& second)
        : m_count(count), m_first(first), m_second(second) {
        // Cleared at once, so each early return reports no points; the two output points keep
        // their old values until something is added.
        m_count = 0;
    }
    // Outputs fill in order of acceptance, so if the first candidate is rejected the second one
    // lands in `first`.
    void add(const CPoint2d& point) {
        (m_count == 0 ? m_first : m_second) = point;
        ++m_count;
    }
    int count() const { return m_count; }

private:
    int& m_count;
    CPoint2d& m_first;
    CPoint2d& m_second;
};

// The crossings of the whole circle with the line through `base` along the unit `along`.
Candidates circleWithLine(const CPoint2d& centre, double r, const CPoint2d& base,
                          const CVector2d& along, double t) {
    Candidates found;
    const CVector2d fromCentre = base - centre;
    // Drops a perpendicular from the centre. With centre (0, 0), r = 5 and the line x = 3, the
    // foot is (3, 0), m is 3 and s is 4, giving (3, 4) and (3, -4).
    const double lambda = -fromCentre.dotProduct(along) / along.dotProduct(along);
    const CVector2d foot = fromCentre + along * lambda;
    const double m = foot.length();
    // Checked before the crossing case, so a line within the tolerance of touching gives one
    // point, the foot, and not two nearly equal ones.
    if (std::fabs(m - r) < t) {
        found.add(centre + foot);
    } else if (m < r) {
        const double s = std::sqrt(r * r - m * m);
        found.add(centre + foot + along * s);
        found.add(centre + foot - along * s);
    }
    return found;
}

Candidates circleWithRay(const CPoint2d& centre, double r, const CLinearEntity2d& ray, double t) {
    // Solves for the carrier line, then drops the points that are not on the ray. `t` decides
    // tangency; membership uses the global tolerance.
    const Candidates onLine = circleWithLine(centre, r, ray.pointOnLine(), ray.direction(), t);
    Candidates found;
    for (int i = 0; i < onLine.count(); ++i) {
        if (ray.isOn(onLine[i], CContext::gTol)) found.add(onLine[i]);
    }
    return found;
}

Candidates circleWithSegment(const CPoint2d& c, double r, const CLinearEntity2d& segment,
                             double t) {
    Candidates found;
    CPoint2d s;
    CPoint2d e;
    segment.hasStartPoint(s);
    segment.hasEndPoint(e);
    const auto inside = [&](const CPoint2d& p) {
        // The factor shrinks the bound a little, so an end just within the circle already counts
        // as outside.
        return (1.0 - std::fabs(t)) * r * r > c.distanceTo0(p);
    };
    const bool startInside = inside(s);
    const bool endInside = inside(e);
    // A disc is convex, so a segment with both ends inside cannot reach the circle.
    if (startInside && endInside) return found;
    const CVector2d chord = e - s;
    const CPoint2d foot = s + chord * ((c - s).dotProduct(chord) / chord.dotProduct(chord));
    const double delta = c.distanceTo(foot);
    // With one end on each side there is exactly one crossing, between the foot and the outer end.
    // For r = 5 about (0, 0) and the segment (3, 0) to (3, 10), the vector (0, 10) is scaled by 4
    // / 10 and gives (3, 4).
    if (startInside != endInside) {
        const CPoint2d& outside = startInside ? e : s;
        const CVector2d towards = outside - foot;
        found.add(foot + towards * (std::sqrt(r * r - delta * delta) / towards.length()));
        return found;
    }
    const auto nearPoint = [&](const CPoint2d& p) {
        return std::fabs(foot.x - p.x) < t && std::fabs(foot.y - p.y) < t;
    };
    // If the foot is at an end, the segment comes no nearer to the centre than that end, which is
    // outside. Leaving when delta exceeds r also keeps the square root below from going negative.
    if (nearPoint(s) || nearPoint(e) || delta > r) return found;
    // Every candidate of a segment whose ends both lie outside must lie on the segment: the
    // carrier line may meet the circle beyond the segment's ends.
    const auto keepOnSegment = [&](const CPoint2d& p) {
        if (IsPointOnLine(s, e, p, t)) found.add(p);
    };
    if (std::fabs(delta - r) < t) {
        keepOnSegment(foot);
    } else if (delta < t) {
        // The line runs through the centre, so the points lie at distance r towards each end:
        // (-10, 0) and (10, 0) with r = 5 give (-5, 0) and (5, 0).
        keepOnSegment(c + (s - c) * (r / s.distanceTo(c)));
        keepOnSegment(c + (e - c) * (r / e.distanceTo(c)));
    } else {
        const double half = std::sqrt(r * r - delta * delta);
        const CVector2d unit = chord.normal(CContext::gTol);
        keepOnSegment(foot + unit * half);
        keepOnSegment(foot - unit * half);
    }
    return found;
}

}  // namespace

// Finds the candidates on the full circle by the kind of line, then keeps those on the arc. An
// unsupported kind returns false with a count of 0. `tol` steers the search, while the test
// against the arc uses the global tolerance.
bool CCircArc2d::intersectWith(const CLinearEntity2d& line, int& count, CPoint2d& first,
                               CPoint2d& second, const CTol& tol) const {
    Report report(count, first, second);
    const double t = tol.equalPoint();
    const CPoint2d c = center();
    const double r = radius();
    Candidates found;
    switch (line.type()) {
        case KeGe::kLine2d:
            found = circleWithLine(c, r, line.pointOnLine(), line.direction(), t);
            break;
        case KeGe::kRay2d:
            found = circleWithRay(c, r, line, t);
            break;
        case KeGe::kLineSeg2d:
            found = circleWithSegment(c, r, line, t);
            break;
        default:
            return false;
    }
    const bool whole = isCircle();
    for (int i = 0; i < found.count(); ++i) {
        if (whole || isOn(found[i], CContext::gTol)) report.add(found[i]);
    }
    // A whole circle and an infinite line have an answer even when they do not meet.
    if (whole && line.type() == KeGe::kLine2d) return true;
    return report.count() > 0;
}

bool CCircArc2d::intersectWith(const CCircArc2d& other, int& count, CPoint2d& first,
                               CPoint2d& second, const CTol&) const {
    Report report(count, first, second);
    const CPoint2d c1 = center();
    const CPoint2d c2 = other.center();
    const double r1 = radius();
    const double r2 = other.radius();
    const double d = c2.distanceTo(c1);
    // Concentric circles are refused, equal ones included; the divisions by d below depend on
    // this.
    if (d == 0.0) return false;
    const auto onBoth = [&](const CPoint2d& p) {
        return isOn(p, CContext::gTol) && other.isOn(p, CContext::gTol);
    };
    // Circles touching from outside meet at r1 along the line of centres: radii 2 and 3 at
    // distance 5 give a point 2 from c1. The result is true even if the arcs do not contain it, so
    // callers must read the count.
    if (d == r1 + r2) {
        const CPoint2d touching = c1 + (c2 - c1) * (r1 / d);
        if (onBoth(touching)) report.add(touching);
        return true;
    }
    // Too far apart, or one circle within the other. Past this line no factor under the root is
    // negative, apart from rounding.
    if (d > r1 + r2 || d < std::fabs(r1 - r2)) return false;
    // By Heron's formula k / 4 is the area of the triangle with sides r1, r2 and d. (ex, ey) is
    // the foot of its height on the line of centres, and (hx, hy) holds the offsets to either
    // side. Centres (0, 0) and (6, 0) with radii 5 give k = 48, foot (3, 0) and the points (3, 4)
    // and (3, -4).
    const double k = std::sqrt((r1 + d - r2) * (r1 + d + r2) * (d - r1 + r2) * (r1 - d + r2));
    const double q = r1 * r1 - r2 * r2;
    const double dd = d * d;
    const double ex = (c1.x + c2.x) / 2.0 - q * (c1.x - c2.x) / (2.0 * dd);
    const double ey = (c1.y + c2.y) / 2.0 - q * (c1.y - c2.y) / (2.0 * dd);
    const double hx = 2.0 * (c1.y - c2.y) * (k / 4.0) / dd;
    const double hy = 2.0 * (c1.x - c2.x) * (k / 4.0) / dd;
    const CPoint2d a(ex + hx, ey - hy);
    const CPoint2d b(ex - hx, ey + hy);
    if (onBoth(a)) report.add(a);
    // Circles that touch from inside give the same point twice.
    if (!b.isEqualTo(a) && onBoth(b)) report.add(b);
    // True says that the circles meet; the count may still be 0 when neither point lies on both
    // arcs.
    return true;
}

}  // namespace kest::geometry
