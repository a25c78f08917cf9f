#include "converters/start/NumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/base/strings/DigitPairs.h"

namespace start {

namespace {

std::wstring Widened(std::string_view text) { return std::wstring(text.begin(), text.end()); }

// The two digits of `pair` (0 to 99) as the low bytes of a word.
std::uint64_t DigitPair(std::uint32_t pair) {
    std::uint16_t digits = 0;
    std::memcpy(&digits, &platform::kDigitPairs[2 * pair], 2);
    return digits;
}

// The six digits of `millionths` (1 to 999,999) after the point, without their trailing zeros;
// returns where they end. Written as one word, with two bytes beyond them that the buffer has
// room for: stored pair by pair and read back whole, it would wait for the stores.
char* WriteFraction(std::uint32_t millionths, char* out) {
    static_assert(std::endian::native == std::endian::little);
    const std::uint64_t digits = DigitPair(millionths / 10000) |
                                 DigitPair(millionths / 100 % 100) << 16 |
                                 DigitPair(millionths % 100) << 32;
    std::memcpy(out, &digits, sizeof digits);
    // The last digit that is not '0' ends them: one is not, as millionths is not 0.
    return out + (std::bit_width(digits ^ 0x303030303030u) + 7) / 8;
}

// Most values of a model have few digits. They are written from their millionths, rounded to
// the nearest, when the product decides as the exact expansion would: its error stays below
// 2^-11 under 2^43, far from the margin kept around a half. Zero bytes when it may not.
std::size_t WrittenFromMillionths(double x, char* buffer) {
    constexpr double kLimit = 8796093022208.0;  // 2^43
    constexpr double kMargin = 1.0 / 64.0;
    const double scaled = std::fabs(x) * 1e6;
    if (!(scaled < kLimit)) return 0;
    // Truncation is the floor of a positive value, without a call for it.
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) < kMargin) return 0;
    const std::uint64_t millionths = whole + (fraction > 0.5 ? 1 : 0);
    char* out = buffer;
    if (x < 0.0) *out++ = '-';
    out = std::to_chars(out, buffer + kNumberTextRoom, millionths / 1000000).ptr;
    if (const auto rest = static_cast<std::uint32_t>(millionths % 1000000); rest != 0) {
        *out++ = '.';
        out = WriteFraction(rest, out);
    }
    return static_cast<std::size_t>(out - buffer);
}

}  // namespace

std::string_view DoubleChars(double x, char* buffer) {
    if (WritesAsZero(x)) {
        buffer[0] = '0';
        return {buffer, 1};
    }
    const double magnitude = std::fabs(x);
    // A whole value, as most of a model's are, prints as its integer's digits.
    if (constexpr double kWholeLimit = 1e18; magnitude < kWholeLimit) {
        if (const auto whole = static_cast<std::int64_t>(x); static_cast<double>(whole) == x) {
            const auto result = std::to_chars(buffer, buffer + kNumberTextRoom, whole);
            return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
        }
    }
    if (const std::size_t size = WrittenFromMillionths(x, buffer); size != 0) return {buffer, size};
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

std::wstring DoubleToText(double x) {
    char buffer[kNumberTextRoom];
    return Widened(DoubleChars(x, buffer));
}

std::wstring IntToText(int value) {
    char buffer[kNumberTextRoom];
    return Widened(IntChars(value, buffer));
}

}  // namespace start
