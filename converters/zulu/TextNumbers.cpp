#include "converters/zulu/TextNumbers.h"

#include <locale.h>

#include <climits>
#include <cwchar>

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

}  // namespace zuluRunner
