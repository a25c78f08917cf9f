#pragma once
// Fractions written with markers turned into stacked fractions of multiline text.

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// "<др>numerator<#>denominator</др>" becomes a stacked fraction; the result is
// vertically centred.
CString convertToStringWithGOST(const CString& text);

}  // namespace cmnCommonFuncs
