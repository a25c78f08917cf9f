#include "converters/zulu/RecordNumbers.h"

#include <cmath>
#include <cwchar>

#include "converters/zulu/TextNumbers.h"
#include "converters/zulu/ValueConversions.h"

namespace zuluRunner {

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Where the digits of a number would start: past the blanks and the sign the C library skips
// in the C locale, whatever the process locale.
std::size_t NumberStart(const std::wstring& text) {
    std::size_t at = 0;
    while (at < text.size() && std::wcschr(L" \t\n\v\f\r", text[at]) != nullptr) ++at;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) ++at;
    return at;
}

}  // namespace

std::optional<int> RecordInteger(const CString& text) {
    const std::wstring& wide = text.str();
    const std::size_t at = NumberStart(wide);
    if (at >= wide.size() || !IsDigit(wide[at])) return std::nullopt;
    return TextToInt(wide);
}

std::optional<double> RecordReal(const CString& text) {
    const std::wstring wide = CorrectDataStr(text).str();
    const std::size_t at = NumberStart(wide);
    const bool digitFirst = at < wide.size() && IsDigit(wide[at]);
    const bool pointFirst = at + 1 < wide.size() && wide[at] == L'.' && IsDigit(wide[at + 1]);
    if (!digitFirst && !pointFirst) return std::nullopt;
    const double value = TextToDouble(wide);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace zuluRunner
