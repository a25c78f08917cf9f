/*
 * Turns wide text into Windows-1251 bytes and back through one table, built on first use and only
 * read afterwards. The functions deal with codes below 0x80 themselves and ask the table for the
 * rest. AnsiGivesBack tells beforehand whether the bytes would restore the text, which is the
 * condition under which TextOfAnsi undoes the writing.
 */
#include "converters/start/AnsiText.h"

#include <array>
#include <cstdint>

#include "platform/base/strings/AnsiCodePage.h"

namespace start {
namespace {

// Every character Windows-1251 holds lies below U+2200 (the highest is U+2122).
constexpr std::size_t kTableSize = 0x2200;
// 0 can mark a gap because only bytes from 0x80 to 0xFF are entered.
constexpr unsigned char kMissing = 0;

// The byte of each character below kTableSize, learnt once from the platform's own conversion
// of every upper byte, so that both give the same bytes.
class UpperBytes {
public:
    UpperBytes() {
        m_bytes.fill(kMissing);
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const std::string one(1, static_cast<char>(byte));
            const std::wstring wide = platform::AnsiToWide(one);
            // A byte without a single character below the limit is skipped, and its slot in
            // m_chars stays L'\0'.
            if (wide.size() != 1 || static_cast<std::uint32_t>(wide[0]) >= kTableSize) continue;
            // Only a pair that converts both ways is kept; a one-way match would make Holds
            // promise a character that does not come back.
            if (platform::WideToAnsi(wide) != one) continue;
            m_bytes[static_cast<std::size_t>(wide[0])] = static_cast<unsigned char>(byte);
            m_chars[static_cast<std::size_t>(byte - 0x80)] = wide[0];
        }
    }

    bool Holds(wchar_t ch) const {
        const auto code = static_cast<std::uint32_t>(ch);
        return code < kTableSize && m_bytes[code] != kMissing;
    }
    // Takes bytes from 0x80 up only, since the index is the byte less 0x80: 0xC0 reads slot 64.
    // The cast comes first because char may be signed.
    wchar_t CharOf(char byte) const {
        return m_chars[static_cast<std::size_t>(static_cast<unsigned char>(byte) - 0x80)];
    }

    char Of(wchar_t ch) const {
        const auto code = static_cast<std::uint32_t>(ch);
        const unsigned char byte = code < kTableSize ? m_bytes[code] : kMissing;
        return byte == kMissing ? '?' : static_cast<char>(byte);
    }

private:
    std::array<unsigned char, kTableSize> m_bytes;
    // The character of each upper byte the table holds.
    std::array<wchar_t, 0x80> m_chars{};
};

const UpperBytes& Upper() {
    static const UpperBytes table;
    return table;
}

}  // namespace

char* WriteUnusualAnsiText(char* out, std::wstring_view text) {
    const UpperBytes& upper = Upper();
    for (const wchar_t ch : text) {
        if (ch == L'\r' || ch == L'\n' || ch == L'\0')
            *out++ = ' ';
        else if (static_cast<std::uint32_t>(ch) < 0x80)
            *out++ = static_cast<char>(ch);
        else
            *out++ = upper.Of(ch);
    }
    return out;
}

bool AnsiGivesBack(std::wstring_view text) {
    const UpperBytes& upper = Upper();
    for (const wchar_t ch : text) {
        if (ch == L'\r' || ch == L'\n' || ch == L'\0') return false;
        if (static_cast<std::uint32_t>(ch) >= 0x80 && !upper.Holds(ch)) return false;
    }
    return true;
}

std::wstring TextOfAnsi(std::string_view bytes) {
    const UpperBytes& upper = Upper();
    std::wstring text(bytes.size(), L'\0');
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        text[at] = byte < 0x80 ? static_cast<wchar_t>(byte) : upper.CharOf(bytes[at]);
    }
    return text;
}

void AppendAnsiLineText(std::string& bytes, std::wstring_view text) {
    const std::size_t start = bytes.size();
    // One byte a character, so the size is known beforehand; data() is taken after the resize,
    // which may move the buffer.
    bytes.resize(start + text.size());
    WriteAnsiLineText(bytes.data() + start, text);
}

}  // namespace start
