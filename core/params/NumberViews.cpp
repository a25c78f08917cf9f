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

namespace {

// Widened in place: appending the narrow range would build a wide copy of it first.
void AppendDigits(std::wstring& text, const char* first, const char* last) {
    const std::size_t at = text.size();
    text.resize(at + static_cast<std::size_t>(last - first));
    std::copy(first, last, text.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

void AppendInt(std::wstring& text, int value) {
    char digits[12];
    const auto written = std::to_chars(digits, std::end(digits), value);
    AppendDigits(text, digits, written.ptr);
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
    AppendDigits(text, digits, written.ptr);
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
