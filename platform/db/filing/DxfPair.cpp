#include "platform/db/filing/DxfPair.h"

#include <charconv>
#include <cstdio>

#include "platform/base/strings/Utf8.h"

namespace platform::db {

namespace {

constexpr std::string_view kBinaryDxfSentinel = "AutoCAD Binary DXF";

}  // namespace

std::string FormatReal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Readers expect a decimal point in a real.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

bool ParseReal(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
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
    value = static_cast<long long>(real);
    return true;
}

std::string EncodeDxfText(std::wstring_view text) {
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
    return platform::WideToUtf8(escaped);
}

std::wstring DecodeDxfText(std::string_view text) {
    const std::wstring wide = platform::Utf8ToWide(text);
    std::wstring decoded;
    decoded.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        // Older files write characters outside their code page as \U+ and four hex digits.
        if (wide[i] == L'\\' && i + 6 < wide.size() && wide.compare(i, 3, L"\\U+") == 0) {
            unsigned value = 0;
            const std::string digits = platform::WideToUtf8(wide.substr(i + 3, 4));
            const auto result =
                std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
            if (result.ec == std::errc() && result.ptr == digits.data() + digits.size()) {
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
    return decoded;
}

void AppendDxfPairs(const DxfPairs& pairs, std::string& text) {
    char code[16];
    for (const DxfPair& pair : pairs) {
        std::snprintf(code, sizeof code, "%3d\r\n", pair.code);
        text += code;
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
    // A UTF-8 byte-order mark at the start is not part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.starts_with(kBinaryDxfSentinel)) {
        error = L"the file is a binary DXF file, which is not read; save it as ASCII DXF";
        return false;
    }
    size_t position = 0;
    size_t line = 0;
    auto nextLine = [&](std::string_view& out) {
        if (position >= text.size()) return false;
        size_t end = text.find('\n', position);
        if (end == std::string_view::npos) end = text.size();
        out = text.substr(position, end - position);
        if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
        position = end + 1;
        ++line;
        return true;
    };
    std::string_view codeLine;
    std::string_view valueLine;
    while (nextLine(codeLine)) {
        long long code = 0;
        if (!ParseInteger(codeLine, code)) {
            if (codeLine.find_first_not_of(" \t") == std::string_view::npos &&
                position >= text.size())
                break;
            error = L"line " + std::to_wstring(line) + L": a group code was expected";
            return false;
        }
        if (!nextLine(valueLine)) {
            error = L"line " + std::to_wstring(line) + L": the group has no value";
            return false;
        }
        if (code < 0 || code > 1071) {
            error = L"line " + std::to_wstring(line - 1) + L": " + std::to_wstring(code) +
                    L" is no group code";
            return false;
        }
        pairs.push_back(
            {static_cast<int>(code), std::string(valueLine), static_cast<unsigned>(line - 1)});
        if (code == 0 && valueLine == "EOF") break;
    }
    return true;
}

}  // namespace platform::db
