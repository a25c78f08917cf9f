#pragma once
// The C library's readings of a text as a number, in the C locale whatever the process
// locale: leading blanks skipped, the longest number at the start taken, 0 when there is
// none.

#include <optional>
#include <string>

namespace zuluRunner {

double TextToDouble(const std::wstring& text);
// Beyond the range of int: the nearest end of it.
int TextToInt(const std::wstring& text);

// A real as a user types it: the whole text, blanks around it aside, with a decimal point
// or comma; none when it holds no finite number.
std::optional<double> TypedReal(std::wstring text);

}  // namespace zuluRunner
