/*
 * Turns UTF-8 into the bytes of a drawing's code page and turns escapes in such text back into
 * characters. Writing starts in CodePageFile, which sends the whole text through a CodePageText
 * and then checks whether the result would pass for UTF-8. append splits the text into ASCII runs,
 * where only backslashes need care, and other runs, whose characters go one by one through bytesOf
 * and its cache. DecodeCodePageEscapes undoes the escapes alone and expects text that is UTF-8
 * already.
 */
#include "platform/db/dxf/imp/CodePageText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"

namespace platform::db {

// Spaces, control characters, DEL and bytes above 0x7F are refused. Where char is signed the high
// bytes are negative and fail the first comparison; where it is unsigned they fail the second.
bool IsCodePageName(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

std::string CodePageEncoding(std::string_view codePage) {
    const size_t digits = codePage.find_first_of("0123456789");
    if (digits == std::string_view::npos) return {};
    std::string encoding = "CP" + std::string(codePage.substr(digits));
    return platform::IsKnownEncoding(encoding) ? encoding : std::string();
}

CodePageText::CodePageText(std::string_view codePage) : m_encoding(CodePageEncoding(codePage)) {}

const std::string& CodePageText::bytesOf(wchar_t character) {
    // One lookup both finds and reserves the entry; a new one is empty until it is filled below.
    // The reference returned outlives later insertions, as an unordered_map does not move its
    // elements.
    auto [at, added] = m_converted.try_emplace(character);
    if (!added) return at->second;
    const auto encoded = m_encoding.empty()
                             ? platform::TextConversion<std::string>{{}, L"no code page"}
                             : platform::EncodeText(std::wstring(1, character), m_encoding);
    if (encoded.ok()) {
        at->second = encoded.value;
    } else {
        char escaped[16];
        std::snprintf(escaped, sizeof escaped, "\\U+%04X", static_cast<unsigned>(character));
        at->second = escaped;
    }
    return at->second;
}

namespace {

bool StartsEscape(std::string_view text, size_t at) {
    return text.compare(at, 3, "\\U+") == 0 || text.compare(at, 3, "\\M+") == 0;
}

// The plain ASCII, a backslash that starts an escape written as the escape of a backslash.
void AppendAscii(std::string_view ascii, std::string& out) {
    // `at` is the start of what is not copied yet. The text \U+0041 comes out as \U+005CU+0041:
    // only the backslash is replaced, and the U+0041 after it no longer follows a backslash when
    // it is read back.
    size_t at = 0;
    for (size_t slash = ascii.find('\\'); slash != std::string_view::npos;
         slash = ascii.find('\\', slash + 1)) {
        if (!StartsEscape(ascii, slash)) continue;
        out.append(ascii, at, slash - at);
        out += "\\U+005C";
        at = slash + 1;
    }
    out.append(ascii, at, ascii.size() - at);
}

bool ParseHex(std::string_view digits, unsigned& value) {
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars also succeeds on a part of the digits: 00G1 would give 0, so the end reached is
    // compared too.
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

// The character of the escape at `at`, or 0 when none stands there; `length` its length.
wchar_t EscapedCharacter(std::string_view text, size_t at, size_t& length) {
    // The code pages \M+ numbers: Japanese, Traditional Chinese, Korean, Johab, Simplified.
    static constexpr std::array<const char*, 5> kMultiByte = {"CP932", "CP950", "CP949", "CP1361",
                                                              "CP936"};
    unsigned value = 0;
    // A value of 0 is refused because 0 is the answer for no escape.
    if (text.compare(at, 3, "\\U+") == 0 && ParseHex(text.substr(at + 3, 4), value) && value != 0) {
        length = 7;
        return static_cast<wchar_t>(value);
    }
    const char page = at + 3 < text.size() ? text[at + 3] : '\0';
    if (text.compare(at, 3, "\\M+") != 0 || page < '1' || page > '5' ||
        !ParseHex(text.substr(at + 4, 4), value))
        return 0;
    // In \M+182A0 the 1 picks CP932 and 82A0 becomes the bytes 0x82 and 0xA0, lead byte first.
    const char bytes[] = {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
    const auto decoded = platform::DecodeText(std::string_view(bytes, 2),
                                              kMultiByte[static_cast<size_t>(page - '1')]);
    // Two bytes that decode to two characters are not one double-byte code; the escape then stays
    // as text.
    if (!decoded.ok() || decoded.value.size() != 1) return 0;
    length = 8;
    return decoded.value.front();
}

}  // namespace

void DecodeCodePageEscapes(std::string& utf8) {
    size_t slash = utf8.find('\\');
    if (slash == std::string::npos) return;
    // Undone in place: no escape is shorter than the UTF-8 of its character.
    size_t out = slash;
    // `out` never passes `at`, so nothing unread is overwritten. In a\U+00E9b the escape at 1 puts
    // two bytes at 1, `out` becomes 3 and `at` 8, the b moves to 3 and the text is cut to 4 bytes.
    for (size_t at = slash; at < utf8.size();) {
        size_t length = 0;
        const wchar_t character = utf8[at] == '\\' ? EscapedCharacter(utf8, at, length) : 0;
        if (character == 0) {
            utf8[out++] = utf8[at++];
            continue;
        }
        const std::string bytes = platform::WideToUtf8(std::wstring(1, character));
        utf8.replace(out, bytes.size(), bytes);
        out += bytes.size();
        at += length;
    }
    utf8.resize(out);
}

void CodePageText::append(std::string_view utf8, std::string& out) {
    size_t at = 0;
    while (at < utf8.size()) {
        size_t plain = at;
        while (plain < utf8.size() && platform::IsAsciiByte(utf8[plain])) ++plain;
        // The three characters that start an escape are all ASCII, so none is split between two
        // runs and each run can be searched alone.
        AppendAscii(utf8.substr(at, plain - at), out);
        size_t wide = plain;
        while (wide < utf8.size() && !platform::IsAsciiByte(utf8[wide])) ++wide;
        if (wide > plain)
            for (const wchar_t character : platform::Utf8ToWide(utf8.substr(plain, wide - plain)))
                out += bytesOf(character);
        at = wide;
    }
}

std::string CodePageFile(std::string_view utf8, std::string_view codePage) {
    std::string encoded;
    CodePageText(codePage).append(utf8, encoded);
    // In CP1252 the characters U+00C3 and U+00A9 become the bytes C3 A9, which are also the UTF-8
    // of U+00E9. Such a text must not go out as it is; pure ASCII reads the same either way.
    if (std::all_of(encoded.begin(), encoded.end(), platform::IsAsciiByte) ||
        !platform::IsValidUtf8(encoded))
        return encoded;
    // No code page: every character outside ASCII is escaped.
    encoded.clear();
    CodePageText(std::string_view()).append(utf8, encoded);
    return encoded;
}

}  // namespace platform::db
