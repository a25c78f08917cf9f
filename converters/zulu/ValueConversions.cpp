#include "converters/zulu/ValueConversions.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/base/strings/WinFormat.h"

namespace {

// The UTF-16 units of one character.
std::array<std::uint16_t, 2> Utf16Units(wchar_t c, int& count) {
    const auto code = static_cast<std::uint32_t>(c);
    if (code <= 0xFFFF) {
        count = 1;
        return {static_cast<std::uint16_t>(code), 0};
    }
    count = 2;
    const std::uint32_t offset = code - 0x10000;
    return {static_cast<std::uint16_t>(0xD800 + (offset >> 10)),
            static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF))};
}

// Up to the first NUL, as the records' texts are read.
std::wstring UpToNul(const wchar_t* text) { return std::wstring(text); }

// How many decimals a step asks for, counted as repeated division does it, up to `limit`:
// a step of 0 would be counted down to the smallest double.
int StepDecimals(double step, int limit) {
    // A negative step would never be reached; it counts as no step.
    if (step < 0.0) step = 0.0;
    int count = 0;
    for (double current = 1.0; current > step && count < limit; current /= 10.0) ++count;
    return count;
}

// What "%.Nf" (with "+" when `plus`) prints, without the cost of a format: exchange files
// write tens of thousands of these.
std::wstring FixedText(double value, int decimals, bool plus) {
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, decimals);
    std::wstring text(digits.data(), written.ptr);
    if (plus && (text.empty() || text.front() != L'-')) text.insert(text.begin(), L'+');
    return text;
}

}  // namespace

bool wstringLess::operator()(const std::wstring& a, const std::wstring& b) const {
    const wchar_t* x = a.c_str();
    const wchar_t* y = b.c_str();
    while (*x != L'\0' && *x == *y) {
        ++x;
        ++y;
    }
    if (*x == *y) return false;
    int countX = 0;
    int countY = 0;
    const auto unitsX = Utf16Units(*x, countX);
    const auto unitsY = Utf16Units(*y, countY);
    return std::lexicographical_compare(unitsX.begin(), unitsX.begin() + countX, unitsY.begin(),
                                        unitsY.begin() + countY);
}

namespace zuluRunner {

CString double2string(double value, int precision, double step, bool comma, bool plus) {
    if (precision > 8 || precision < 0) precision = 1;
    if (step > DBL_MIN) value = Round(value, step);
    std::wstring text = FixedText(value, StepDecimals(step, precision), plus);
    if (text.find(L'.') != std::wstring::npos) {
        while (text.back() == L'0') text.pop_back();
        if (text.back() == L'.') text += L'0';
    }
    if (comma) std::replace(text.begin(), text.end(), L'.', L',');
    return CString(text);
}

CString int2String(int value) { return CString(platform::FormatWin(L"%d", value)); }

CString CorrectDataStr(const CString& text) {
    CString corrected = text;
    corrected.Replace(L',', L'.');
    return corrected;
}

double Round(const double& value, const double& step) {
    auto quotient = static_cast<std::int64_t>(value / step);
    if (value - static_cast<double>(quotient) * step > step / 2.0) ++quotient;
    return static_cast<double>(quotient) * step;
}

}  // namespace zuluRunner

std::wstring double2wstring(double value) { return platform::FormatWin(L"%.8f", value); }

std::wstring int2wstring(int value) { return platform::FormatWin(L"%d", value); }

std::wstring bool2wstring(bool value) { return value ? L"true" : L"false"; }

bool wstring2bool(const std::wstring& text) { return text == L"true"; }

void CStr2wStr(const CStringRecord& from, WideRecord& to) {
    to.clear();
    for (const auto& [key, value] : from) to[UpToNul(key)] = UpToNul(value);
}

void CStr2wStr(const std::vector<CStringRecord>& from, std::vector<WideRecord>& to) {
    to.clear();
    to.reserve(from.size());
    for (const CStringRecord& record : from) CStr2wStr(record, to.emplace_back());
}

void wStr2CStr(const WideRecord& from, CStringRecord& to) {
    to.clear();
    for (const auto& [key, value] : from) to[CString(key.c_str())] = CString(value.c_str());
}

void wStr2CStr(const std::vector<WideRecord>& from, std::vector<CStringRecord>& to) {
    to.clear();
    to.reserve(from.size());
    for (const WideRecord& record : from) wStr2CStr(record, to.emplace_back());
}
