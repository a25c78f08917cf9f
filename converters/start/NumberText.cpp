#include "converters/start/NumberText.h"

#include <charconv>
#include <cmath>

namespace start {

namespace {

std::wstring Widened(std::string_view text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

std::string_view DoubleChars(double x, char* buffer) {
    if (std::fabs(x) < 1e-9) {
        buffer[0] = '0';
        return {buffer, 1};
    }
    // to_chars never consults the locale.
    const auto result =
        std::to_chars(buffer, buffer + kNumberTextRoom, x, std::chars_format::fixed, 6);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (text.find('.') != std::string_view::npos) {
        while (!text.empty() && text.back() == '0') text.remove_suffix(1);
        while (!text.empty() && text.back() == '.') text.remove_suffix(1);
    }
    return text;
}

std::string_view IntChars(int value, char* buffer) {
    const auto result = std::to_chars(buffer, buffer + kNumberTextRoom, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

std::wstring DoubleToText(double x) {
    char buffer[kNumberTextRoom];
    return Widened(DoubleChars(x, buffer));
}

std::wstring IntToText(int value) {
    char buffer[kNumberTextRoom];
    return Widened(IntChars(value, buffer));
}

}  // namespace start
