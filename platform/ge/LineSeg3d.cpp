/*
 * Works on a fraction t of the way from start to end: a point's projection or a plane's signed
 * distances give t, which is then turned back into a point.
 */
#include "platform/ge/LineSeg3d.h"

#include <algorithm>
#include <cmath>

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
    m_start = start;
    m_end = end;
    return *this;
}

AcGePoint3d AcGeLineSeg3d::midPoint() const { return m_start + (m_end - m_start) * 0.5; }

AcGeVector3d AcGeLineSeg3d::direction() const {
    const AcGeVector3d along = m_end - m_start;
    const double length = along.length();
    return length == 0.0 ? AcGeVector3d() : along / length;
}

AcGePoint3d AcGeLineSeg3d::closestPointTo(const AcGePoint3d& point, bool extend) const {
    const AcGeVector3d along = m_end - m_start;
    const double squared = along.lengthSqrd();
    // With coincident ends there is no direction to project on, and the division below would be by
    // zero.
    if (squared == 0.0) return m_start;
    double t = (point - m_start).dotProduct(along) / squared;
    if (!extend) t = std::clamp(t, 0.0, 1.0);
    return m_start + along * t;
}

bool AcGeLineSeg3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
    return closestPointTo(point).distanceTo(point) <= tol.equalPoint();
}

bool AcGeLineSeg3d::intersectWith(const AcGePlane& plane, AcGePoint3d& point,
                                  const AcGeTol& tol) const {
    const double from = plane.signedDistanceTo(m_start);
    const double to = plane.signedDistanceTo(m_end);
    const double length = this->length();
    // The change in signed distance divided by the length is the sine of the angle to the plane,
    // so long and short segments are judged alike.
    if (length == 0.0 || std::fabs(to - from) <= tol.equalVector() * length) return false;
    const double t = from / (from - to);
    // Converts a distance into t: from = 2 and to = -6 give t = 0.25, and a slight overshoot is
    // clamped to the nearer end.
    const double slack = tol.equalPoint() / length;
    if (t < -slack || t > 1.0 + slack) return false;
    point = m_start + (m_end - m_start) * std::clamp(t, 0.0, 1.0);
    return true;
}
