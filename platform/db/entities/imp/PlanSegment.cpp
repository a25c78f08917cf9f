/*
 * Gives an outline's straight edges and arcs one interface, in which a fraction runs from 0 at the
 * start to 1 at the end. The curve's own parameter, an angle for an arc, is converted in pointAt
 * and fractionAt.
 */
#include "platform/db/entities/imp/PlanSegment.h"

#include <cmath>
#include <numbers>

namespace platform::db {

namespace {
constexpr double kStraight = 1.0e-12;
}  // namespace

// Coinciding ends make a line whatever the bulge, since no circle follows from them. m_line is set
// for an arc too, as its chord.
PlanSegment::PlanSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
    : m_line(start, end),
      m_isArc(std::fabs(bulge) >= kStraight && (end - start).length() != 0.0),
      m_bulge(bulge) {
    if (m_isArc) m_arc.set(start, end, bulge, false);
}

AcGeVector2d PlanSegment::derivativeAt(double fraction) const {
    if (!m_isArc) return m_line.endPoint() - m_line.startPoint();
    // The derivative is by fraction, so the turned radius is multiplied by the sweep: bulge 1
    // gives 4 * atan(1), half a turn.
    const AcGeVector2d radial = pointAt(fraction) - m_arc.center();
    // A counter-clockwise arc (positive bulge) turns its radius to the left.
    return AcGeVector2d(-radial.y, radial.x) * (4.0 * std::atan(m_bulge));
}

const AcGeCurve2d& PlanSegment::curve() const {
    if (m_isArc) return m_arc;
    return m_line;
}

double PlanSegment::length() const {
    return m_isArc ? m_arc.length(m_arc.startAng(), m_arc.endAng()) : m_line.length();
}

AcGePoint2d PlanSegment::pointAt(double fraction) const {
    if (!m_isArc) return m_line.evalPoint(fraction);
    return m_arc.evalPoint(m_arc.startAng() + fraction * (m_arc.endAng() - m_arc.startAng()));
}

double PlanSegment::fractionAt(double param) const {
    if (!m_isArc) return param;
    const double sweep = m_arc.endAng() - m_arc.startAng();
    return sweep == 0.0 ? 0.0 : (param - m_arc.startAng()) / sweep;
}

AcGePoint2d PlanSegment::closestPoint(const AcGePoint2d& point, double& fraction) const {
    const AcGePoint2d nearest = curve().closestPointTo(point);
    // The parameter is taken from the nearest point, which lies on the curve, not from the point
    // given.
    fraction = fractionAt(curve().paramOf(nearest));
    return nearest;
}

std::vector<AcGePoint2d> PlanSegment::boundingPoints() const {
    std::vector<AcGePoint2d> points{m_line.startPoint(), m_line.endPoint()};
    if (!m_isArc) return points;
    const AcGePoint2d center = m_arc.center();
    const double radius = m_arc.radius();
    // An axis extreme counts when the arc passes through it. The half circle from (1, 0) over (0,
    // 1) to (-1, 0) drops (0, -1); its ends appear twice.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const AcGePoint2d extreme(center.x + radius * std::cos(quadrant * std::numbers::pi / 2),
                                  center.y + radius * std::sin(quadrant * std::numbers::pi / 2));
        if (m_arc.closestPointTo(extreme).distanceTo(extreme) < 1.0e-9 * (1.0 + radius))
            points.push_back(extreme);
    }
    return points;
}

}  // namespace platform::db
