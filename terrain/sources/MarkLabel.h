#pragma once
// A label read as a mark: it qualifies when it starts with a sign or a digit and its number
// is finite, and its value is the number at its start once spaces are trimmed and commas
// made points ("12,5 м" is 12.5, a lone "-" is 0; "1e400" does not qualify).

#include "platform/base/strings/CString.h"

namespace dtm {

bool ReadMarkLabel(const CString& text, double& value);

}  // namespace dtm
