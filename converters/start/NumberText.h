#pragma once
// The text of a real value in the START file.

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace start {

// Room for any number's text: the largest double needs 309 integer digits.
inline constexpr std::size_t kNumberTextRoom = 400;

// Whether a real writes as "0": most of a model's do.
inline bool WritesAsZero(double x) { return std::fabs(x) < 1e-9; }

// "0" when |x| < 1e-9, else "%.6f" with a point whatever the process locale, trailing zeros
// and then the point cut: 2.0 gives "2", 0.1234567 "0.123457", -1e-7 "-0".
std::wstring DoubleToText(double x);
// The same characters written into `buffer`, which has kNumberTextRoom bytes.
std::string_view DoubleChars(double x, char* buffer);

// The decimal text of an integer, as "%d" writes it; without the C library's formatting, which
// a model of many elements would run for every key.
std::wstring IntToText(int value);
// The same characters written into `buffer`, which has kNumberTextRoom bytes. Inline: a build
// writes every node's number.
inline std::string_view IntChars(int value, char* buffer) {
    const auto result = std::to_chars(buffer, buffer + kNumberTextRoom, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

}  // namespace start
