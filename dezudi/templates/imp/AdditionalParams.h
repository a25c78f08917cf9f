#pragma once
// A section's additional data in the template file: "[key][value]" for every entry in key
// order, an empty text written as one blank.

#include <map>

#include "platform/base/strings/CString.h"

namespace dezudi::tmplfile {

CString AdditionalParamsToString(const std::map<CString, CString>& params);
// Clears the map first; a later pair of a key wins, a last key alone gets the empty value.
void AdditionalParamsFromString(const CString& text, std::map<CString, CString>& params);

}  // namespace dezudi::tmplfile
