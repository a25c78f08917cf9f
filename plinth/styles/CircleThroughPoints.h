#pragma once
// The circle through three plan points, from the determinant form of the circumcentre.

#include "platform/ge/Point2d.h"

namespace cmnAcadDraw {

// False, outputs untouched, for collinear or coincident points: they span no circle.
bool CircleThroughPoints(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                         AcGePoint2d& centre, double& radius);

}  // namespace cmnAcadDraw
