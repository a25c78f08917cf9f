#pragma once
// Long texts cut into pieces short enough for one extended-data string, and joined again.

#include <vector>

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// Appends length / 127 + 1 pieces of at most 127 characters; returns that count plus one.
int TrimToXDataString(const CString& text, std::vector<CString>& pieces);
void SplitXDataString(const std::vector<CString>& pieces, CString& text);

}  // namespace cmnCommonFuncs
