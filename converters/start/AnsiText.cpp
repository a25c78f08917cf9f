#include "converters/start/AnsiText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/base/strings/AnsiCodePage.h"

namespace start {
namespace {

// Every character Windows-1251 holds lies below U+2200 (the highest is U+2122).
constexpr std::size_t kTableSize = 0x2200;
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
            if (wide.size() != 1 || static_cast<std::uint32_t>(wide[0]) >= kTableSize) continue;
            if (platform::WideToAnsi(wide) != one) continue;
            m_bytes[static_cast<std::size_t>(wide[0])] = static_cast<unsigned char>(byte);
        }
    }

    char Of(wchar_t ch) const {
        const auto code = static_cast<std::uint32_t>(ch);
        const unsigned char byte = code < kTableSize ? m_bytes[code] : kMissing;
        return byte == kMissing ? '?' : static_cast<char>(byte);
    }

private:
    std::array<unsigned char, kTableSize> m_bytes;
};

const UpperBytes& Upper() {
    static const UpperBytes table;
    return table;
}

// Whether the character is printable ASCII, written as its own byte.
bool IsPrintableAscii(wchar_t ch) { return static_cast<std::uint32_t>(ch) - 0x20u < 0x60u; }

// Writes the leading characters that are printable ASCII, eight a step while all eight are;
// returns how many it wrote.
std::size_t WritePrintableAscii(char* out, std::wstring_view text) {
    std::size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    const __m128i below = _mm_set1_epi32(0x1F);
    const __m128i above = _mm_set1_epi32(0x7F);
    for (; i + 8 <= text.size(); i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 4));
        const __m128i printable =
            _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(a, below), _mm_cmplt_epi32(a, above)),
                          _mm_and_si128(_mm_cmpgt_epi32(b, below), _mm_cmplt_epi32(b, above)));
        if (_mm_movemask_epi8(printable) != 0xFFFF) break;
        const __m128i halves = _mm_packs_epi32(a, b);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(halves, halves));
    }
    // Most values are shorter than eight: four more at once.
    if (i + 4 <= text.size()) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i printable =
            _mm_and_si128(_mm_cmpgt_epi32(a, below), _mm_cmplt_epi32(a, above));
        if (_mm_movemask_epi8(printable) == 0xFFFF) {
            const __m128i halves = _mm_packs_epi32(a, a);
            const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(halves, halves));
            std::memcpy(out + i, &bytes, sizeof bytes);
            i += 4;
        }
    }
#endif
    for (; i < text.size() && IsPrintableAscii(text[i]); ++i) out[i] = static_cast<char>(text[i]);
    return i;
}

// The characters from the first that is not printable ASCII on, through the table.
[[gnu::noinline]] char* WriteUnusualText(char* out, std::wstring_view text) {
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

}  // namespace

char* WriteAnsiLineText(char* out, std::wstring_view text) {
    // Most texts are printable ASCII, and the rest mostly begin so.
    const std::size_t plain = WritePrintableAscii(out, text);
    return plain == text.size() ? out + plain : WriteUnusualText(out + plain, text.substr(plain));
}

void AppendAnsiLineText(std::string& bytes, std::wstring_view text) {
    const std::size_t start = bytes.size();
    bytes.resize(start + text.size());
    WriteAnsiLineText(bytes.data() + start, text);
}

}  // namespace start
