#include "core/params/NumberViews.h"

#include <charconv>
#include <climits>
#include <cwchar>

namespace kest::core {

int LeadingInt(const CString& text) {
    const long long value = std::wcstoll(text.GetString(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

CString FixedText(double value, int decimals) {
    // Room for the 309 integer digits of the largest double, the point and the decimals.
    char digits[400];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    std::wstring text(digits, written.ptr);
    return CString(std::move(text));
}

}  // namespace kest::core
