#include "platform/base/strings/Utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/base/strings/AsciiRuns.h"
#include "platform/base/strings/Utf16Units.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// A sequence as its bytes are laid out: the lead and its continuations. The code point may
// still be overlong, a surrogate or past U+10FFFF; length 0 when the bytes are no sequence.
struct Sequence {
    char32_t cp = 0;
    std::size_t length = 0;
};

Sequence ReadSequence(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1};
    std::size_t extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return {};
    }
    if (i + extra >= text.size()) return {};
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(c)) return {};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, extra + 1};
}

bool IsOverlongOrTooLarge(const Sequence& s) {
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    return s.cp < kMin[s.length] || s.cp > 0x10FFFF;
}

bool IsSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// Decodes one code point starting at bytes[i]; advances i. Malformed input yields U+FFFD
// and skips one byte, a well-formed sequence of a code point that may not stand the whole
// sequence, as lenient decoders do.
char32_t DecodeLenient(std::string_view bytes, std::size_t& i) {
    const Sequence s = ReadSequence(bytes, i);
    if (s.length == 0) {
        ++i;
        return kReplacement;
    }
    i += s.length;
    return IsOverlongOrTooLarge(s) || IsSurrogate(s.cp) ? kReplacement : s.cp;
}

char32_t Storable(wchar_t ch) {
    const auto cp = static_cast<char32_t>(ch);
    return cp > 0x10FFFF || IsSurrogate(cp) ? kReplacement : cp;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

bool AsciiWord(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return (word & kHighBits) == 0;
}

// The length of a valid sequence of a character beyond ASCII at bytes[i], 0 when the bytes
// there are not one (overlong, a surrogate, past U+10FFFF, cut short).
std::size_t ValidSequenceAt(const unsigned char* bytes, std::size_t i, std::size_t size) {
    const unsigned char c = bytes[i];
    const std::size_t left = size - i;
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && IsContinuation(bytes[i + 1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !IsContinuation(bytes[i + 1]) || !IsContinuation(bytes[i + 2])) return 0;
        if ((c == 0xE0 && bytes[i + 1] < 0xA0) || (c == 0xED && bytes[i + 1] >= 0xA0)) return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !IsContinuation(bytes[i + 1]) || !IsContinuation(bytes[i + 2]) ||
            !IsContinuation(bytes[i + 3]))
            return 0;
        if ((c == 0xF0 && bytes[i + 1] < 0x90) || (c == 0xF4 && bytes[i + 1] >= 0x90)) return 0;
        return 4;
    }
    return 0;
}

// Whether the bytes from i on could open a valid sequence that the end cuts short.
bool CutShortAt(const unsigned char* bytes, std::size_t i, std::size_t size) {
    const unsigned char c = bytes[i];
    const std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                               : c >= 0xE0 && c <= 0xEF ? 3
                               : c >= 0xF0 && c <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || size - i >= length) return false;
    for (std::size_t k = i + 1; k < size; ++k) {
        if (!IsContinuation(bytes[k])) return false;
    }
    if (size - i >= 2) {
        const unsigned char next = bytes[i + 1];
        if ((c == 0xE0 && next < 0xA0) || (c == 0xED && next >= 0xA0) ||
            (c == 0xF0 && next < 0x90) || (c == 0xF4 && next >= 0x90))
            return false;
    }
    return true;
}

constexpr std::size_t kRun = 16;

// How many of the 16 bytes from p on, before the first that needs a closer look, are
// printable ASCII, tabs and line breaks: the bulk of any text.
std::size_t PlainRun(const unsigned char* p) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed, bytes from 0x80 on compare below the blank along with the control characters.
    const __m128i belowBlank = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
    const __m128i allowed = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x9)),
                                         _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(0xA)),
                                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0xD))));
    const auto closer =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(allowed, belowBlank)));
    return closer == 0 ? kRun : static_cast<std::size_t>(__builtin_ctz(closer));
#else
    std::size_t n = 0;
    while (n < kRun && (p[n] - 0x20u < 0x60u || p[n] == 0x9 || p[n] == 0xA || p[n] == 0xD)) ++n;
    return n;
#endif
}

// How many of the 16 bytes from p on are printable ASCII, tabs, line breaks and whole
// two-byte characters (Cyrillic, the rest of Europe), the bulk of a text beyond ASCII:
// 16, 15 when the last byte opens a character the next run holds, else 0.
std::size_t PlainOrTwoByteRun(const unsigned char* p) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed: bytes from 0x80 on are negative, continuations (0x80-0xBF) below -64, and the
    // leads of two bytes that are not overlong (0xC2-0xDF) from -62 to -33.
    const __m128i continuation = _mm_cmplt_epi8(bytes, _mm_set1_epi8(-64));
    const __m128i lead = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-63)),
                                       _mm_cmplt_epi8(bytes, _mm_set1_epi8(-32)));
    const __m128i allowed = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x9)),
                                         _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(0xA)),
                                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0xD))));
    const __m128i ascii = _mm_cmpgt_epi8(bytes, _mm_set1_epi8(0x1F));
    const __m128i fine =
        _mm_or_si128(_mm_or_si128(ascii, allowed), _mm_or_si128(continuation, lead));
    if (_mm_movemask_epi8(fine) != 0xFFFF) return 0;
    const auto leads = static_cast<unsigned>(_mm_movemask_epi8(lead));
    const auto continuations = static_cast<unsigned>(_mm_movemask_epi8(continuation));
    // Each lead followed by one continuation.
    if (continuations != ((leads << 1) & 0xFFFF)) return 0;
    return (leads & 0x8000) == 0 ? kRun : kRun - 1;
#else
    (void)p;
    return 0;
#endif
}

#if defined(__x86_64__) && defined(__GNUC__)
// PlainOrTwoByteRun 32 bytes at a time, on processors that have the wider registers, for as
// long as the blocks pass; how many of the `size` bytes from p on passed, never ending on a
// lead. Every step is 32 bytes, a lead at a block's end carried to the next: a step that
// hung on the blocks' contents would wait for each block's test before loading the next.
__attribute__((target("avx2"))) std::size_t PlainOrTwoByteRuns(const unsigned char* p,
                                                               std::size_t size) {
    std::size_t i = 0;
    std::uint32_t carried = 0;  // the last block ended on a lead
    for (; i + 32 <= size; i += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i continuation = _mm256_cmpgt_epi8(_mm256_set1_epi8(-64), bytes);
        const __m256i lead = _mm256_and_si256(_mm256_cmpgt_epi8(bytes, _mm256_set1_epi8(-63)),
                                              _mm256_cmpgt_epi8(_mm256_set1_epi8(-32), bytes));
        const __m256i allowed =
            _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(0x9)),
                            _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(0xA)),
                                            _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(0xD))));
        const __m256i ascii = _mm256_cmpgt_epi8(bytes, _mm256_set1_epi8(0x1F));
        const __m256i fine =
            _mm256_or_si256(_mm256_or_si256(ascii, allowed), _mm256_or_si256(continuation, lead));
        if (static_cast<unsigned>(_mm256_movemask_epi8(fine)) != 0xFFFFFFFFu) break;
        const auto leads = static_cast<std::uint32_t>(_mm256_movemask_epi8(lead));
        const auto continuations = static_cast<std::uint32_t>(_mm256_movemask_epi8(continuation));
        if (continuations != (static_cast<std::uint32_t>(leads << 1) | carried)) break;
        carried = leads >> 31;
    }
    return i - carried;
}

bool HasWideRegisters() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
std::size_t PlainOrTwoByteRuns(const unsigned char*, std::size_t) { return 0; }
bool HasWideRegisters() { return false; }
#endif

#if defined(__SSE2__)
// Decodes the two-byte characters (leads 0xC2-0xDF, each with its continuation) that the
// sixteen or eight bytes from p on begin with into out, which has room for eight characters,
// past what it decodes too; returns how many.
std::size_t DecodeTwoByteStep(const unsigned char* p, std::size_t bytes, wchar_t* out) {
    const auto* at = reinterpret_cast<const __m128i*>(p);
    const __m128i v = bytes == 16 ? _mm_loadu_si128(at) : _mm_loadl_epi64(at);
    // Each sixteen bits a character: the lead in the low byte, the continuation in the high.
    const __m128i shaped = _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(-0x3F20)),  // 0xC0E0
                                           _mm_set1_epi16(-0x7F40));                   // 0x80C0
    const __m128i overlong =
        _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(0x1E)), _mm_setzero_si128());
    const unsigned lanes = bytes == 16 ? 0xFFFF : 0xFF;
    const unsigned pairs =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(overlong, shaped))) & lanes;
    const auto count = static_cast<std::size_t>(__builtin_ctz(~pairs)) / 2;
    if (count == 0) return 0;
    const __m128i cp = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, _mm_set1_epi16(0x1F)), 6),
                                    _mm_and_si128(_mm_srli_epi16(v, 8), _mm_set1_epi16(0x3F)));
    auto* to = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(to, _mm_unpacklo_epi16(cp, _mm_setzero_si128()));
    _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(cp, _mm_setzero_si128()));
    return count;
}
#endif

// DecodeUtf8 from the first character beyond ASCII on (at `i`, `out` where it goes): apart, so
// that the ASCII texts most calls decode pay for none of its registers.
[[gnu::noinline]] std::size_t DecodeFrom(std::string_view utf8, std::size_t i, wchar_t* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    wchar_t* const start = out - i;
    while (i < size) {
        // Cyrillic and the rest of two bytes come in words: up to eight characters a step.
#if defined(__SSE2__)
        for (std::size_t decoded = 8; decoded == 8 && i + 8 <= size;) {
            decoded = DecodeTwoByteStep(p + i, i + 16 <= size ? 16 : 8, out);
            out += decoded;
            i += 2 * decoded;
        }
#endif
        while (i + 1 < size && p[i] - 0xC2u <= 0xDFu - 0xC2u && IsContinuation(p[i + 1])) {
            *out++ = static_cast<wchar_t>(((p[i] & 0x1F) << 6) | (p[i + 1] & 0x3F));
            i += 2;
        }
        if (i < size && p[i] >= 0x80) *out++ = static_cast<wchar_t>(DecodeLenient(utf8, i));
        const std::size_t ascii = WidenAsciiRun(utf8.substr(i), out);
        out += ascii;
        i += ascii;
    }
    return static_cast<std::size_t>(out - start);
}

}  // namespace

std::size_t DecodeUtf8(std::string_view utf8, wchar_t* out) {
    const std::size_t ascii = WidenAsciiRun(utf8, out);
    return ascii == utf8.size() ? ascii : DecodeFrom(utf8, ascii, out + ascii);
}

void AppendUtf8ToWide(std::string_view utf8, std::wstring& out) {
    const std::size_t old = out.size();
    out.resize(old + utf8.size());
    out.resize(old + DecodeUtf8(utf8, out.data() + old));
}

namespace {

// Writes the UTF-8 form of a code point at `out`; returns where it ends.
char* EncodeCodePoint(char32_t cp, char* out) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

void AppendCodePoint(char32_t cp, std::string& out) {
    char bytes[4];
    out.append(bytes, EncodeCodePoint(cp, bytes));
}

void AppendWideToUtf8(std::wstring_view wide, std::string& out) {
    // Written in place, piece by piece into room for the piece's longest form, ASCII runs many
    // characters a step: a byte at a time through the string costs several times as much.
    constexpr std::size_t kPiece = 4096;
    constexpr std::size_t kLongest = 4;
    for (std::size_t from = 0; from < wide.size(); from += kPiece) {
        const std::wstring_view piece = wide.substr(from, kPiece);
        const std::size_t old = out.size();
        out.resize(old + kLongest * piece.size());
        char* const start = out.data() + old;
        char* at = start;
        for (std::size_t i = 0; i < piece.size();) {
            const std::size_t ascii = WriteAsciiRun(piece.substr(i), at, 0, 0x7F);
            at += ascii;
            i += ascii;
            // Characters beyond ASCII come in words (Cyrillic): the whole word at once.
            while (i < piece.size() && static_cast<char32_t>(piece[i]) >= 0x80)
                at = EncodeCodePoint(Storable(piece[i++]), at);
        }
        out.resize(old + static_cast<std::size_t>(at - start));
    }
}

std::wstring Utf8ToWide(std::string_view utf8) {
    std::wstring out;
    AppendUtf8ToWide(utf8, out);
    return out;
}

std::size_t Utf8Size(std::wstring_view wide) {
    const auto size = [](wchar_t ch) -> std::size_t {
        const char32_t cp = Storable(ch);
        return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    };
    std::size_t bytes = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    // Below U+D800 a character takes one byte, one more from U+0080 and one more from U+0800:
    // counted four at a time, in lanes that gather the extra bytes as negative counts.
    const __m128i negative = _mm_set1_epi32(-1);
    const __m128i surrogates = _mm_set1_epi32(0xD800);
    const __m128i twoBytes = _mm_set1_epi32(0x7F);
    const __m128i threeBytes = _mm_set1_epi32(0x7FF);
    __m128i extra = _mm_setzero_si128();
    for (; i + 4 <= wide.size(); i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide.data() + i));
        const __m128i plain =
            _mm_and_si128(_mm_cmpgt_epi32(v, negative), _mm_cmplt_epi32(v, surrogates));
        if (_mm_movemask_epi8(plain) != 0xFFFF) {
            for (std::size_t k = 0; k < 4; ++k) bytes += size(wide[i + k]);
            continue;
        }
        bytes += 4;
        extra = _mm_add_epi32(
            extra, _mm_add_epi32(_mm_cmpgt_epi32(v, twoBytes), _mm_cmpgt_epi32(v, threeBytes)));
    }
    alignas(16) std::int32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), extra);
    for (const std::int32_t lane : lanes) bytes += static_cast<std::size_t>(-std::int64_t{lane});
#endif
    for (; i < wide.size(); ++i) bytes += size(wide[i]);
    return bytes;
}

std::string WideToUtf8(std::wstring_view wide) {
    std::string out;
    AppendWideToUtf8(wide, out);
    return out;
}

std::wstring Utf16ToWide(std::u16string_view utf16) {
    std::wstring out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(unit)) {
            unit = kReplacement;
        }
        out += static_cast<wchar_t>(unit);
    }
    return out;
}

namespace {

// Writes the leading characters of `wide` below U+8000, which are their own UTF-16 units, at
// `out`; returns how many. Eight a step where the processor allows: most texts are such runs.
std::size_t WriteUtf16Run(std::wstring_view wide, unsigned char* out) {
    std::size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    // Unsigned below 0x8000 is the high seventeen bits clear; such values pack exactly.
    const __m128i high = _mm_set1_epi32(~0x7FFF);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= wide.size(); i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide.data() + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide.data() + i + 4));
        const __m128i bits = _mm_and_si128(_mm_or_si128(a, b), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(bits, zero)) != 0xFFFF) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), _mm_packs_epi32(a, b));
    }
#endif
    for (; i < wide.size() && static_cast<char32_t>(wide[i]) < 0x8000; ++i) {
        const auto unit = static_cast<char16_t>(wide[i]);
        std::memcpy(out + 2 * i, &unit, sizeof unit);
    }
    return i;
}

}  // namespace

std::size_t EncodeUtf16(std::wstring_view wide, unsigned char* out) {
    std::size_t units = 0;
    const auto put = [&](char32_t unit) {
        const auto value = static_cast<char16_t>(unit);
        std::memcpy(out + 2 * units++, &value, sizeof value);
    };
    for (std::size_t i = 0; i < wide.size();) {
        const std::size_t run = WriteUtf16Run(wide.substr(i), out + 2 * units);
        i += run;
        units += run;
        if (i == wide.size()) break;
        char32_t cp = Storable(wide[i++]);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return units;
}

std::u16string WideToUtf16(std::wstring_view wide) {
    std::u16string out(2 * wide.size(), u'\0');
    out.resize(EncodeUtf16(wide, reinterpret_cast<unsigned char*>(out.data())));
    return out;
}

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const Sequence s = ReadSequence(text, i);
    if (s.length == 0 || IsOverlongOrTooLarge(s)) {
        ++i;
        return kNotUtf8;
    }
    i += s.length;
    return s.cp;
}

std::size_t CountCodePoints(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return !IsContinuation(static_cast<unsigned char>(c));
    }));
}

bool HasNonAscii(std::string_view text) {
    return !std::all_of(text.begin(), text.end(), IsAsciiByte);
}

std::size_t ValidUtf8Prefix(std::string_view text, bool& invalid) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    invalid = false;
    std::size_t i = 0;
    // Runs of ASCII and of two-byte characters in blocks first, as CheckUtf8Text takes them.
    const bool wide = HasWideRegisters();
    while (i < size) {
        if (wide) {
            i += PlainOrTwoByteRuns(bytes + i, size - i);
            if (i == size) break;
        }
        if (i + kRun <= size) {
            if (const std::size_t checked = PlainOrTwoByteRun(bytes + i)) {
                i += checked;
                continue;
            }
        }
        if (i + 8 <= size && AsciiWord(text.data() + i)) {
            i += 8;
        } else if (bytes[i] < 0x80) {
            ++i;
        } else if (const std::size_t length = ValidSequenceAt(bytes, i, size)) {
            i += length;
        } else {
            invalid = !CutShortAt(bytes, i, size);
            return i;
        }
    }
    return i;
}

bool IsValidUtf8(std::string_view bytes) { return CheckUtf8Text(bytes) != Utf8Verdict::Malformed; }

Utf8Verdict CheckUtf8Text(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    Utf8Verdict verdict = Utf8Verdict::Clean;
    std::size_t i = 0;
    const bool wide = HasWideRegisters();
    while (i < size) {
        if (wide) {
            i += PlainOrTwoByteRuns(bytes + i, size - i);
            if (i == size) break;
        }
        if (i + kRun <= size) {
            if (const std::size_t checked = PlainOrTwoByteRun(bytes + i)) {
                i += checked;
                continue;
            }
            const std::size_t run = PlainRun(bytes + i);
            i += run;
            if (run == kRun) continue;
        }
        const unsigned char c = bytes[i];
        if (c - 0x20u < 0x60u) {
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // Cyrillic and the rest of two bytes come in words: all of the word at once.
            do {
                if (i + 1 >= size || !IsContinuation(bytes[i + 1])) return Utf8Verdict::Malformed;
                i += 2;
            } while (i < size && bytes[i] >= 0xC2 && bytes[i] <= 0xDF);
        } else if (c < 0x20) {
            if (c != 0x9 && c != 0xA && c != 0xD) verdict = Utf8Verdict::Disallowed;
            ++i;
        } else if (const std::size_t length = ValidSequenceAt(bytes, i, size)) {
            if (c == 0xEF && bytes[i + 1] == 0xBF && bytes[i + 2] >= 0xBE)
                verdict = Utf8Verdict::Disallowed;  // U+FFFE, U+FFFF
            i += length;
        } else {
            return Utf8Verdict::Malformed;
        }
    }
    return verdict;
}

}  // namespace platform
