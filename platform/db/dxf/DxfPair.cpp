/*
 * Turns DXF values into the file's text and back: reals, integers, strings and whole lists of
 * pairs. The number parsers refuse a line with anything left over after the number. Strings pass
 * through a caret escape, so a line break inside a value cannot upset the layout of one line for
 * the code and one for the value; decoding undoes it. AppendDxfPairs writes texts as they stand,
 * so they must be encoded before, and reading goes through DxfPairReader, which calls ParseInteger
 * here for the group codes.
 */
#include "platform/db/dxf/DxfPair.h"

#include <charconv>

#include "platform/base/strings/Utf8.h"
#include "platform/db/dxf/DxfPairReader.h"

namespace platform::db {

// Gives the shortest text that reads back as the same double, whatever the locale. Two bytes of
// the buffer are held back for the ".0": 5 becomes "5.0", while "0.1" and "1e+30" stay, and the
// 'n' in the search spares "nan" and "inf".
std::string FormatReal(double value) {
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer - 2, value).ptr;
    // Readers expect a decimal point in a real.
    if (std::string_view(buffer, end - buffer).find_first_of(".eEn") == std::string_view::npos) {
        *end++ = '.';
        *end++ = '0';
    }
    return std::string(buffer, end);
}

// The value counts only when true is returned: "12x" leaves 12 in it and still fails. Empty or
// blank text fails too.
bool ParseReal(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseInteger(std::string_view text, long long& value) {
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
    // Cuts toward zero, so "2.9" gives 2. The negated test above also turns away NaN, for which
    // every comparison is false, so the cast stays defined.
    value = static_cast<long long>(real);
    return true;
}

namespace {

// Most texts of a drawing are plain ASCII that stands in the file as it is.
template <class Char>
bool IsPlainAscii(std::basic_string_view<Char> text, Char special) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and fail the first test; where
    // it is unsigned, they fail the second.
    for (const Char ch : text)
        if (ch < 0x20 || ch >= 0x7F || ch == Char('^') || ch == special) return false;
    return true;
}

}  // namespace

std::string EncodeDxfText(std::wstring_view text) {
    if (IsPlainAscii(text, L'^')) return std::string(text.begin(), text.end());
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t ch : text) {
        if (ch == L'^') {
            escaped += L"^ ";
        } else if (ch < 0x20) {
            // A line feed (0x0A) becomes "^J".
            escaped += L'^';
            escaped += static_cast<wchar_t>(ch + 0x40);
        } else {
            escaped += ch;
        }
    }
    return platform::WideToUtf8(escaped);
}

std::wstring DecodeDxfText(std::string_view text) {
    std::wstring decoded;
    DecodeDxfText(text, decoded);
    return decoded;
}

void DecodeDxfText(std::string_view text, std::wstring& decoded) {
    if (IsPlainAscii(text, '\\')) {
        decoded.assign(text.begin(), text.end());
        return;
    }
    const std::wstring wide = platform::Utf8ToWide(text);
    decoded.clear();
    decoded.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        // Older files write characters outside their code page as \U+ and four hex digits.
        if (wide[i] == L'\\' && i + 6 < wide.size() && wide.compare(i, 3, L"\\U+") == 0) {
            unsigned value = 0;
            const std::string digits = platform::WideToUtf8(wide.substr(i + 3, 4));
            const auto result =
                std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
            if (result.ec == std::errc() && result.ptr == digits.data() + digits.size()) {
                // The character goes straight to the result and is not scanned again, so a caret
                // spelled as \U+005E starts no escape.
                decoded += static_cast<wchar_t>(value);
                i += 6;
                continue;
            }
        }
        if (wide[i] == L'^' && i + 1 < wide.size()) {
            const wchar_t next = wide[++i];
            decoded += next == L' ' ? L'^' : static_cast<wchar_t>(next - 0x40);
        } else {
            decoded += wide[i];
        }
    }
}

void AppendDxfPairs(const DxfPairs& pairs, std::string& text) {
    for (const DxfPair& pair : pairs) {
        // The code right-aligned in three places, as other writers put it.
        char code[16] = {' ', ' ', ' '};
        char* end = std::to_chars(code + 3, code + sizeof code, pair.code).ptr;
        const size_t digits = static_cast<size_t>(end - (code + 3));
        // Code 5 gives "  5", 10 gives " 10", and 1071 keeps its four digits without padding.
        const char* first = digits >= 3 ? code + 3 : end - 3;
        text.append(first, static_cast<size_t>(end - first));
        text += "\r\n";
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

// Pairs are added to those already in the list, and the ones read before an error stay there.
bool ReadDxfPairs(std::string_view text, DxfPairs& pairs, std::wstring& error) {
    DxfPairReader reader(text);
    DxfPair pair;
    while (reader.next(pair)) pairs.push_back(pair);
    if (reader.error().empty()) return true;
    error = reader.error();
    return false;
}

}  // namespace platform::db
