#pragma once
// Integer texts as the C run-time's _wtoi reads them: leading blanks, a sign, the leading
// digits; no digits give 0 and values past the int range are clamped.

#include "platform/base/strings/CString.h"

namespace kest::project {

int ReadLeadingInt(const CString& text);

}  // namespace kest::project
