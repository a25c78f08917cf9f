#include "platform/db/filing/DxfPair.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/base/strings/AsciiRuns.h"
#include "platform/base/strings/DigitPairs.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/dxf/DxfPairReader.h"

namespace platform::db {

namespace {

// Writes the decimal digits of `value` to end just before `end`.
void WriteDigitsBefore(std::uint64_t value, char* end) {
    for (; value >= 100; value /= 100) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * (value % 100)], 2);
    }
    if (value < 10)
        end[-1] = static_cast<char>('0' + value);
    else
        std::memcpy(end - 2, &kDigitPairs[2 * value], 2);
}

// What nearbyint gives in the default rounding mode, without the library call: below 2^52,
// adding and taking away 2^52 rounds to an integer, ties to even; from there on every double
// is an integer.
double NearestInteger(double magnitude) {
    constexpr double kTwoTo52 = 4503599627370496.0;
    return magnitude < kTwoTo52 ? (magnitude + kTwoTo52) - kTwoTo52 : magnitude;
}

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// From the count of bits: 1233 / 4096 is just below log10(2).
int DigitCount(std::uint64_t value) {
    const auto guess = static_cast<size_t>(std::bit_width(value) * 1233 >> 12);
    return std::max(static_cast<int>(guess) - (value < kPowersOfTen[guess] ? 1 : 0) + 1, 1);
}

// Coordinates are mostly decimals of a few places. Written from the scaled integer they are
// what the shortest form is, where that form is fixed-point, with a decimal point always;
// null where it is not.
char* ShortDecimal(double value, char* out) {
    static constexpr double kScales[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (value == 0.0 && !std::signbit(value)) return std::copy_n("0.0", 3, out);
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-6 && magnitude < 1e15)) return nullptr;
    for (int places = 0; places < static_cast<int>(std::size(kScales)); ++places) {
        const double scaled = NearestInteger(magnitude * kScales[places]);
        if (scaled >= 9007199254740992.0) return nullptr;
        // Exact integers divided by an exact power of ten: the nearest double to the decimal.
        if (scaled / kScales[places] != magnitude) continue;
        const auto digits = static_cast<std::uint64_t>(scaled);
        const int count = DigitCount(digits);
        int significant = count;
        for (std::uint64_t rest = digits; significant > 1 && rest % 10 == 0; rest /= 10)
            --significant;
        const int exponent = count - places - 1;
        const int fixedLength = count > places ? count + (places > 0 ? 1 : 0) : 2 + places;
        const int scientificLength =
            significant + (significant > 1 ? 1 : 0) + 2 + (std::abs(exponent) >= 100 ? 3 : 2);
        // The shortest form is scientific where that is shorter.
        if (fixedLength > scientificLength) return nullptr;
        if (value < 0) *out++ = '-';
        // Written from the end: the places (a 0 where there are none), the point, the rest.
        char* const end = out + std::max(count - places, 1) + 1 + std::max(places, 1);
        char* at = end;
        if (places == 0) *--at = '0';
        std::uint64_t whole = digits;
        for (int place = 0; place < places; ++place, whole /= 10)
            *--at = static_cast<char>('0' + whole % 10);
        *--at = '.';
        WriteDigitsBefore(whole, at);
        return end;
    }
    return nullptr;
}

}  // namespace

void AppendReal(double value, std::string& text) {
    char buffer[64];
    char* end = ShortDecimal(value, buffer);
    if (end == nullptr) {
        end = std::to_chars(buffer, buffer + sizeof buffer - 2, value).ptr;
        // Readers expect a decimal point in a real. One pass: a search for any of a set of
        // characters scans the text once for each of them.
        if (std::none_of(buffer, end, [](char ch) {
                return ch == '.' || ch == 'e' || ch == 'E' || ch == 'n';
            })) {
            *end++ = '.';
            *end++ = '0';
        }
    }
    text.append(buffer, end);
}

std::string FormatReal(double value) {
    std::string text;
    AppendReal(value, text);
    return text;
}

namespace {

// A plain decimal of at most 15 digits is an integer below 2^53 over an exact power of ten:
// one division rounds it as the full parser would. False for any other form.
bool ParseShortDecimal(std::string_view text, double& value) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (negative) ++at;
    // The digits of both parts into one integer, which wraps past 19 digits: such a text is
    // refused below by its count of digits, before the integer is used.
    std::uint64_t mantissa = 0;
    const auto digitsUntil = [&](const char* from) {
        for (; at != end && static_cast<unsigned>(*at - '0') <= 9; ++at)
            mantissa = mantissa * 10 + static_cast<unsigned>(*at - '0');
        return at - from;
    };
    const std::ptrdiff_t whole = digitsUntil(at);
    std::ptrdiff_t places = 0;
    if (at != end && *at == '.') {
        ++at;
        places = digitsUntil(at);
    }
    if (at != end || whole + places == 0 || whole + places > 15) return false;
    const double magnitude = static_cast<double>(mantissa) / kPowers[places];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

bool ParseReal(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (ParseShortDecimal(text, value)) return true;
    // from_chars takes "nan" and "inf", which no drawing holds.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() &&
           std::isfinite(value);
}

bool ParseIntegerInAnyForm(std::string_view text, long long& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size()) return true;
    // Some writers put integers as reals ("1.0").
    double real = 0.0;
    if (!ParseReal(text, real)) return false;
    // The bounds as doubles: 2^63 itself is already out of range.
    if (!(real > -9223372036854775808.0 && real < 9223372036854775808.0)) return false;
    value = static_cast<long long>(real);
    return true;
}

namespace {

// Most texts of a drawing are plain ASCII that stands in the file as it is.
template <class Char>
bool IsPlainAscii(std::basic_string_view<Char> text) {
    for (const Char ch : text)
        if (ch < 0x20 || ch >= 0x7F || ch == Char('^')) return false;
    return true;
}

// Appends ASCII text of one character type to a string of the other, several characters a
// step. Assigning or appending the other type's iterators would build a temporary string first.
void AppendAscii(std::wstring_view text, std::string& out) {
    const size_t at = out.size();
    out.resize(at + text.size());
    platform::WriteAsciiRun(text, out.data() + at, 0, 0x7F);
}

void AppendAscii(std::string_view text, std::wstring& out) {
    const size_t at = out.size();
    out.resize(at + text.size());
    platform::WidenAsciiRun(text, out.data() + at);
}

}  // namespace

std::string EncodeDxfText(std::wstring_view text) {
    std::string encoded;
    AppendEncodedDxfText(text, encoded);
    return encoded;
}

void AppendEncodedDxfText(std::wstring_view text, std::string& out) {
    // Most texts are short names of printable ASCII: narrowed eight characters a step into a
    // buffer and appended at once.
    char narrow[64];
    if (text.size() <= sizeof narrow &&
        platform::WriteAsciiRun(text, narrow, 0x20, 0x7E) == text.size() &&
        std::memchr(narrow, '^', text.size()) == nullptr) {
        out.append(narrow, text.size());
        return;
    }
    if (IsPlainAscii(text)) {
        AppendAscii(text, out);
        return;
    }
    if (std::none_of(text.begin(), text.end(),
                     [](wchar_t ch) { return ch < 0x20 || ch == L'^'; })) {
        platform::AppendWideToUtf8(text, out);
        return;
    }
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t ch : text) {
        if (ch == L'^') {
            escaped += L"^ ";
        } else if (ch < 0x20) {
            escaped += L'^';
            escaped += static_cast<wchar_t>(ch + 0x40);
        } else {
            escaped += ch;
        }
    }
    platform::AppendWideToUtf8(escaped, out);
}

std::wstring DecodeDxfText(std::string_view text) {
    std::wstring decoded;
    DecodeDxfText(text, decoded);
    return decoded;
}

void DecodeDxfText(std::string_view text, std::wstring& decoded) {
    if (IsPlainAscii(text)) {
        decoded.clear();
        AppendAscii(text, decoded);
        return;
    }
    decoded.clear();
    platform::AppendUtf8ToWide(text, decoded);
    if (decoded.find(L'^') != std::wstring::npos) {
        // Undone in place: no escape is shorter than what it stands for.
        size_t out = 0;
        for (size_t i = 0; i < decoded.size(); ++i) {
            if (decoded[i] == L'^' && i + 1 < decoded.size()) {
                const wchar_t next = decoded[++i];
                decoded[out++] = next == L' ' ? L'^' : static_cast<wchar_t>(next - 0x40);
            } else {
                decoded[out++] = decoded[i];
            }
        }
        decoded.resize(out);
    }
    // The drawing hands its texts out as C strings: one ends at its first NUL, as it is
    // written back.
    decoded.resize(std::min(decoded.size(), decoded.find(L'\0')));
}

bool SameDxfText(std::string_view text, std::wstring_view wide) {
    // One pass while the text is plain ASCII, which decodes to itself: a difference there is
    // one in the decoded text too. A caret or a byte beyond ASCII sends it the long way.
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch < 0x20 || ch >= 0x7F || ch == '^') return DecodeDxfText(text) == wide;
        if (i >= wide.size() || static_cast<wchar_t>(ch) != wide[i]) return false;
    }
    return text.size() == wide.size();
}

namespace {

// Each code below 1000 right-aligned in three places, as other writers put it.
constexpr auto kCodeTexts = [] {
    std::array<std::array<char, 3>, 1000> texts{};
    for (int code = 0; code < 1000; ++code) {
        auto& text = texts[static_cast<size_t>(code)];
        text = {' ', ' ', ' '};
        int left = code;
        size_t place = 2;
        do {
            text[place--] = static_cast<char>('0' + left % 10);
            left /= 10;
        } while (left != 0);
    }
    return texts;
}();

}  // namespace

void AppendDxfCode(int code, std::string& text, std::string_view lineEnd) {
    if (code >= 0 && code < 1000 && !lineEnd.empty() && lineEnd.size() <= 2) {
        // One append for the line and its end: most pairs' values are shorter than both.
        const auto& digits = kCodeTexts[static_cast<size_t>(code)];
        const char line[] = {digits[0], digits[1], digits[2], lineEnd.front(), lineEnd.back()};
        text.append(line, 3 + lineEnd.size());
        return;
    }
    char digits[16] = {' ', ' ', ' '};
    char* end = std::to_chars(digits + 3, digits + sizeof digits, code).ptr;
    const char* first = end - digits >= 6 ? digits + 3 : end - 3;
    text.append(first, static_cast<size_t>(end - first));
    text += lineEnd;
}

void AppendDxfPairs(const DxfPairs& pairs, std::string& text) {
    for (const DxfPair& pair : pairs) {
        AppendDxfCode(pair.code, text);
        text += pair.text;
        text += "\r\n";
    }
}

std::string WriteDxfPairs(const DxfPairs& pairs) {
    std::string text;
    text.reserve(pairs.size() * 16);
    AppendDxfPairs(pairs, text);
    return text;
}

bool ReadDxfPairs(std::string_view text, DxfPairs& pairs, std::wstring& error) {
    DxfPairReader reader(text);
    DxfPair pair;
    while (reader.next(pair)) pairs.push_back(pair);
    if (reader.error().empty()) return true;
    error = reader.error();
    return false;
}

}  // namespace platform::db
