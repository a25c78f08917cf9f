#pragma once
// Runs of ASCII in wide text written out as their bytes, eight characters a step where the
// processor allows, and runs of ASCII bytes widened, sixteen a step: most text of files is such
// runs, and a character at a time costs several times as much.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstddef>
#include <cstring>
#include <string_view>

namespace platform {

// Writes the leading characters of `text` that lie from `lowest` to `highest` (ASCII both) as
// their bytes at `out`, which has room for them; returns how many. Inline: its callers run it
// for every short text they write.
inline std::size_t WriteAsciiRun(std::wstring_view text, char* out, wchar_t lowest,
                                 wchar_t highest) {
    std::size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    // Signed compares: a character past U+7FFFFFFF reads as negative, below any bound.
    const __m128i below = _mm_set1_epi32(lowest - 1);
    const __m128i above = _mm_set1_epi32(highest + 1);
    const auto inRange = [&](__m128i v) {
        return _mm_and_si128(_mm_cmpgt_epi32(v, below), _mm_cmplt_epi32(v, above));
    };
    for (; i + 8 <= text.size(); i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 4));
        if (_mm_movemask_epi8(_mm_and_si128(inRange(a), inRange(b))) != 0xFFFF) break;
        const __m128i halves = _mm_packs_epi32(a, b);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(halves, halves));
    }
    // Many texts are shorter than eight: four more at once.
    if (i + 4 <= text.size()) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        if (_mm_movemask_epi8(inRange(a)) == 0xFFFF) {
            const __m128i halves = _mm_packs_epi32(a, a);
            const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(halves, halves));
            std::memcpy(out + i, &bytes, sizeof bytes);
            i += 4;
        }
    }
#endif
    for (; i < text.size() && text[i] >= lowest && text[i] <= highest; ++i)
        out[i] = static_cast<char>(text[i]);
    return i;
}

// Widens the leading ASCII bytes of `bytes` into `out`, which has room for them; returns how
// many. Inline: its callers run it for every short text they read.
inline std::size_t WidenAsciiRun(std::string_view bytes, wchar_t* out) {
    std::size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        if (_mm_movemask_epi8(v) != 0) break;
        const __m128i low = _mm_unpacklo_epi8(v, zero);
        const __m128i high = _mm_unpackhi_epi8(v, zero);
        auto* at = reinterpret_cast<__m128i*>(out + i);
        _mm_storeu_si128(at, _mm_unpacklo_epi16(low, zero));
        _mm_storeu_si128(at + 1, _mm_unpackhi_epi16(low, zero));
        _mm_storeu_si128(at + 2, _mm_unpacklo_epi16(high, zero));
        _mm_storeu_si128(at + 3, _mm_unpackhi_epi16(high, zero));
    }
#endif
    for (; i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80; ++i)
        out[i] = static_cast<wchar_t>(bytes[i]);
    return i;
}

}  // namespace platform
