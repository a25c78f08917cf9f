#pragma once
// The number views of a parameter, read and written as the C library does in its default
// locale, whatever locale the process runs in.

#include "platform/base/strings/CString.h"

namespace kest::core {

// Leading white space, an optional sign, digits; 0 when there are none. Held to 32 bits.
int LeadingInt(const CString& text);
// As printf's "%.Nf": fixed notation with `decimals` digits, "nan" and "inf" spelled so.
CString FixedText(double value, int decimals);

}  // namespace kest::core
