#pragma once
// The list editors' laying column: the laying of the trace segment through a point.

#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

// "Не опредеденно" when no segment of the current drawing passes through the point.
CString LayingAt(const AcGePoint2d& point);

}  // namespace wl::plan
