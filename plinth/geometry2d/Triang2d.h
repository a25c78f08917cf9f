#pragma once
// A triangle in plan, made of three consecutive sides (0 from point 0 to 1, 1 from 1 to 2,
// 2 from 2 back to 0), that finds where a plan polyline crosses them.

#include "platform/ge/LinearEnt2d.h"
#include "plinth/geometry2d/Polyline2d.h"

namespace geometry {

struct triang2d {
    // The X and Y of three consecutive points.
    explicit triang2d(const AcGePoint3d* points);

    // Adds the crossings of every segment of the polyline with the sides, each once; true
    // when `points` holds any point afterwards. Only reads the triangle and the polyline.
    bool intersectWith(const polyline2d& polyline, AcGePoint2dArray& points,
                       const AcGeTol& tol) const;

    AcGeLineSeg2d sides[3];
};

}  // namespace geometry
