#pragma once
// Where a plan point lies against a four-cornered figure.

#include "geometry/core/Point2d.h"

namespace kest::geometry {

struct PointAndRect {
    enum Location {
        kInside = 1,
        kAtCorner1 = 2,
        kAtCorner2 = 3,
        kAtCorner3 = 4,
        kAtCorner4 = 5,
        kOnEdge1 = 6,  // from the first corner to the second
        kOnEdge2 = 7,
        kOnEdge3 = 8,
        kOnEdge4 = 9,  // from the fourth corner back to the first
        kOutside = 10,
    };
};

// Corners win over edges, and edges are tested in order from the first; the inside test
// accepts a convex figure in either winding. Tested with the global equal-point value.
PointAndRect::Location IsPointInRectangle(const CPoint2d& c1, const CPoint2d& c2,
                                          const CPoint2d& c3, const CPoint2d& c4,
                                          const CPoint2d& p);

}  // namespace kest::geometry
