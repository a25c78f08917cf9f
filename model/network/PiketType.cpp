/*
 * Holds the numbers of a station and renders them by one format text that all stations share, so
 * SetFormat changes the output of every station at once. ToString walks the format from the left,
 * replaces the fields it knows and copies the rest. With the initial format, base 12 and real part
 * 5.5 give ПК12+5.50.
 */
#include "model/network/PiketType.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace wl {

struct PiketTypeImpl {
    int index = 0;
    int base = 0;
    double plusValue = 0.0;
};

namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kMaxDecimals = 15;

// A static inside the function is built on first use, so the format is ready even for calls made
// during static initialisation.
std::wstring& StationFormat() {
    static std::wstring format = L"ПК[P]+[L:2]";
    return format;
}

// Widens char by char, which is right only for ASCII such as the digits, signs and points produced
// below.
std::wstring Widen(std::string_view text) { return {text.begin(), text.end()}; }

std::wstring IntegerText(int value) { return Widen(std::to_string(value)); }

std::wstring RealText(double value, int decimals) {
    // Room for the longest case: a sign, 309 digits, the point and kMaxDecimals places make 326
    // characters.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return {};
    return Widen(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// The length of a "[L]" or "[L:n]" field at the start of the text, 0 when there is none.
std::size_t RealField(std::wstring_view text, int& decimals) {
    if (!text.starts_with(L"[L")) return 0;
    const std::wstring_view rest = text.substr(2);
    decimals = kDefaultDecimals;
    if (!rest.empty() && rest.front() == L']') return 3;
    // The shortest valid remainder is a colon, one digit and the closing bracket.
    if (rest.size() < 3 || rest.front() != L':') return 0;
    int value = 0;
    std::size_t i = 1;
    // Capping after each digit keeps a long digit run from overflowing: [L:99] goes 9, then 99 cut
    // to 15.
    for (; i < rest.size() && rest[i] >= L'0' && rest[i] <= L'9'; ++i)
        value = std::min(value * 10 + (rest[i] - L'0'), kMaxDecimals);
    if (i == 1 || i >= rest.size() || rest[i] != L']') return 0;
    decimals = value;
    // Counts the two characters before rest, the i scanned ones and the bracket: [L:2] gives 2 + 2
    // + 1 = 5.
    return 2 + i + 1;
}

}  // namespace

PiketType::PiketType() : m_impl(std::make_unique<PiketTypeImpl>()) {}

PiketType::PiketType(int index, int base, double plusValue)
    : m_impl(std::make_unique<PiketTypeImpl>(PiketTypeImpl{index, base, plusValue})) {}

PiketType::PiketType(int base, double plusValue) : PiketType(0, base, plusValue) {}

PiketType::PiketType(const PiketType& other)
    : m_impl(std::make_unique<PiketTypeImpl>(*other.m_impl)) {}

// Defined here because the unique_ptr needs the complete record type to delete it.
PiketType::~PiketType() = default;

PiketType& PiketType::operator=(const PiketType& other) {
    if (!m_impl)
        m_impl = std::make_unique<PiketTypeImpl>(*other.m_impl);
    else
        *m_impl = *other.m_impl;
    return *this;
}

int PiketType::GetIdex() const { return m_impl->index; }
int PiketType::GetBase() const { return m_impl->base; }
double PiketType::GetPusValue() const { return m_impl->plusValue; }

void PiketType::SetFormat(const std::wstring& format) { StationFormat() = format; }

std::wstring PiketType::ToString() const {
    const std::wstring_view format = StationFormat();
    std::wstring text;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::wstring_view rest = format.substr(i);
        if (rest.starts_with(L"[P]")) {
            text += IntegerText(m_impl->base);
            i += 3;
        } else if (rest.starts_with(L"[I]")) {
            text += IntegerText(m_impl->index);
            i += 3;
        } else if (int decimals = 0; const std::size_t length = RealField(rest, decimals)) {
            text += RealText(m_impl->plusValue, decimals);
            i += length;
        } else {
            // An unknown field loses only its first character to this step, and scanning resumes
            // right behind it, so [X] comes out unchanged.
            text += format[i++];
        }
    }
    return text;
}

}  // namespace wl
