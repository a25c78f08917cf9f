/*
 * Builds arcs from angles, from a chord with a bulge or from three points, and answers point,
 * parameter and intersection queries on them. All of it rests on two inverse methods: evalPoint
 * turns an angle into a point, and angleOf turns a point into an angle at or after the start.
 * Because of that, a point lies on the span when its angle does not exceed the end. The
 * intersections first work on full circles and unbounded lines, then drop the candidates that
 * either curve does not cover.
 */
#include "platform/ge/CircArc2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The points of a circle at which a candidate that both curves accept is kept.
template <class Accepts>
int KeepPoints(const AcGePoint2d* candidates, int found, Accepts accepts, AcGePoint2d& first,
               AcGePoint2d& second) {
    // Room for two points only, so at most two candidates may be passed. The outputs keep their
    // old values where nothing is kept.
    int count = 0;
    for (int i = 0; i < found; ++i) {
        if (!accepts(candidates[i])) continue;
        (count == 0 ? first : second) = candidates[i];
        ++count;
    }
    return count;
}

}  // namespace

AcGeCircArc2d::AcGeCircArc2d() : m_endAngle(kTwoPi) {}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius)
    : m_center(center), m_radius(radius), m_endAngle(kTwoPi) {}

// The reference vector is made unit length because evalPoint scales it by the radius; a zero
// vector falls back to the x axis.
AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle,
                             double endAngle, const AcGeVector2d& refVec, bool isClockWise)
    : m_center(center),
      m_radius(radius),
      m_refVec(refVec.isZeroLength() ? AcGeVector2d::kXAxis : refVec.normal()),
      m_clockwise(isClockWise),
      m_startAngle(startAngle),
      m_endAngle(endAngle) {
    // Angles in reverse order are exchanged, not wrapped: 3 and 1 give the span from 1 to 3. A
    // span over a full turn is then cut to one, so 0 to 7 ends at 2 pi.
    if (m_endAngle < m_startAngle) std::swap(m_startAngle, m_endAngle);
    if (m_endAngle - m_startAngle > kTwoPi) m_endAngle = m_startAngle + kTwoPi;
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                             bool bulgeFlag) {
    set(start, end, bulge, bulgeFlag);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                                  bool bulgeFlag) {
    const AcGeVector2d chord = end - start;
    const double chordLength = chord.length();
    // The tangent of a quarter of the included angle is twice the height over the chord.
    double tangent = bulge;
    // A chord of 2 with height 1 gives a tangent of 1, a half circle: the centre falls on the
    // chord's middle, the radius is 2 * 2 / 4 = 1 and the span is 4 * atan(1) = pi. A chord of no
    // length gives 0 instead of a division by zero.
    if (bulgeFlag) tangent = chordLength == 0.0 ? 0.0 : 2.0 * bulge / chordLength;
    m_refVec = AcGeVector2d::kXAxis;
    m_clockwise = tangent < 0.0;
    const AcGePoint2d middle = start + chord * 0.5;
    // A zero tangent has no finite centre, so a straight chord becomes a point at its middle. The
    // sign of the tangent chooses the side of the chord.
    m_center = tangent == 0.0
                   ? middle
                   : middle + chord.perpVector() * ((1.0 - tangent * tangent) / (4.0 * tangent));
    // From the chord and the bulge, not from the centre: far from the origin the centre's
    // rounding would show in the length.
    m_radius =
        tangent == 0.0 ? 0.0 : chordLength * (1.0 + tangent * tangent) / (4.0 * std::fabs(tangent));
    // angleOf measures from m_startAngle, so the old value is cleared first to get an angle in [0,
    // 2 pi). Centre, reference vector and sense must already be set.
    m_startAngle = 0.0;
    m_startAngle = angleOf(start);
    m_endAngle = m_startAngle + 4.0 * std::atan(std::fabs(tangent));
    return *this;
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& point,
                             const AcGePoint2d& end) {
    set(start, point, end);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& start, const AcGePoint2d& point,
                                  const AcGePoint2d& end) {
    const AcGeVector2d a = point - start;
    const AcGeVector2d b = end - start;
    // The cross product is positive when the three points turn anticlockwise. For (1,0), (0,1),
    // (-1,0) it is 2; the offset below is then (-1,0), which puts the centre at the origin with
    // radius 1.
    const double twiceArea = a.x * b.y - a.y * b.x;
    m_refVec = AcGeVector2d::kXAxis;
    m_clockwise = twiceArea < 0.0;
    // Also true when two of the points coincide. Only an exact zero counts, and it would otherwise
    // be the divisor below.
    if (twiceArea == 0.0) {
        m_center = start;
        m_radius = 0.0;
        m_startAngle = m_endAngle = 0.0;
        return *this;
    }
    // The circumcentre, relative to the start.
    const double d = 2.0 * twiceArea;
    const AcGeVector2d offset((b.y * a.lengthSqrd() - a.y * b.lengthSqrd()) / d,
                              (a.x * b.lengthSqrd() - b.x * a.lengthSqrd()) / d);
    m_center = start + offset;
    m_radius = offset.length();
    m_startAngle = 0.0;
    m_startAngle = angleOf(start);
    // Measured after the start is set, so the end comes out at or after it and less than a full
    // turn away.
    m_endAngle = angleOf(end);
    return *this;
}

void AcGeCircArc2d::getInterval(double& start, double& end) const {
    start = m_startAngle;
    end = m_endAngle;
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
    // For a clockwise arc the side vector is flipped, so a growing parameter still runs from start
    // to end. angleOf uses the same vector, which keeps the two inverse.
    const AcGeVector2d side = m_clockwise ? -m_refVec.perpVector() : m_refVec.perpVector();
    return m_center + (m_refVec * std::cos(param) + side * std::sin(param)) * m_radius;
}

double AcGeCircArc2d::angleOf(const AcGePoint2d& point) const {
    const AcGeVector2d offset = point - m_center;
    const AcGeVector2d side = m_clockwise ? -m_refVec.perpVector() : m_refVec.perpVector();
    const double angle = std::atan2(offset.dotProduct(side), offset.dotProduct(m_refVec));
    // fmod keeps the sign of its first argument, hence the correction. With a start of 3 and an
    // angle of -3 the difference is -6, which becomes 0.283, and the result is 3.283.
    double turned = std::fmod(angle - m_startAngle, kTwoPi);
    if (turned < 0.0) turned += kTwoPi;
    return m_startAngle + turned;
}

double AcGeCircArc2d::paramOf(const AcGePoint2d& point, const AcGeTol&) const {
    const double angle = angleOf(point);
    // angleOf never returns less than the start, so only the end needs checking. On an arc from 0
    // to 1, angle 6 is 5 past the end but 0.283 short of the start, so the start is returned.
    if (angle <= m_endAngle) return angle;
    // Off the span: the nearer end, by angle.
    return angle - m_endAngle < m_startAngle + kTwoPi - angle ? m_endAngle : m_startAngle;
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& point, const AcGeTol&) const {
    if (m_radius == 0.0) return m_center;
    // From the centre every point of the arc is equally near and no direction is defined, so the
    // start is taken.
    if (point.isEqualTo(m_center, AcGeTol())) return startPoint();
    const double angle = angleOf(point);
    if (angle <= m_endAngle) return evalPoint(angle);
    const AcGePoint2d start = startPoint();
    const AcGePoint2d end = endPoint();
    return point.distanceTo(start) <= point.distanceTo(end) ? start : end;
}

double AcGeCircArc2d::length(double fromParam, double toParam) const {
    // The order of the parameters does not matter, and they are not clipped to the arc.
    return m_radius * std::fabs(toParam - fromParam);
}

bool AcGeCircArc2d::spans(const AcGePoint2d& point, const AcGeTol& tol) const {
    if (angleOf(point) <= m_endAngle) return true;
    // Rounding can place the start point a hair before the start angle, which angleOf reports as
    // almost a full turn later. The distance check lets such end points through.
    const double slack = pointTolerance(tol, point);
    return point.distanceTo(startPoint()) <= slack || point.distanceTo(endPoint()) <= slack;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& first,
                                  AcGePoint2d& second, const AcGeTol& tol) const {
    count = 0;
    const AcGeVector2d along = line.direction();
    if (along.isZeroLength() || m_radius == 0.0) {
        // A point meets the other curve or nothing.
        const AcGePoint2d point = m_radius == 0.0 ? m_center : line.pointOnLine();
        if (line.isOn(point, tol) && isOn(point, tol)) {
            first = point;
            count = 1;
        }
        return count > 0;
    }
    const AcGePoint2d base = line.pointOnLine();
    // The foot of the perpendicular from the centre; this holds only for a direction of unit
    // length.
    const AcGePoint2d foot = base + along * (m_center - base).dotProduct(along);
    const double offset = foot.distanceTo(m_center);
    const double slack = pointTolerance(tol, foot);
    AcGePoint2d candidates[2];
    int found = 0;
    // Tangency is tested first, so a line that just grazes the circle gives one point rather than
    // two almost equal ones. With radius 5 and offset 3, the other branch puts points 4 to each
    // side of the foot.
    if (std::fabs(offset - m_radius) <= slack) {
        candidates[found++] = foot;
    } else if (offset < m_radius) {
        const double half = std::sqrt(m_radius * m_radius - offset * offset);
        candidates[found++] = foot - along * half;
        candidates[found++] = foot + along * half;
    }
    count = KeepPoints(
        candidates, found,
        [&](const AcGePoint2d& point) { return spans(point, tol) && line.isOn(point, tol); }, first,
        second);
    return count > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& other, int& count, AcGePoint2d& first,
                                  AcGePoint2d& second, const AcGeTol& tol) const {
    count = 0;
    const AcGeVector2d between = other.m_center - m_center;
    const double distance = between.length();
    const double slack = pointTolerance(tol, m_center);
    const double r1 = m_radius;
    const double r2 = other.m_radius;
    // Circles with one centre, whatever their radii, leave here, before the division by the
    // distance.
    if (distance <= slack) return false;
    AcGePoint2d candidates[2];
    int found = 0;
    const AcGeVector2d unit = between / distance;
    if (std::fabs(distance - (r1 + r2)) <= slack) {
        candidates[found++] = m_center + unit * r1;
    } else if (std::fabs(distance - std::fabs(r1 - r2)) <= slack) {
        // Touching from inside: the point lies towards the other centre if this circle is the
        // larger, otherwise on the far side. Radii 1 and 3 at distance 2 touch at -1 along the
        // unit vector.
        candidates[found++] = m_center + unit * (r1 >= r2 ? r1 : -r1);
    } else if (distance < r1 + r2 && distance > std::fabs(r1 - r2)) {
        // Two radii of 5 at distance 8 give 4 along the line of centres and 3 to each side of it.
        const double along = (distance * distance + r1 * r1 - r2 * r2) / (2.0 * distance);
        // Near tangency rounding can make the difference slightly negative, and its square root
        // would be NaN.
        const double half = std::sqrt(std::max(r1 * r1 - along * along, 0.0));
        const AcGePoint2d foot = m_center + unit * along;
        candidates[found++] = foot - unit.perpVector() * half;
        candidates[found++] = foot + unit.perpVector() * half;
    }
    count = KeepPoints(
        candidates, found,
        [&](const AcGePoint2d& point) { return spans(point, tol) && other.spans(point, tol); },
        first, second);
    return count > 0;
}

bool AcGeCircArc2d::isInside(const AcGePoint2d& point, const AcGeTol& tol) const {
    return point.distanceTo(m_center) <= m_radius + tol.equalPoint();
}
