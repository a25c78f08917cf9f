#pragma once
// Slopes shown in the unit the caller's display mode names: 0 the tangent itself, 1 radians,
// 2 degrees, 3 per mille, 4 per cent. Any other mode has no unit and converts to 0.

#include "platform/base/strings/CString.h"

namespace wl::profile {

CString GetInclineUnitText(int mode);
double InclineFromTangent(int mode, double tangent);
double InclineToTangent(int mode, double value);

}  // namespace wl::profile
