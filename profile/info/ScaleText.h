#pragma once
// A scale as the ratio text shown to users.

#include "platform/base/strings/CString.h"

namespace profile_texts {

// "1:500" for 0.002; empty for a scale that is not positive.
CString ScaleRatioText(double scale);

}  // namespace profile_texts
