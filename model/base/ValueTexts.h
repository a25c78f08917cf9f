#pragma once
// The text forms of reals and of id lists in the base-model files.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"
#include "platform/xml/CMarkup.h"

namespace wl::BaseModel {

// Fixed notation with six decimals, without trailing zeros and without a bare
// point: 12.5 gives "12.5", 3 gives "3", 1e-7 gives "0".
void RealToText(double value, CString& text);

// "|3|7|12|" for the ids 3, 7 and 12; an empty list leaves the text as it was.
void IdListToText(const std::vector<LONG>& ids, CString& text);

// The ids in the text of the current element: every run of digits, with a
// minus sign right before it, is one id, also at the very end of the text.
// Runs that do not fit an id are dropped. Always true.
bool ReadIdList(const CMarkup& xml, std::vector<LONG>& ids);

}  // namespace wl::BaseModel
