#pragma once
// Locale-independent reading of a decimal number at the start of a text.

#include <string_view>

namespace cmnCommonFuncs {

// Skips leading white space and reads the longest prefix of the form
// [+|-] digits [. digits] [e|E [+|-] digits] (digits on at least one side of
// the point). Returns 0 when the text does not start with a number; numbers
// beyond the double range read as infinity, tiny ones as 0 or a denormal.
double ReadLeadingReal(std::wstring_view text);
// As ReadLeadingReal, a comma taken for the point: the typed numbers' reading, without a copy.
double ReadLeadingDecimal(std::wstring_view text);
// Whether the text, after leading white space, starts with such a number.
bool StartsWithReal(std::wstring_view text);
// Whether the whole text, less white space at both ends, is one such number; the value is
// set only then.
bool ReadWholeReal(std::wstring_view text, double& value);

}  // namespace cmnCommonFuncs
