#pragma once
// A segment of a polyline in its own plane: straight, or an arc given by its bulge (the
// tangent of a quarter of the included angle, positive counter-clockwise).

#include <vector>

#include "platform/ge/CircArc2d.h"
#include "platform/ge/LinearEnt2d.h"

namespace platform::db {

class PlanSegment {
public:
    PlanSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

    bool isArc() const { return m_isArc; }
    double bulge() const { return m_bulge; }
    const AcGeLineSeg2d& line() const { return m_line; }
    const AcGeCircArc2d& arc() const { return m_arc; }
    const AcGeCurve2d& curve() const;
    double length() const;
    // The point at a fraction of the segment's length, 0 at the start, 1 at the end.
    AcGePoint2d pointAt(double fraction) const;
    // The fraction of the segment's length at which the curve's parameter lies.
    double fractionAt(double param) const;
    // The derivative by the fraction: the segment's direction times its length in the
    // direction of travel (for an arc, its radius times its signed included angle).
    AcGeVector2d derivativeAt(double fraction) const;
    // The nearest point of the segment and its fraction.
    AcGePoint2d closestPoint(const AcGePoint2d& point, double& fraction) const;
    // The points that bound the segment's extents: its ends and the arc's quadrant points.
    std::vector<AcGePoint2d> boundingPoints() const;

private:
    AcGeLineSeg2d m_line;
    AcGeCircArc2d m_arc;
    bool m_isArc = false;
    double m_bulge = 0.0;
};

}  // namespace platform::db
