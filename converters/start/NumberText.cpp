#include "converters/start/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace start {

std::wstring DoubleToText(double x) {
    if (std::fabs(x) < 1e-9) return L"0";
    // to_chars never consults the locale; the largest double needs 309 integer digits.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t size = text.size();
    if (text.find('.') != std::string_view::npos) {
        while (size > 0 && text[size - 1] == '0') --size;
        while (size > 0 && text[size - 1] == '.') --size;
    }
    return std::wstring(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
}

std::wstring IntToText(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::wstring(buffer, result.ptr);
}

}  // namespace start
