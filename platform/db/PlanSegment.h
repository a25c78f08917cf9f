#pragma once
// A segment of a polyline in its own plane: straight, or an arc given by its bulge (the
// tangent of a quarter of the included angle, positive counter-clockwise).

#include <vector>

#include "platform/ge/Point2d.h"

namespace platform::db {

class PlanSegment {
public:
    PlanSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

    bool isArc() const { return m_arc; }
    double length() const;
    // The point at a fraction of the segment's length, 0 at the start, 1 at the end.
    AcGePoint2d pointAt(double fraction) const;
    // The nearest point of the segment and its fraction.
    AcGePoint2d closestPoint(const AcGePoint2d& point, double& fraction) const;
    // The points that bound the segment's extents: its ends and the arc's quadrant points.
    std::vector<AcGePoint2d> boundingPoints() const;

private:
    AcGePoint2d m_start;
    AcGePoint2d m_end;
    bool m_arc = false;
    AcGePoint2d m_center;
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_sweep = 0.0;
};

}  // namespace platform::db
