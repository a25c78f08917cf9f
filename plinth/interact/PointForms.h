#pragma once
// Plan and space forms of points and point lists, and the length of an open polygon.

#include "platform/db/data/ResBuf.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace cmnAcadDB {

AcGePoint2d AdsTo2d(const ads_point& point);
AcGePoint2d As2d(const AcGePoint3d& point);
AcArray<AcGePoint2d> As2d(const AcArray<AcGePoint3d>& points);
// Each point at z = 0.
AcArray<AcGePoint3d> As3d(const AcArray<AcGePoint2d>& points);
// The sum of the distances from each point to the next; not closed.
double getLength(const AcArray<AcGePoint2d>& points);

}  // namespace cmnAcadDB
