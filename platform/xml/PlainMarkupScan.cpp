#include "platform/xml/PlainMarkupScan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

// Deeper nesting is left to the full reader, which refuses it.
constexpr std::size_t kMaxDepth = 1000;
// Offsets are kept in 31 bits; more attributes than this are left to the full reader.
constexpr std::size_t kMaxText = 0x7FFFFFFF;
constexpr std::size_t kMaxAttributes = 64;

enum CharClass : unsigned char { kOther = 0, kNameChar = 1, kNameStart = 2, kBlank = 4 };

constexpr std::array<unsigned char, 256> MakeClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = 'a'; c <= 'z'; ++c) classes[c] = kNameStart | kNameChar;
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kNameStart | kNameChar;
    for (int c = '0'; c <= '9'; ++c) classes[c] = kNameChar;
    classes['_'] = classes[':'] = kNameStart | kNameChar;
    classes['-'] = classes['.'] = kNameChar;
    classes[' '] = classes['\t'] = classes['\r'] = classes['\n'] = kBlank;
    return classes;
}

constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

bool Is(char c, CharClass what) { return (kClasses[static_cast<unsigned char>(c)] & what) != 0; }

// Where the first of a, b or c lies in [from, end), or end.
template <char a, char b, char c>
std::size_t FindAny(std::string_view text, std::size_t from, std::size_t end) {
    const char* p = text.data();
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    // Reads on past `end` while the text lasts: short ranges are the usual ones.
    for (; i < end && i + 16 <= text.size(); i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit =
            _mm_or_si128(_mm_cmpeq_epi8(bytes, va),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, vb), _mm_cmpeq_epi8(bytes, vc)));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit)))
            return std::min(end, i + static_cast<std::size_t>(__builtin_ctz(mask)));
    }
#endif
    for (; i < end; ++i) {
        if (p[i] == a || p[i] == b || p[i] == c) return i;
    }
    return end;
}

// Whether the '&' that `from` starts is a reference the text may hold without a document
// type; the usual entities are told at once.
bool ReferenceResolves(std::string_view from) {
    static constexpr std::string_view kUsual[] = {"&amp;", "&lt;", "&gt;", "&quot;"};
    for (const std::string_view usual : kUsual) {
        if (from.size() >= usual.size() && from[1] == usual[1] &&
            std::memcmp(from.data(), usual.data(), usual.size()) == 0)
            return true;
    }
    return KindOfReference(from) == ReferenceKind::Resolved;
}

// Whether the characters between from and end may stand in an attribute value: every '&' a
// reference, and no '<'.
bool MayStandInValue(std::string_view text, std::size_t from, std::size_t end) {
    for (std::size_t at = FindAny<'&', '<', '<'>(text, from, end); at < end;
         at = FindAny<'&', '<', '<'>(text, at + 1, end)) {
        if (text[at] == '<' || !ReferenceResolves(text.substr(at, end - at))) return false;
    }
    return true;
}

// Whether the bytes from `at` on are `name`; names are short, a call to compare them costs more.
bool SameBytes(const char* at, std::string_view name) {
    for (const char c : name) {
        if (*at++ != c) return false;
    }
    return true;
}

struct OpenElement {
    std::uint32_t tagBegin;
    std::uint32_t tagEnd;
    std::uint32_t nameLength;
    bool startAsWritten;  // as the tree writes a start tag anew
    bool hasChild = false;
};

class Scanner {
public:
    Scanner(std::string_view text, TextForms& forms, RawValues& raw)
        : m_text(text), m_forms(forms), m_raw(raw) {}

    bool Scan() {
        if (m_text.size() > kMaxText) return false;
        m_forms.clear();
        m_raw = {};
        // Values with references are few: a guess at their room saves most regrowing.
        m_raw.bytes.reserve(m_text.size() / 16);
        std::size_t i = 0;
        if (m_text.starts_with("<?xml") && !ReadDeclaration(i)) return false;
        bool topElement = false;
        while (i < m_text.size()) {
            // Most runs are the blanks that lay out the lines, told without a search.
            const std::size_t blanksEnd = SkipBlanks(i);
            if (blanksEnd == m_text.size() || m_text[blanksEnd] == '<') {
                if (blanksEnd > i) ReadBlanks(blanksEnd);
                i = blanksEnd;
            } else {
                bool mayStand = true;
                bool referenced = false;
                // Blanks that data follows belong to it.
                const std::size_t lt = EndOfRun(blanksEnd, mayStand, referenced);
                if (!ReadData(mayStand)) return false;
                if (referenced) KeepRaw(i, lt);
                i = lt;
            }
            if (i == m_text.size()) break;
            if (i + 1 < m_text.size() && m_text[i + 1] == '/') {
                if (!ReadEndTag(i)) return false;
            } else {
                if (m_open.empty()) topElement = true;
                if (!ReadStartTag(i)) return false;
            }
        }
        return m_open.empty() && topElement;
    }

private:
    bool ReadDeclaration(std::size_t& i) {
        if (m_text.size() < 6 || !Is(m_text[5], kBlank)) return false;
        const std::size_t end = m_text.find("?>", 5);
        // A declaration takes no references; the parse in place would resolve them.
        if (end == std::string_view::npos ||
            m_text.substr(0, end).find('&') != std::string_view::npos)
            return false;
        i = end + 2;
        m_forms[2].start = m_text.substr(0, i);
        return true;
    }

    // The form as written of a value the parser will decode.
    void KeepRaw(std::size_t from, std::size_t to) {
        m_raw.values.push_back({static_cast<std::uint32_t>(from),
                                static_cast<std::uint32_t>(m_raw.bytes.size()),
                                static_cast<std::uint32_t>(to - from)});
        m_raw.bytes.append(m_text.substr(from, to - from));
    }

    // The '<' that ends the run of text from `from`, or the end of the text; `mayStand` says
    // whether every '&' in it is a reference and it holds no ']]>', `referenced` whether it
    // holds any.
    std::size_t EndOfRun(std::size_t from, bool& mayStand, bool& referenced) const {
        for (std::size_t at = FindAny<'<', '&', ']'>(m_text, from, m_text.size());;
             at = FindAny<'<', '&', ']'>(m_text, at + 1, m_text.size())) {
            if (at == m_text.size() || m_text[at] == '<') return at;
            if (m_text[at] == '&') {
                referenced = true;
                mayStand = mayStand && ReferenceResolves(m_text.substr(at));
            } else if (m_text.compare(at, 3, "]]>") == 0) {
                mayStand = false;
            }
        }
    }

    // A run of text that is not all blanks: character data, which `mayStand` in the text.
    bool ReadData(bool mayStand) {
        // Text beside the root is left to the full reader.
        if (m_open.empty() || !mayStand) return false;
        m_open.back().hasChild = true;
        return true;
    }

    // Blanks before the '<' at `to` (or the end of the text): an element's whole content when
    // its end tag follows, else layout, found again between the nodes.
    void ReadBlanks(std::size_t to) {
        const bool beforeEndTag = to + 1 < m_text.size() && m_text[to + 1] == '/';
        if (!m_open.empty() && !m_open.back().hasChild && beforeEndTag)
            m_open.back().hasChild = true;
    }

    // The NUL after the text ends every run of blanks or name characters.
    std::size_t SkipBlanks(std::size_t i) const {
        while (Is(m_text.data()[i], kBlank)) ++i;
        return i;
    }

    // Four characters a step: names are short, and the loop's own work is most of the cost.
    std::size_t SkipName(std::size_t i) const {
        const char* text = m_text.data();
        for (;; i += 4) {
            if (!Is(text[i], kNameChar)) return i;
            if (!Is(text[i + 1], kNameChar)) return i + 1;
            if (!Is(text[i + 2], kNameChar)) return i + 2;
            if (!Is(text[i + 3], kNameChar)) return i + 3;
        }
    }

    // Notes the name of the element's next attribute; false when it is repeated. Names are
    // told apart by their first and last characters and length before they are compared.
    bool NoteName(std::string_view name) {
        const std::size_t key =
            static_cast<unsigned char>(name.front()) +
            (static_cast<std::size_t>(static_cast<unsigned char>(name.back())) << 2) + name.size();
        const std::uint64_t sketch = std::uint64_t{1} << (key & 63);
        if ((m_nameSketch & sketch) != 0) {
            for (std::size_t k = 0; k < m_nameCount; ++k) {
                if (m_names[k] == name) return false;
            }
        }
        m_nameSketch |= sketch;
        m_names[m_nameCount++] = name;
        return true;
    }

    bool ReadStartTag(std::size_t& i) {
        const std::size_t begin = i;
        if (m_open.size() >= kMaxDepth || i + 1 >= m_text.size() || !Is(m_text[i + 1], kNameStart))
            return false;
        if (!m_open.empty()) m_open.back().hasChild = true;
        const std::size_t nameEnd = SkipName(i + 2);
        bool asWritten = true;
        std::size_t at = nameEnd;
        m_nameCount = 0;
        m_nameSketch = 0;
        const char* text = m_text.data();
        for (;;) {
            // One blank, name, = and a double quote, as the tree writes them, are told first.
            std::size_t nameAt = at + 1;
            if (text[at] != ' ' || !Is(text[nameAt], kNameStart)) {
                const std::size_t blanks = at;
                at = SkipBlanks(at);
                if (at >= m_text.size()) return false;
                if (text[at] == '>' || text[at] == '/') {
                    asWritten = asWritten && at == blanks;
                    break;
                }
                if (at == blanks || !Is(text[at], kNameStart)) return false;
                asWritten = false;
                nameAt = at;
            }
            if (m_nameCount == kMaxAttributes) return false;
            const std::size_t attributeEnd = SkipName(nameAt + 1);
            if (!NoteName(m_text.substr(nameAt, attributeEnd - nameAt))) return false;
            std::size_t quoteAt = attributeEnd + 1;
            if (text[attributeEnd] != '=' || text[quoteAt] != '"') {
                const std::size_t equals = SkipBlanks(attributeEnd);
                if (equals >= m_text.size() || text[equals] != '=') return false;
                quoteAt = SkipBlanks(equals + 1);
                if (quoteAt >= m_text.size()) return false;
                asWritten = false;
            }
            const char quote = text[quoteAt];
            if (quote != '"' && quote != '\'') return false;
            const std::size_t close =
                quote == '"' ? FindAny<'"', '<', '&'>(m_text, quoteAt + 1, m_text.size())
                             : FindAny<'\'', '<', '&'>(m_text, quoteAt + 1, m_text.size());
            if (close == m_text.size() || m_text[close] == '<') return false;
            if (m_text[close] == '&') {
                const std::size_t end = m_text.find(quote, close);
                if (end == std::string_view::npos) return false;
                if (!MayStandInValue(m_text, close, end)) return false;
                KeepRaw(quoteAt + 1, end);
                at = end + 1;
            } else {
                at = close + 1;
            }
        }
        if (m_text[at] == '/') {
            if (at + 1 >= m_text.size() || m_text[at + 1] != '>') return false;
            i = at + 2;
            if (!asWritten)
                m_forms[static_cast<std::uint32_t>(begin + 1)].start =
                    m_text.substr(begin, i - begin);
            return true;
        }
        i = at + 1;
        m_open.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(i),
                          static_cast<std::uint32_t>(nameEnd - begin - 1), asWritten});
        return true;
    }

    bool ReadEndTag(std::size_t& i) {
        if (m_open.empty()) return false;
        const OpenElement open = m_open.back();
        const std::string_view name = m_text.substr(open.tagBegin + 1, open.nameLength);
        const std::size_t nameEnd = i + 2 + name.size();
        if (nameEnd > m_text.size() || !SameBytes(m_text.data() + i + 2, name)) return false;
        const std::size_t close = SkipBlanks(nameEnd);
        if (close >= m_text.size() || m_text[close] != '>') return false;
        if (!(open.startAsWritten && open.hasChild && close == nameEnd)) {
            m_forms[open.tagBegin + 1] = {
                std::string(m_text.substr(open.tagBegin, open.tagEnd - open.tagBegin)),
                std::string(m_text.substr(i, close + 1 - i))};
        }
        i = close + 1;
        m_open.pop_back();
        return true;
    }

    std::string_view m_text;
    TextForms& m_forms;
    RawValues& m_raw;
    std::vector<OpenElement> m_open;
    std::array<std::string_view, kMaxAttributes> m_names;  // of the element's attributes so far
    std::size_t m_nameCount = 0;
    std::uint64_t m_nameSketch = 0;
};

}  // namespace

bool ScanPlainMarkup(const std::string& text, TextForms& forms, RawValues& raw) {
    return Scanner(text, forms, raw).Scan();
}

}  // namespace platform::xml
