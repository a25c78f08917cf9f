#include "platform/xml/XmlText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KEST_XML_AVX2 1
#endif
#include <cstdint>
#include <cwchar>

namespace platform::xml {

namespace {

struct Entity {
    std::string_view name;
    char ch;
};

constexpr Entity kEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};

bool IsXmlChar(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

bool IsNameStart(char32_t c) {
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c) {
    return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The length of the UTF-8 sequence that `lead` opens, 0 for a byte that opens none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// Decodes the sequence at text[i] of `length` bytes; 0xFFFFFFFF when it is malformed or
// overlong. Surrogates are decoded as they are written.
char32_t DecodeAt(std::string_view text, std::size_t i, int length) {
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t kMalformed = 0xFFFFFFFF;
    if (length == 0 || i + length > text.size()) return kMalformed;
    char32_t cp = static_cast<unsigned char>(text[i]) & kLeadMask[length];
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return kMalformed;
        cp = (cp << 6) | (c & 0x3F);
    }
    return cp < kMin[length] || cp > 0x10FFFF ? kMalformed : cp;
}

constexpr std::size_t kRun = 16;

// How many of the 16 bytes from p on, before the first that needs a closer look, are
// printable ASCII, tabs and line breaks: the bulk of any document.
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

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// How many of the 16 bytes from p on are printable ASCII, tabs, line breaks and whole
// two-byte characters (Cyrillic, the rest of Europe), the bulk of a document beyond ASCII:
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

#if defined(KEST_XML_AVX2)
// PlainOrTwoByteRun 32 bytes at a time, on processors that have the wider registers, for as
// long as the blocks pass; how many of the `size` bytes from p on passed.
__attribute__((target("avx2"))) std::size_t PlainOrTwoByteRuns(const unsigned char* p,
                                                               std::size_t size) {
    std::size_t i = 0;
    while (i + 32 <= size) {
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
        if (continuations != static_cast<std::uint32_t>(leads << 1)) break;
        i += (leads & 0x80000000u) == 0 ? 32 : 31;
    }
    return i;
}

bool HasWideRegisters() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
std::size_t PlainOrTwoByteRuns(const unsigned char*, std::size_t) { return 0; }
bool HasWideRegisters() { return false; }
#endif

// The length of a valid UTF-8 sequence at bytes[i] of a multi-byte character, 0 when the
// bytes there are not one (overlong, a surrogate, past U+10FFFF, cut short).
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

bool IsDigitOf(char d, bool hex, int& value) {
    value = -1;
    if (d >= '0' && d <= '9') value = d - '0';
    if (hex && d >= 'a' && d <= 'f') value = d - 'a' + 10;
    if (hex && d >= 'A' && d <= 'F') value = d - 'A' + 10;
    return value >= 0;
}

// A reference at the start of raw (an &): its length and the text it stands for, which is
// empty for a named entity that is not predefined.
struct Reference {
    ReferenceKind kind = ReferenceKind::Bad;
    std::size_t length = 0;
    char32_t ch = 0;
};

Reference ReadReference(std::string_view raw) {
    Reference ref;
    const std::size_t semicolon = raw.find(';', 1);
    if (semicolon == std::string_view::npos) return ref;
    const std::string_view body = raw.substr(1, semicolon - 1);
    ref.length = semicolon + 1;
    if (!body.empty() && body[0] == '#') {
        const bool hex = body.size() > 1 && body[1] == 'x';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8) return ref;
        char32_t cp = 0;
        for (const char d : digits) {
            int value = 0;
            if (!IsDigitOf(d, hex, value)) return ref;
            cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(value);
        }
        if (!IsXmlChar(cp)) return ref;
        ref.kind = ReferenceKind::Resolved;
        ref.ch = cp;
        return ref;
    }
    if (!IsXmlName(body)) return ref;
    ref.kind = ReferenceKind::Undefined;
    for (const Entity& entity : kEntities) {
        if (entity.name == body) {
            ref.kind = ReferenceKind::Resolved;
            ref.ch = static_cast<unsigned char>(entity.ch);
        }
    }
    return ref;
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Replaces each character of `text` that `replacement` names (nullptr: kept as it is).
template <class Replacement>
std::string Escaped(std::string_view text, Replacement replacement) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (const char* with = replacement(c)) {
            out += with;
        } else {
            out += c;
        }
    }
    return out;
}

const char* MarkupCharacter(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '\r':
            return "&#13;";
        default:
            return nullptr;
    }
}

const char* AttributeCharacter(char c) {
    switch (c) {
        case '"':
            return "&quot;";
        case '\t':
            return "&#9;";
        case '\n':
            return "&#10;";
        case '\r':
            return "&#13;";
        default:
            return MarkupCharacter(c);
    }
}

}  // namespace

std::string EscapeText(std::string_view text) { return Escaped(text, MarkupCharacter); }

std::string EscapeAttribute(std::string_view value) { return Escaped(value, AttributeCharacter); }

std::string Unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find('&', i);
        out.append(raw.substr(i, amp == std::string_view::npos ? raw.npos : amp - i));
        if (amp == std::string_view::npos) break;
        const Reference ref = ReadReference(raw.substr(amp));
        if (ref.kind == ReferenceKind::Resolved) {
            AppendUtf8(ref.ch, out);
            i = amp + ref.length;
        } else {
            const std::size_t length = ref.kind == ReferenceKind::Undefined ? ref.length : 1;
            out.append(raw.substr(amp, length));
            i = amp + length;
        }
    }
    return out;
}

ReferenceKind KindOfReference(std::string_view raw) { return ReadReference(raw).kind; }

std::size_t FindDisallowedChar(std::wstring_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsXmlChar(static_cast<char32_t>(text[i]))) return i;
    }
    return std::wstring_view::npos;
}

std::size_t FindDisallowedChar(std::string_view utf8, char32_t& found) {
    for (std::size_t i = 0; i < utf8.size();) {
        const int length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        const char32_t cp = DecodeAt(utf8, i, length);
        if (!IsXmlChar(cp)) {
            found = cp;
            return i;
        }
        i += static_cast<std::size_t>(length);
    }
    return std::string_view::npos;
}

Utf8Verdict ScanUtf8(std::string_view text) {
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

std::wstring CodePointName(char32_t ch) {
    wchar_t text[16];
    std::swprintf(text, 16, L"U+%04X", static_cast<unsigned>(ch));
    return text;
}

bool IsXmlName(std::wstring_view name) {
    if (name.empty() || !IsNameStart(static_cast<char32_t>(name[0]))) return false;
    for (const wchar_t c : name.substr(1)) {
        if (!IsNameChar(static_cast<char32_t>(c))) return false;
    }
    return true;
}

bool IsXmlName(std::string_view utf8) {
    if (utf8.empty()) return false;
    for (std::size_t i = 0; i < utf8.size();) {
        const int length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        const char32_t cp = DecodeAt(utf8, i, length);
        if (!(i == 0 ? IsNameStart(cp) : IsNameChar(cp))) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

bool IsXmlSpace(wchar_t ch) { return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n'; }

}  // namespace platform::xml
