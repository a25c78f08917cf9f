#pragma once
// A short value's bytes in the START file, kept in the key beside its wide text: a save then
// copies them whole rather than reading the text from where it lies and converting it.

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "converters/start/AnsiText.h"

namespace start {

class ShortAnsiText {
public:
    static constexpr std::size_t kCapacity = 14;

    // Holds the text's bytes, as WriteAnsiLineText writes them, when they fit.
    void Assign(std::wstring_view text) {
        if (text.size() > kCapacity) {
            m_size = kNotHeld;
            return;
        }
        const std::size_t plain = platform::WriteAsciiRun(text, m_bytes.data(), L' ', L'~');
        std::uint8_t kind = kPlain;
        if (plain < text.size()) {
            WriteUnusualAnsiText(m_bytes.data() + plain, text.substr(plain));
            kind = AnsiGivesBack(text.substr(plain)) ? kSpelled : 0;
        }
        m_size = static_cast<std::uint8_t>(text.size() | kind);
    }
    // The same for a text of printable ASCII, such as a number's, given as its bytes.
    void AssignAscii(std::string_view text) {
        if (text.size() > kCapacity) {
            m_size = kNotHeld;
            return;
        }
        CopyShort(m_bytes.data(), text.data(), text.size());
        m_size = static_cast<std::uint8_t>(text.size() | kPlain);
    }
    bool Held() const { return m_size != kNotHeld; }
    // True when the text assigned was printable ASCII, so that its bytes spell it whole.
    bool Plain() const { return Held() && (m_size & kPlain) != 0; }
    // True when the bytes give the text assigned back (TextOfAnsi), as printable ASCII does.
    bool Spelled() const { return Held() && (m_size & (kPlain | kSpelled)) != 0; }
    std::string_view Bytes() const { return {m_bytes.data(), Size()}; }
    // Copies the bytes to `out`, which has room for kCapacity; returns where they end.
    char* CopyTo(char* out) const {
        std::memcpy(out, m_bytes.data(), kCapacity);
        return out + Size();
    }

private:
    static constexpr std::uint8_t kNotHeld = 0xFF;
    static constexpr std::uint8_t kPlain = 0x80;
    static constexpr std::uint8_t kSpelled = 0x40;

    std::size_t Size() const { return m_size & ~(kPlain | kSpelled); }
    // Copies `size` bytes, at most kCapacity, in moves of a fixed length that may overlap: a
    // number's few bytes cost less so than through a call for their length.
    static void CopyShort(char* to, const char* from, std::size_t size) {
        if (size >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + size - 4, from + size - 4, 4);
        } else if (size != 0) {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
    }

    std::uint8_t m_size = kNotHeld;
    std::array<char, kCapacity> m_bytes{};
};

}  // namespace start
