#pragma once
// The user coordinate system of a drawing, read afresh at every call; the WCS when the
// drawing reports none.

#include "platform/db/database/Database.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Plane.h"

namespace cmnTransformFuncs {

void getUcsToWcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* database);
void getWcsToUcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* database);
AcGeVector3d getUcsXAxis(AcDbDatabase* database);
AcGeVector3d getUcsYAxis(AcDbDatabase* database);
AcGeVector3d getUcsZAxis(AcDbDatabase* database);
AcGePlane getUcsPlane(AcDbDatabase* database);
// Carries the UCS frame moved by the WCS offset onto the WCS frame.
void getUcsToWcsOriginMatrix(AcGeMatrix3d& matrix, const AcGePoint3d& offset,
                             AcDbDatabase* database);

}  // namespace cmnTransformFuncs

namespace cmnCommonFuncs {

using cmnTransformFuncs::getUcsToWcsMatrix;
using cmnTransformFuncs::getWcsToUcsMatrix;

}  // namespace cmnCommonFuncs
