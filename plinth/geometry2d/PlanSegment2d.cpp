/*
 * Measures one polyline segment, straight or arc, in both directions: from a fraction to a point,
 * and from a point back to a length or fraction. The bulge given at construction settles which of
 * the two shapes the methods use. For straight segments a point counts as on the segment when its
 * distances to both ends add up to nearly the chord; arcs leave that test to the kernel.
 */
#include "plinth/geometry2d/PlanSegment2d.h"

#include <cmath>

#include "platform/ge/Tol.h"

namespace geometry::detail {

PlanSegment2d::PlanSegment2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
    : m_start(start), m_end(end), m_bulged(bulge != 0.0), m_line(start, end) {
    // The final false has the bulge read as the tangent of a quarter of the included angle, not as
    // a height over the chord. A straight segment never sets m_arc, so check isBulged before using
    // arc() or arcLengthTo().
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
    // The fraction is not clamped: on a segment from (0,0) to (10,0), 0.25 gives (2.5,0) and 1.5
    // gives (15,0), past the end.
    if (!m_bulged) return m_start + (m_end - m_start) * fraction;
    return m_arc.evalPoint(m_arc.startAng() + fraction * (m_arc.endAng() - m_arc.startAng()));
}

namespace {

// |chord - (to start + to end)| of the distances already taken.
double Defect(double chord, double toStart, double toEnd) {
    // Sideways offsets count by their square, about 2h²/chord at the middle: 0.0001 off a chord of
    // 10 gives only 2e-9. That is too much for lengthTo but accepted by fractionTo.
    return std::fabs(chord - (toStart + toEnd));
}

}  // namespace

double PlanSegment2d::chordDefect(const AcGePoint2d& point) const {
    return Defect(m_start.distanceTo(m_end), point.distanceTo(m_start), point.distanceTo(m_end));
}

std::optional<double> PlanSegment2d::lengthTo(const AcGePoint2d& point) const {
    if (!m_bulged) {
        const double toStart = point.distanceTo(m_start);
        if (Defect(m_start.distanceTo(m_end), toStart, point.distanceTo(m_end)) < 1e-9)
            return toStart;
        return std::nullopt;
    }
    double arcParam = 0.0;
    if (m_arc.isOn(point, arcParam, AcGeContext::gTol)) return arcLengthTo(arcParam);
    return std::nullopt;
}

std::optional<double> PlanSegment2d::straightFractionTo(const AcGePoint2d& start,
                                                        const AcGePoint2d& end,
                                                        const AcGePoint2d& point) {
    return straightFractionTo(start, end, start.distanceTo(end), point);
}

std::optional<double> PlanSegment2d::straightFractionTo(const AcGePoint2d& start,
                                                        const AcGePoint2d& end, double chord,
                                                        const AcGePoint2d& point) {
    // Keeps the division below away from a chord of zero.
    if (chord < kDegenerate) return std::nullopt;
    const double toStart = point.distanceTo(start);
    if (Defect(chord, toStart, point.distanceTo(end)) >= 1e-8) return std::nullopt;
    return toStart / chord;
}

std::optional<double> PlanSegment2d::fractionTo(const AcGePoint2d& point) const {
    if (!m_bulged) return straightFractionTo(m_start, m_end, point);
    const double whole = length();
    double arcParam = 0.0;
    if (whole < kDegenerate || !m_arc.isOn(point, arcParam, AcGeContext::gTol)) return std::nullopt;
    return arcLengthTo(arcParam) / whole;
}

AcGePoint2d PlanSegment2d::closestPointTo(const AcGePoint2d& point) const {
    return curve().closestPointTo(point, AcGeContext::gTol);
}

}  // namespace geometry::detail
