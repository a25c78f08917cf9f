#pragma once
// The user coordinate system of the working database, as a UCS-to-world matrix.

#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"

// eNoDatabase without a working database.
Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& matrix);
// Takes the origin and the X and Y axes of the matrix (Z follows from them);
// eNoDatabase without a working database, eInvalidInput for axes that are zero or not at
// right angles.
Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& matrix);

namespace platform::ed {

// A point given in the current UCS, in the world; as given without a working database.
AcGePoint3d UcsToWorld(const double* point);

}  // namespace platform::ed
