#pragma once
// Points and vectors between the world and the current user coordinate system of the
// working drawing; plan values are converted at z = 0 and keep x and y.

#include "geometry/core/Point2d.h"
#include "platform/db/data/ResBuf.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Vector3d.h"

namespace cmnTransformFuncs {

AcGePoint3d wcsToUcs(const AcGePoint3d& point);
AcGePoint3d ucsToWcs(const AcGePoint3d& point);
AcGePoint2d wcsToUcs(const AcGePoint2d& point);
AcGePoint2d ucsToWcs(const AcGePoint2d& point);
AcGeVector3d wcsToUcs(const AcGeVector3d& vector);
AcGeVector3d ucsToWcs(const AcGeVector3d& vector);
void wcsToUcs(AcArray<AcGePoint3d>& points);
void ucsToWcs(AcArray<AcGePoint3d>& points);
void wcsToUcs(AcArray<AcGePoint2d>& points);
void ucsToWcs(AcArray<AcGePoint2d>& points);
void wcsToUcs(ads_real* point);
void ucsToWcs(ads_real* point);
void wcsToUcs(kest::geometry::CPoint2d& point);
void ucsToWcs(kest::geometry::CPoint2d& point);

}  // namespace cmnTransformFuncs

namespace cmnCommonFuncs {

// The older names of the same conversions.
using cmnTransformFuncs::ucsToWcs;
using cmnTransformFuncs::wcsToUcs;

}  // namespace cmnCommonFuncs
