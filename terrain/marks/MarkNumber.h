#pragma once
// The number a mark's text starts with, trimmed and with commas made points: a number beyond
// the range of reals ("1e400") is no mark, as it would give a drawing that cannot be saved.

#include "platform/base/strings/CString.h"

namespace dtm {

// False, and a line on the command line naming the text, when its number is not finite.
bool ReadMarkNumber(const CString& text, double& value);

}  // namespace dtm
