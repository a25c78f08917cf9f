#include "plinth/geometry2d/PlanSegment2d.h"

namespace geometry::detail {

PlanSegment2d::PlanSegment2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
    : m_start(start), m_end(end), m_bulged(bulge != 0.0), m_line(start, end) {
    if (m_bulged) m_arc.set(start, end, bulge, false);
}

const AcGeCurve2d& PlanSegment2d::curve() const {
    if (m_bulged) return m_arc;
    return m_line;
}

double PlanSegment2d::length() const {
    return m_bulged ? m_arc.length(m_arc.startAng(), m_arc.endAng()) : m_start.distanceTo(m_end);
}

AcGePoint2d PlanSegment2d::pointAt(double fraction) const {
    if (!m_bulged) return m_start + (m_end - m_start) * fraction;
    return m_arc.evalPoint(m_arc.startAng() + fraction * (m_arc.endAng() - m_arc.startAng()));
}

}  // namespace geometry::detail
