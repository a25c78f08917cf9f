#include "plinth/interact/PointForms.h"

#include "plinth/view/PolylineQueries.h"

namespace cmnAcadDB {

AcGePoint2d AdsTo2d(const ads_point& point) { return AcGePoint2d(point[0], point[1]); }

AcGePoint2d As2d(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

AcArray<AcGePoint2d> As2d(const AcArray<AcGePoint3d>& points) {
    AcArray<AcGePoint2d> plan;
    for (int i = 0; i < points.length(); ++i) plan.append(As2d(points[i]));
    return plan;
}

AcArray<AcGePoint3d> As3d(const AcArray<AcGePoint2d>& points) {
    AcArray<AcGePoint3d> space;
    for (int i = 0; i < points.length(); ++i) space.append(As3d(points[i]));
    return space;
}

double getLength(const AcArray<AcGePoint2d>& points) {
    double length = 0.0;
    for (int i = 1; i < points.length(); ++i) length += points[i - 1].distanceTo(points[i]);
    return length;
}

}  // namespace cmnAcadDB
