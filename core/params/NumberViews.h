#pragma once
// The number views of a parameter, read and written as the C library does in its default
// locale, whatever locale the process runs in.

#include <string>

#include "platform/base/strings/CString.h"

class CoreParam;

namespace kest::core {

// Leading white space, an optional sign, digits; 0 when there are none. Held to 32 bits.
int LeadingInt(const CString& text);
// As printf's "%.Nf": fixed notation with `decimals` digits, "nan" and "inf" spelled so.
CString FixedText(double value, int decimals);
// The decimal digits of the value, a minus before a negative one.
void AppendInt(std::wstring& text, int value);
// FixedText's text appended: a value's text is built in place.
void AppendFixed(std::wstring& text, double value, int decimals);
// The value's ToString text appended, without a string of its own.
void AppendValueText(std::wstring& text, const CoreParam& value);

}  // namespace kest::core
