#include "common/text/FixedText.h"

#include <algorithm>
#include <charconv>

namespace cmnCommonFuncs {

namespace {

constexpr int kMaxFixedDecimals = 64;

}  // namespace

std::wstring FormatFixed(double value, int decimals, bool plus) {
    // Room for a sign, 309 integral digits, the point and the decimals.
    char buffer[512];
    const int count = std::clamp(decimals, 0, kMaxFixedDecimals);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, count);
    std::wstring text(buffer, result.ptr);
    if (plus && text.front() != L'-') text.insert(text.begin(), L'+');
    return text;
}

}  // namespace cmnCommonFuncs
