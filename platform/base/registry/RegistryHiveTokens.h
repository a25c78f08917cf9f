#pragma once
// The words and quoted texts of the registry's hive files. In quoted texts
// \\, \", \n, \r, \t and \u{hex} stand for characters, so any wide text,
// even one that is not Unicode, can be written and read back.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings/Utf8.h"

namespace platform::registry {

struct HiveToken {
    std::wstring text;
    bool quoted = false;
};

// Appends the text in quotes.
void AppendQuoted(std::wstring& out, std::wstring_view text);
// Appends a blank and the bytes in hexadecimal; nothing for no bytes.
void AppendHex(std::wstring& out, std::string_view bytes);

// Splits a line into words and quoted texts; false with a reason on a bad quote or escape.
bool Tokenize(std::wstring_view line, std::vector<HiveToken>& tokens, std::wstring& error);

// The bytes in tokens[first], or none when no token follows; nullopt when
// that is not hexadecimal or more tokens follow.
std::optional<std::string> ParseHex(const std::vector<HiveToken>& tokens, std::size_t first);
bool AllQuoted(const std::vector<HiveToken>& tokens, std::size_t first);

// A word of decimal digits within Number.
template <class Number>
std::optional<Number> ParseNumber(const HiveToken& token) {
    if (token.quoted || token.text.empty()) return std::nullopt;
    const std::string digits = WideToUtf8(token.text);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    Number number{};
    const auto [end, status] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (status != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace platform::registry
