#include "plinth/geometry2d/Triang2d.h"

namespace geometry {

namespace {

AcGePoint2d Plan(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

}  // namespace

triang2d::triang2d(const AcGePoint3d* points)
    : sides{AcGeLineSeg2d(Plan(points[0]), Plan(points[1])),
            AcGeLineSeg2d(Plan(points[1]), Plan(points[2])),
            AcGeLineSeg2d(Plan(points[2]), Plan(points[0]))} {}

bool triang2d::intersectWith(const polyline2d& polyline, AcGePoint2dArray& points,
                             const AcGeTol& tol) const {
    return polyline.intersectWithTriang(sides, points, tol);
}

}  // namespace geometry
