#pragma once
// Conversions between the program's text types.

#include <string>

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

std::wstring get_str(CString text);
// The characters up to the first NUL.
CString get_str(const std::wstring& text);
// The narrow text up to the first NUL, read in the ANSI code page.
CString std_string2CString(const std::string& text);
// The text in the ANSI code page.
std::string CString2std_string(CString text);

}  // namespace cmnCommonFuncs
