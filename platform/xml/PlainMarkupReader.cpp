#include "platform/xml/PlainMarkupReader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <cstring>
#include <regex>
#include <vector>

#include "platform/xml/LastingPattern.h"
#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

// Deeper nesting is left to the full reader, which refuses it.
constexpr std::size_t kMaxDepth = 1000;
// Spans count in 32 bits, and the tree grows its text once it is changed; more attributes
// than this are left to the full reader.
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

// The declaration as XML has it: a version 1.x, then an encoding name, then standalone yes or
// no, the last two optional, nothing else.
bool IsPlainDeclaration(std::string_view declaration) {
    static const std::regex& kDeclaration = LastingPattern(
        "<\\?xml[ \\t\\r\\n]+version[ \\t\\r\\n]*=[ \\t\\r\\n]*(\"1\\.[0-9]+\"|'1\\.[0-9]+')"
        "([ \\t\\r\\n]+encoding[ \\t\\r\\n]*=[ \\t\\r\\n]*"
        "(\"[A-Za-z][A-Za-z0-9._-]*\"|'[A-Za-z][A-Za-z0-9._-]*'))?"
        "([ \\t\\r\\n]+standalone[ \\t\\r\\n]*=[ \\t\\r\\n]*(\"(yes|no)\"|'(yes|no)'))?"
        "[ \\t\\r\\n]*\\?>");
    return std::regex_match(declaration.begin(), declaration.end(), kDeclaration);
}

Span SpanOf(std::size_t from, std::size_t to) {
    return {static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to - from)};
}

struct OpenElement {
    NodeId id;
    std::uint32_t tagBegin;
    std::uint32_t tagEnd;
    std::uint32_t nameLength;
    bool startAsWritten;  // as the tree writes a start tag anew
};

class PlainReader {
public:
    PlainReader(std::string_view text, MarkupTree& tree) : m_text(text), m_tree(tree) {}

    bool Read() {
        if (m_text.size() > kMaxText) return false;
        // Guesses from the usual files: a node in some thirty characters, an attribute in
        // twenty; room is taken up only as it is used.
        m_tree.Reserve(m_text.size() / 24 + 8, m_text.size() / 16 + 8);
        std::size_t i = 0;
        if (m_text.starts_with("<?xml") && !ReadDeclaration(i)) return false;
        bool topElement = false;
        while (i < m_text.size()) {
            // Most runs are the blanks that lay out the lines, told without a search.
            const std::size_t blanksEnd = SkipBlanks(i);
            if (blanksEnd == m_text.size() || m_text[blanksEnd] == '<') {
                if (blanksEnd > i) ReadBlanks(i, blanksEnd);
                i = blanksEnd;
            } else {
                bool mayStand = true;
                bool referenced = false;
                // Blanks that data follows belong to it.
                const std::size_t lt = EndOfRun(blanksEnd, mayStand, referenced);
                // Text beside the root is left to the full reader.
                if (m_open.empty() || !mayStand) return false;
                m_tree[Add(NodeKind::Text, SpanOf(i, lt))].referenced = referenced;
                i = lt;
            }
            if (i == m_text.size()) break;
            if (m_text.data()[i + 1] == '/') {
                if (!ReadEndTag(i)) return false;
            } else {
                if (m_open.empty()) topElement = true;
                if (!ReadStartTag(i)) return false;
            }
        }
        if (!m_open.empty() || !topElement) return false;
        KeepGap(m_tree[kDocumentNode].trailing);
        return true;
    }

private:
    NodeId Level() const { return m_open.empty() ? kDocumentNode : m_open.back().id; }

    // A node at the end of the open level, after the blanks that came before it.
    NodeId Add(NodeKind kind, Span text) {
        const NodeId id = m_tree.Append(Level(), kind, text);
        KeepGap(m_tree[id].before);
        return id;
    }

    void KeepGap(Span& where) {
        if (m_gap.size == 0) return;
        where = m_gap;
        m_gap = {};
        m_tree.KeepLayoutAside();
    }

    bool ReadDeclaration(std::size_t& i) {
        const std::size_t end = m_text.find("?>", 5);
        if (end == std::string_view::npos || !IsPlainDeclaration(m_text.substr(0, end + 2)))
            return false;
        i = end + 2;
        m_tree.FormFor(Add(NodeKind::Declaration, {})).start = SpanOf(0, i);
        return true;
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

    // Blanks before the '<' at `to` (or the end of the text): an element's whole content when
    // its end tag follows, else layout, kept with the node that follows.
    void ReadBlanks(std::size_t from, std::size_t to) {
        const bool beforeEndTag = to + 1 < m_text.size() && m_text[to + 1] == '/';
        if (!m_open.empty() && m_tree[m_open.back().id].first == kNoNode && beforeEndTag) {
            Add(NodeKind::Text, SpanOf(from, to));
        } else {
            m_gap = SpanOf(from, to);
        }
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
        if (m_open.size() >= kMaxDepth || !Is(m_text.data()[i + 1], kNameStart)) return false;
        const std::size_t nameEnd = SkipName(i + 2);
        const NodeId element = Add(NodeKind::Element, SpanOf(i + 1, nameEnd));
        std::vector<MarkupAttribute>& attributes = m_tree.AttributeStore();
        const std::size_t firstAttribute = attributes.size();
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
            std::size_t close = quote == '"'
                                    ? FindAny<'"', '<', '&'>(m_text, quoteAt + 1, m_text.size())
                                    : FindAny<'\'', '<', '&'>(m_text, quoteAt + 1, m_text.size());
            if (close == m_text.size() || m_text[close] == '<') return false;
            const bool referenced = m_text[close] == '&';
            if (referenced) {
                const std::size_t end = m_text.find(quote, close);
                if (end == std::string_view::npos || !MayStandInValue(m_text, close, end))
                    return false;
                close = end;
            }
            attributes.push_back(
                {SpanOf(nameAt, attributeEnd), SpanOf(quoteAt + 1, close), referenced});
            at = close + 1;
        }
        m_tree.AttributesFrom(element, firstAttribute);
        if (text[at] == '/') {
            if (text[at + 1] != '>') return false;
            i = at + 2;
            if (!asWritten) m_tree.FormFor(element).start = SpanOf(begin, i);
            return true;
        }
        i = at + 1;
        m_open.push_back({element, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(i),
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
        KeepGap(m_tree[open.id].trailing);
        if (!(open.startAsWritten && m_tree[open.id].first != kNoNode && close == nameEnd))
            m_tree.FormFor(open.id) = {SpanOf(open.tagBegin, open.tagEnd), SpanOf(i, close + 1)};
        i = close + 1;
        m_open.pop_back();
        return true;
    }

    std::string_view m_text;
    MarkupTree& m_tree;
    std::vector<OpenElement> m_open;
    Span m_gap;  // blanks read that the next node or end tag takes
    std::array<std::string_view, kMaxAttributes> m_names;  // of the element's attributes so far
    std::size_t m_nameCount = 0;
    std::uint64_t m_nameSketch = 0;
};

}  // namespace

bool ReadPlainMarkup(std::string& utf8, MarkupTree& tree) {
    std::string& text = tree.Restart(std::move(utf8));
    if (PlainReader(text, tree).Read()) return true;
    utf8 = std::move(text);
    tree.Restart();
    return false;
}

}  // namespace platform::xml
