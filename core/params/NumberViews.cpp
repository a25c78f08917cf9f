#include "core/params/NumberViews.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cwchar>
#include <iterator>

#include "core/params/CoreParam.h"

namespace kest::core {

int LeadingInt(const CString& text) {
    const long long value = std::wcstoll(text.GetString(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void AppendInt(std::wstring& text, int value) {
    wchar_t digits[12];
    wchar_t* first = std::end(digits);
    unsigned magnitude = static_cast<unsigned>(value);
    if (value < 0) magnitude = 0U - magnitude;
    do {
        *--first = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--first = L'-';
    text.append(first, std::end(digits));
}

CString FixedText(double value, int decimals) {
    std::wstring text;
    AppendFixed(text, value, decimals);
    return CString(std::move(text));
}

void AppendFixed(std::wstring& text, double value, int decimals) {
    // Room for the 309 integer digits of the largest double, the point and the decimals.
    char digits[400];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    // Widened in place: appending the narrow range would build a wide copy of it first.
    const std::size_t at = text.size();
    text.resize(at + static_cast<std::size_t>(written.ptr - digits));
    std::copy(digits, written.ptr, text.begin() + static_cast<std::ptrdiff_t>(at));
}

void AppendValueText(std::wstring& text, const CoreParam& value) {
    const AcGePoint3d& point = value.GetPoint3d();
    switch (value.GetType()) {
        case CoreParam::eDbl:
            AppendFixed(text, value.GetDbl(), 14);
            return;
        case CoreParam::eInt:
            AppendInt(text, value.GetInt());
            return;
        case CoreParam::eStr:
            text += value.GetStr().str();
            return;
        case CoreParam::ePoint2d:
            AppendFixed(text, point.x, 14);
            text += L", ";
            AppendFixed(text, point.y, 14);
            return;
        case CoreParam::ePoint3d:
            AppendFixed(text, point.x, 14);
            text += L' ';
            AppendFixed(text, point.y, 14);
            text += L' ';
            AppendFixed(text, point.z, 14);
            return;
    }
    text += L"Undef type!";
}

}  // namespace kest::core
