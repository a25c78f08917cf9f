#pragma once
// The plane geometry of the arc and circle creators: an arc's centre, radius and angles from
// the points and values an instruction gives. Degenerate input yields values that are not
// finite, which the arc's last step refuses.

#include <optional>

#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Vector3d.h"

namespace construct_geometry {

// Counter-clockwise from the start angle to the end angle, radians.
struct ArcShape {
    AcGePoint2d center;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};

// Half a degree, the tolerance of the angle tests.
constexpr double kHalfDegree = 0.008726646259971648;

// Centred at `center` from the start point to the direction of the end point.
ArcShape ByStartCenterEnd(const AcGePoint2d& start, const AcGePoint2d& center,
                          const AcGePoint2d& end);
ArcShape ByStartCenterAngle(const AcGePoint2d& start, const AcGePoint2d& center, double angle);
ArcShape ByStartCenterChord(const AcGePoint2d& start, const AcGePoint2d& center, double chord);
ArcShape ByStartEndAngle(const AcGePoint2d& start, const AcGePoint2d& end, double angle);
ArcShape ByStartEndTangent(const AcGePoint2d& start, const AcGePoint2d& end,
                           const AcGeVector2d& tangent);
ArcShape ByStartEndRadius(const AcGePoint2d& start, const AcGePoint2d& end, double radius);
// From the first point through the second to the third; nothing for points on one line.
std::optional<ArcShape> ByThreePoints(const AcGePoint2d& first, const AcGePoint2d& second,
                                      const AcGePoint2d& third);

struct CircleShape {
    AcGePoint3d center;
    double radius = 0.0;
    AcGeVector3d normal;
};

// The circle through three points in space; nothing for points on one line.
std::optional<CircleShape> CircleThrough(const AcGePoint3d& first, const AcGePoint3d& second,
                                         const AcGePoint3d& third);

}  // namespace construct_geometry
