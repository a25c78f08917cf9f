#include "common/text/ReadReal.h"

#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace cmnCommonFuncs {

namespace {

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

bool IsSpace(wchar_t ch) { return ch == L' ' || (ch >= L'\t' && ch <= L'\r'); }

std::size_t SkipDigits(std::wstring_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

bool IsSignAt(std::wstring_view text, std::size_t pos) {
    return pos < text.size() && (text[pos] == L'+' || text[pos] == L'-');
}

// The end of the number that starts at `start`, or `start` when there is none; a comma is
// taken for the point when `comma` says so.
std::size_t NumberEnd(std::wstring_view text, std::size_t start, bool comma = false) {
    std::size_t pos = start;
    if (IsSignAt(text, pos)) ++pos;
    const std::size_t integralEnd = SkipDigits(text, pos);
    std::size_t end = integralEnd;
    bool anyDigit = integralEnd > pos;
    if (end < text.size() && (text[end] == L'.' || (comma && text[end] == L','))) {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit) return start;
    if (end < text.size() && (text[end] == L'e' || text[end] == L'E')) {
        std::size_t exponent = end + 1;
        if (IsSignAt(text, exponent)) ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) end = exponentEnd;
    }
    return end;
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

std::size_t NumberStart(std::wstring_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    return start;
}

// The number found by NumberEnd, read in the C locale; its point may be a comma.
double ReadNumber(std::wstring_view text, bool comma) {
    const std::size_t start = NumberStart(text);
    const std::size_t end = NumberEnd(text, start, comma);
    if (end == start) return 0.0;
    // Only ASCII characters were accepted, so narrowing keeps them as they are.
    std::string number(text.begin() + start, text.begin() + end);
    if (comma) std::replace(number.begin(), number.end(), ',', '.');
    return strtod_l(number.c_str(), nullptr, CLocale());
}

}  // namespace

bool StartsWithReal(std::wstring_view text) {
    const std::size_t start = NumberStart(text);
    return NumberEnd(text, start) > start;
}

bool ReadWholeReal(std::wstring_view text, double& value) {
    const std::size_t start = NumberStart(text);
    std::size_t end = NumberEnd(text, start);
    if (end == start) return false;
    const std::size_t numberEnd = end;
    while (end < text.size() && IsSpace(text[end])) ++end;
    if (end != text.size()) return false;
    value = ReadLeadingReal(text.substr(start, numberEnd - start));
    return true;
}

double ReadLeadingReal(std::wstring_view text) { return ReadNumber(text, false); }

double ReadLeadingDecimal(std::wstring_view text) { return ReadNumber(text, true); }

}  // namespace cmnCommonFuncs
