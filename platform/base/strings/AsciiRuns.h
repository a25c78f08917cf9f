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

#if defined(__SSE2__)
namespace ascii_runs {

// The high bits of the bytes of v, one a byte: zero when all are ASCII.
inline int HighBits(__m128i v) { return _mm_movemask_epi8(v); }

// Widens the low eight bytes of v, which are ASCII, into out.
inline void WidenEight(__m128i v, wchar_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i halves = _mm_unpacklo_epi8(v, zero);
    auto* at = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(at, _mm_unpacklo_epi16(halves, zero));
    _mm_storeu_si128(at + 1, _mm_unpackhi_epi16(halves, zero));
}

inline void WidenSixteen(__m128i v, wchar_t* out) {
    WidenEight(v, out);
    WidenEight(_mm_srli_si128(v, 8), out + 8);
}

// Loads eight or four bytes into the low lanes.
template <std::size_t kStep>
__m128i LoadLow(const char* p) {
    static_assert(kStep == 8 || kStep == 4);
    if constexpr (kStep == 8) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    int bytes = 0;
    std::memcpy(&bytes, p, sizeof bytes);
    return _mm_cvtsi32_si128(bytes);
}

// Widens the low eight or four bytes of v, which are ASCII, into out.
template <std::size_t kStep>
void WidenLow(__m128i v, wchar_t* out) {
    if constexpr (kStep == 8) {
        WidenEight(v, out);
    } else {
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_unpacklo_epi16(_mm_unpacklo_epi8(v, zero), zero));
    }
}

// Widens a text of kStep to twice kStep bytes by its first and last kStep bytes, which may
// overlap, when it is ASCII throughout; whether it was.
template <std::size_t kStep>
bool WidenByEnds(const char* p, std::size_t size, wchar_t* out) {
    const __m128i first = LoadLow<kStep>(p);
    const __m128i last = LoadLow<kStep>(p + size - kStep);
    if (HighBits(_mm_or_si128(first, last)) != 0) return false;
    WidenLow<kStep>(first, out);
    WidenLow<kStep>(last, out + size - kStep);
    return true;
}

}  // namespace ascii_runs
#endif

// Widens the leading ASCII bytes of `bytes` into `out`, which has room for them; returns how
// many. A text of four bytes or more that is ASCII to its end, as most names and values are,
// is widened in at most a few steps that may overlap. Inline: its callers run it for every
// short text they read.
inline std::size_t WidenAsciiRun(std::string_view bytes, wchar_t* out) {
    const std::size_t size = bytes.size();
    const char* const p = bytes.data();
    std::size_t i = 0;
#if defined(__SSE2__)
    using namespace ascii_runs;
    static_assert(sizeof(wchar_t) == 4);
    if (size >= 16) {
        for (; i + 16 <= size; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            if (HighBits(v) != 0) break;
            WidenSixteen(v, out + i);
        }
        if (i + 16 > size && i < size) {
            // The last sixteen bytes, over some already widened.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + size - 16));
            if (HighBits(v) == 0) {
                WidenSixteen(v, out + size - 16);
                return size;
            }
        }
    } else if (size >= 8 ? WidenByEnds<8>(p, size, out)
                         : size >= 4 && WidenByEnds<4>(p, size, out)) {
        return size;
    }
#endif
    for (; i < size && static_cast<unsigned char>(p[i]) < 0x80; ++i)
        out[i] = static_cast<wchar_t>(p[i]);
    return i;
}

}  // namespace platform
