#include "converters/pxf/ValueForms.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pxf {

std::wstring NumberForm(double value) {
    if (!std::isfinite(value)) throw NonFiniteNumber();
    if (std::fabs(value) < 1e-9) return L"0";
    // Sign, every digit of the largest double, the point and three decimals.
    char digits[std::numeric_limits<double>::max_exponent10 + 8];
    const auto [end, failure] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3);
    (void)failure;  // the buffer holds the longest fixed form
    const char* first = digits;
    const char* last = end;
    while (last[-1] == '0') --last;
    if (last[-1] == '.') --last;
    return std::wstring(first, last);
}

std::wstring IntegerForm(int value) { return std::to_wstring(value); }

std::wstring PointForm(const PointXYZ& point) {
    std::wstring text;
    for (const double coordinate : point) {
        text += L'\t';
        text += NumberForm(coordinate);
    }
    return text;
}

}  // namespace pxf
