#include "platform/base/registry/RegistryHiveTokens.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace platform::registry {

namespace {

int HexDigit(wchar_t d) {
    if (d >= L'0' && d <= L'9') return d - L'0';
    if (d >= L'a' && d <= L'f') return d - L'a' + 10;
    if (d >= L'A' && d <= L'F') return d - L'A' + 10;
    return -1;
}

bool Fail(std::wstring& error, const wchar_t* why) {
    error = why;
    return false;
}

// The word from line[i] to the next blank; i ends after it.
bool ReadWord(std::wstring_view line, std::size_t& i, std::wstring& word, std::wstring& error) {
    const std::size_t end = std::min(line.find(L' ', i), line.size());
    word = line.substr(i, end - i);
    i = end;
    return word.find(L'"') == std::wstring::npos || Fail(error, L"a quote inside a word");
}

// The character of the escape "\u{hex}" at line[i]; i ends on its brace.
bool ReadCodeEscape(std::wstring_view line, std::size_t& i, std::wstring& text,
                    std::wstring& error) {
    const std::size_t digits = i + 2;
    const std::size_t close = line.find(L'}', i);
    if (digits > line.size() || line[i + 1] != L'{' || close == std::wstring_view::npos ||
        close == digits || close - digits > 8) {
        return Fail(error, L"a bad \\u{...} escape");
    }
    std::uint32_t code = 0;
    for (std::size_t k = digits; k < close; ++k) {
        const int digit = HexDigit(line[k]);
        if (digit < 0) return Fail(error, L"a bad \\u{...} escape");
        code = code << 4 | static_cast<std::uint32_t>(digit);
    }
    text += static_cast<wchar_t>(code);
    i = close;
    return true;
}

// The quoted text starting at line[i]; i ends after its closing quote.
bool ReadQuoted(std::wstring_view line, std::size_t& i, std::wstring& text, std::wstring& error) {
    for (++i;; ++i) {
        if (i >= line.size()) return Fail(error, L"a quoted text does not end");
        const wchar_t ch = line[i];
        if (ch == L'"') break;
        if (ch != L'\\') {
            text += ch;
            continue;
        }
        if (++i >= line.size()) return Fail(error, L"an escape does not end");
        switch (line[i]) {
            case L'\\':
                text += L'\\';
                break;
            case L'"':
                text += L'"';
                break;
            case L'n':
                text += L'\n';
                break;
            case L'r':
                text += L'\r';
                break;
            case L't':
                text += L'\t';
                break;
            case L'u':
                if (!ReadCodeEscape(line, i, text, error)) return false;
                break;
            default:
                return Fail(error, L"an unknown escape");
        }
    }
    ++i;
    return i >= line.size() || line[i] == L' ' || Fail(error, L"no blank after a quoted text");
}

}  // namespace

void AppendQuoted(std::wstring& out, std::wstring_view text) {
    out += L'"';
    for (const wchar_t ch : text) {
        const auto code = static_cast<std::uint32_t>(ch);
        switch (ch) {
            case L'\\':
                out += L"\\\\";
                continue;
            case L'"':
                out += L"\\\"";
                continue;
            case L'\n':
                out += L"\\n";
                continue;
            case L'\r':
                out += L"\\r";
                continue;
            case L'\t':
                out += L"\\t";
                continue;
            default:
                break;
        }
        const bool plain =
            code >= 0x20 && code != 0x7F && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (plain) {
            out += ch;
        } else {
            wchar_t hex[16];
            std::swprintf(hex, 16, L"\\u{%x}", code);
            out += hex;
        }
    }
    out += L'"';
}

void AppendHex(std::wstring& out, std::string_view bytes) {
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    if (bytes.empty()) return;
    out += L' ';
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
}

bool Tokenize(std::wstring_view line, std::vector<HiveToken>& tokens, std::wstring& error) {
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == L' ') {
            ++i;
            continue;
        }
        HiveToken token;
        token.quoted = line[i] == L'"';
        if (token.quoted ? !ReadQuoted(line, i, token.text, error)
                         : !ReadWord(line, i, token.text, error)) {
            return false;
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

std::optional<std::string> ParseHex(const std::vector<HiveToken>& tokens, std::size_t first) {
    if (tokens.size() == first) return std::string();
    if (tokens.size() != first + 1 || tokens[first].quoted) return std::nullopt;
    const std::wstring& hex = tokens[first].text;
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        for (const wchar_t d : {hex[i], hex[i + 1]}) {
            const int v = HexDigit(d);
            if (v < 0) return std::nullopt;
            value = value << 4 | static_cast<unsigned>(v);
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

bool AllQuoted(const std::vector<HiveToken>& tokens, std::size_t first) {
    for (std::size_t i = first; i < tokens.size(); ++i)
        if (!tokens[i].quoted) return false;
    return true;
}

// The type and bytes of a value line's data, from tokens[2] on.
}  // namespace platform::registry
