/*
 * Computes with one plan segment that is either a straight chord or a circular arc. The
 * constructor turns the bulge into centre, radius, start angle and signed sweep once, and the
 * other methods branch on m_arc and read those values. Position is passed between them as a
 * fraction from 0 to 1, which is proportional to length in both cases. closestPoint finishes
 * through pointAt, and boundingPoints uses closestPoint to test whether a point lies on the arc.
 */
#include "platform/db/PlanSegment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::db {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kStraight = 1.0e-12;
}  // namespace

PlanSegment::PlanSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
    : m_start(start), m_end(end) {
    const AcGeVector2d chord = end - start;
    // A near-zero bulge would divide by almost nothing below, and coincident ends define no
    // circle. Both stay straight, with the arc fields at their defaults.
    if (std::fabs(bulge) < kStraight || chord.length() == 0.0) return;
    m_arc = true;
    const AcGePoint2d middle = start + chord * 0.5;
    // The centre lies on the chord's perpendicular bisector, with the sign of the bulge choosing
    // the side. From (0,0) to (2,0) with bulge 0.4142 the factor is 0.5 and the centre (1,1), for
    // a quarter circle.
    m_center = middle + chord.perpVector() * ((1.0 - bulge * bulge) / (4.0 * bulge));
    m_radius = m_center.distanceTo(start);
    m_startAngle = (start - m_center).angle();
    // The sweep keeps the bulge's sign, so pointAt runs clockwise for a negative one; a bulge of 1
    // gives pi, a half circle.
    m_sweep = 4.0 * std::atan(bulge);
}

double PlanSegment::length() const {
    return m_arc ? m_radius * std::fabs(m_sweep) : m_start.distanceTo(m_end);
}

AcGePoint2d PlanSegment::pointAt(double fraction) const {
    if (!m_arc) return m_start + (m_end - m_start) * fraction;
    const double angle = m_startAngle + m_sweep * fraction;
    return {m_center.x + m_radius * std::cos(angle), m_center.y + m_radius * std::sin(angle)};
}

AcGePoint2d PlanSegment::closestPoint(const AcGePoint2d& point, double& fraction) const {
    if (!m_arc) {
        const AcGeVector2d chord = m_end - m_start;
        const double squared = chord.lengthSqrd();
        // A zero-length segment has no direction to project on, so it answers with its start.
        fraction = squared == 0.0 ? 0.0 : (point - m_start).dotProduct(chord) / squared;
        fraction = std::clamp(fraction, 0.0, 1.0);
        return pointAt(fraction);
    }
    double delta = (point - m_center).angle() - m_startAngle;
    // Measure the angle in the direction of travel, then wrap it into one turn. With start angle
    // 0, sweep -pi/2 and a point at 3pi/2, delta becomes -3pi/2, then pi/2, which is fraction 1.
    if (m_sweep < 0.0) delta = -delta;
    delta = std::fmod(delta, kTwoPi);
    if (delta < 0.0) delta += kTwoPi;
    if (delta <= std::fabs(m_sweep)) {
        fraction = delta / std::fabs(m_sweep);
        return pointAt(fraction);
    }
    // Beyond the sweep the nearest point is one of the ends, and a tie goes to the start. Rounding
    // just before the start angle wraps to nearly a full turn and also lands here.
    fraction = point.distanceTo(m_start) <= point.distanceTo(m_end) ? 0.0 : 1.0;
    return fraction == 0.0 ? m_start : m_end;
}

std::vector<AcGePoint2d> PlanSegment::boundingPoints() const {
    std::vector<AcGePoint2d> points{m_start, m_end};
    if (!m_arc) return points;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const AcGePoint2d extreme(
            m_center.x + m_radius * std::cos(quadrant * std::numbers::pi / 2),
            m_center.y + m_radius * std::sin(quadrant * std::numbers::pi / 2));
        double fraction = 0.0;
        // A quadrant point lies on the arc when its closest point is itself. The tolerance grows
        // with the radius, as rounding does; a quadrant point at an end is listed twice.
        if (closestPoint(extreme, fraction).distanceTo(extreme) < 1.0e-9 * (1.0 + m_radius))
            points.push_back(extreme);
    }
    return points;
}

}  // namespace platform::db
