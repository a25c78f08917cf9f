#pragma once
// Fixed-point text of a double, as the C library's "%.Nf" ("%+.Nf" with
// `plus`) writes it in the C locale, whatever the process locale is.

#include <string>

namespace cmnCommonFuncs {

std::wstring FormatFixed(double value, int decimals, bool plus = false);

}  // namespace cmnCommonFuncs
