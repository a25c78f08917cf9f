/*
 * Converts between the string types, going through the platform's ANSI conversion for narrow text.
 */
#include "plinth/common/StringConversions.h"

#include "platform/base/strings/AnsiCodePage.h"

namespace cmnCommonFuncs {

// The explicit length keeps embedded nulls, whereas the conversions that pass c_str() stop at the
// first one.
std::wstring get_str(CString text) { return std::wstring(text.GetString(), text.GetLength()); }

CString get_str(const std::wstring& text) { return CString(text.c_str()); }

CString std_string2CString(const std::string& text) {
    const std::wstring wide = platform::AnsiToWide(text.c_str());
    return CString(wide.c_str());
}

std::string CString2std_string(CString text) {
    return platform::WideToAnsi(std::wstring_view(text.GetString(), text.GetLength()));
}

}  // namespace cmnCommonFuncs
