#pragma once
// The entity coordinate system that an extrusion direction gives (the arbitrary-axis
// algorithm), and the turn of the UCS against it.

#include "platform/ge/Matrix3d.h"
#include "platform/ge/Plane.h"

namespace cmnTransformFuncs {

// The point does not enter: the ECS origin is always the WCS origin.
void getEcsToWcsMatrix(const AcGePoint3d& point, const AcGeVector3d& normal, AcGeMatrix3d& matrix);
void getEcsXAxis(const AcGeVector3d& normal, AcGeVector3d& xAxis);
void getEcsPlane(const AcGeVector3d& normal, AcGePlane& plane);
void getEcsPlane(const AcGePoint3d& point, const AcGeVector3d& normal, AcGePlane& plane,
                 AcGeVector3d& xAxis);
// The angle about the UCS Z axis from the UCS X axis to the ECS X axis of the UCS plane.
double getHorizRotation();

}  // namespace cmnTransformFuncs

namespace cmnCommonFuncs {

using cmnTransformFuncs::getHorizRotation;

}  // namespace cmnCommonFuncs
