#pragma once
// The list editors' cell of the trace segment's laying under an object.

#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

// The laying text of the current drawing's first segment holding the point; "Не опредеденно"
// where none does.
CString LayingCellAt(const AcGePoint2d& point);

}  // namespace wl::plan
