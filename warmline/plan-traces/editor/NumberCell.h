#pragma once
// The list editors' number columns: a real with a fixed count of decimals and a point, as
// the coordinates and sizes of their rows are shown.

#include "platform/base/strings/CString.h"

namespace wl::plan {

CString FixedCell(double value, int decimals);

}  // namespace wl::plan
