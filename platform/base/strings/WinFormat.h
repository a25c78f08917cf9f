#pragma once
// printf-style formatting with the Windows wide convention: in a wide format
// %s and %c take wide arguments, %hs and %hc narrow ones (%S and %C swap
// them), %I64d and friends take 64-bit integers. Numbers are written in the
// C locale whatever the process locale is.

#include <cstdarg>
#include <string>

namespace platform {

std::wstring FormatWinV(const wchar_t* format, va_list args);
std::wstring FormatWin(const wchar_t* format, ...);

}  // namespace platform
