#pragma once
// A plan point carried through a 3D transformation at z = 0, and a rotation in degrees
// turned by it as a text at that point would be turned.

#include "platform/base/strings/CString.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point2d.h"

namespace dezudi {

AcGePoint2d TransformPoint(const AcGePoint2d& point, const AcGeMatrix3d& matrix);
// A transformation the text refuses (scaling unevenly) leaves the angle as it was.
double TransformAngle(const CString& text, const AcGePoint2d& position, double angle,
                      const AcGeMatrix3d& matrix);

}  // namespace dezudi
