#pragma once
// A point on a profile, picked or typed as its ordinate and mark.

#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"

class CProfInfo;

namespace wl::profile {

// The world point picked, or the profile's point of the ordinate and mark typed after the
// keyword "Ордината|Отметка" (each 0.00 on Enter). False, the user-abort message printed,
// on a cancel or Enter at the point; false on any other keyword or a cancelled number.
bool InputProfilePoint(const CProfInfo& info, AcGePoint2d& point, const CString& prompt);

}  // namespace wl::profile
