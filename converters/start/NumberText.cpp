#include "converters/start/NumberText.h"

#include <charconv>
#include <cmath>

namespace start {

std::wstring DoubleToText(double x) {
    if (std::fabs(x) < 1e-9) return L"0";
    // to_chars never consults the locale; the largest double needs 309 integer digits.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        while (!text.empty() && text.back() == '.') text.pop_back();
    }
    return std::wstring(text.begin(), text.end());
}

}  // namespace start
