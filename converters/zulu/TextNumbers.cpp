#include "converters/zulu/TextNumbers.h"

#include <locale.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace zuluRunner {

namespace {

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

}  // namespace

double TextToDouble(const std::wstring& text) { return wcstod_l(text.c_str(), nullptr, CLocale()); }

int TextToInt(const std::wstring& text) {
    const long value = wcstol_l(text.c_str(), nullptr, 10, CLocale());
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::optional<double> TypedReal(std::wstring text) {
    std::ranges::replace(text, L',', L'.');
    const wchar_t* start = text.c_str();
    while (std::iswspace(*start)) ++start;
    wchar_t* end = nullptr;
    const double value = wcstod_l(start, &end, CLocale());
    if (end == start || !std::isfinite(value)) return std::nullopt;
    while (std::iswspace(*end)) ++end;
    if (*end != 0) return std::nullopt;
    return value;
}

}  // namespace zuluRunner
