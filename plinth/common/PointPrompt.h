#pragma once
// Asks the user for a point; an empty answer is refused.

#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace cmnCommonFuncs {

// The prompt's result code; the point, in the current UCS, is meaningful with RTNORM.
int GetPoint(const wchar_t* prompt, AcGePoint3d& point);
int GetPoint(const wchar_t* prompt, AcGePoint2d& point);

}  // namespace cmnCommonFuncs
