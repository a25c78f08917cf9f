/*
 * Escapes text for writing, resolves references on reading, and tests characters and names against
 * XML's rules. Both directions work in runs: the writer looks characters up in a table built at
 * compile time and copies what lies between replacements whole, while the reader jumps from one &
 * to the next. ReadReference alone decides what a reference is, so Unescape, DecodeUnescaped and
 * KindOfReference cannot disagree. Nothing is remembered between calls.
 */
#include "platform/xml/XmlText.h"

#include <array>
#include <cwchar>
#include <type_traits>

#include "platform/base/strings/Utf8.h"

namespace platform::xml {

namespace {

struct Entity {
    std::string_view name;
    char ch;
};

constexpr Entity kEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};

// Zero and the surrogates 0xD800 to 0xDFFF fall between the ranges, so ReadReference can refuse
// &#0; and &#xD800; by this test alone.
bool IsXmlChar(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The gaps at 0xD7 and 0xF7 leave out the multiplication and division signs, which sit among the
// Latin letters.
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

// Letters count only when hex is set: 'a' gives 10 there, but in a decimal number value stays -1
// and the digit is refused.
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
    // Counted from the & through the semicolon; 0 when there is no semicolon.
    std::size_t length = 0;
    char32_t ch = 0;
};

Reference ReadReference(std::string_view raw) {
    // The predefined entities first, without a search for the semicolon: nearly every
    // reference is one.
    for (const Entity& entity : kEntities) {
        // The index where the semicolon must stand: 4 for "&amp;", whose length is then 5. The
        // size test comes first, so a cut-off "&amp" is not read past its end.
        const std::size_t end = entity.name.size() + 1;
        if (raw.size() > end && raw[end] == ';' && raw.substr(1, end - 1) == entity.name)
            return {ReferenceKind::Resolved, end + 1, static_cast<unsigned char>(entity.ch)};
    }
    Reference ref;
    const std::size_t semicolon = raw.find(';', 1);
    if (semicolon == std::string_view::npos) return ref;
    const std::string_view body = raw.substr(1, semicolon - 1);
    ref.length = semicolon + 1;
    if (!body.empty() && body[0] == '#') {
        // Only a small x marks hexadecimal; in "&#X41;" the X is taken for a decimal digit and
        // refused.
        const bool hex = body.size() > 1 && body[1] == 'x';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        // Eight digits give at most 0xFFFFFFFF in hex and 99999999 in decimal, so the sum below
        // cannot overflow 32 bits.
        if (digits.empty() || digits.size() > 8) return ref;
        char32_t cp = 0;
        for (const char d : digits) {
            int value = 0;
            if (!IsDigitOf(d, hex, value)) return ref;
            // For &#1046; this runs through 1, 10, 104 and 1046, which is U+0416.
            cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(value);
        }
        if (!IsXmlChar(cp)) return ref;
        ref.kind = ReferenceKind::Resolved;
        ref.ch = cp;
        return ref;
    }
    // The whole body must be a name: "&e;" is Undefined, while "& b;" stays Bad because of the
    // blank.
    if (IsXmlName(body)) ref.kind = ReferenceKind::Undefined;
    return ref;
}

// A null result means the character is written as it is; TableOf leaves its entry empty.
constexpr const char* MarkupCharacter(char c) {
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

constexpr const char* AttributeCharacter(char c) {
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
            // Whatever is escaped in text is escaped in attributes too, so a character added there
            // applies to both.
            return MarkupCharacter(c);
    }
}

// What each ASCII character is written as, empty where it stands as it is.
using Replacements = std::array<std::string_view, 0x80>;

constexpr Replacements TableOf(const char* (*replacement)(char)) {
    // The entries view string literals, which live as long as the program.
    Replacements table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        if (const char* with = replacement(static_cast<char>(c))) table[c] = with;
    }
    return table;
}

constexpr Replacements kMarkup = TableOf(MarkupCharacter);
constexpr Replacements kAttribute = TableOf(AttributeCharacter);

// Appends `text` with the characters the table names replaced; the runs between them go in
// whole, as most text is such a run.
template <class Char>
void AppendEscaped(std::basic_string<Char>& out, std::basic_string_view<Char> text,
                   const Replacements& replacements) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of multi-byte UTF-8 characters become 128 to 255, beyond the table's end, so they
        // stay in the run and are never split by a replacement.
        const auto c = static_cast<std::make_unsigned_t<Char>>(text[i]);
        if (c >= replacements.size() || replacements[c].empty()) continue;
        out.append(text.substr(run, i - run));
        // The replacements are plain ASCII, so copying them char by char also gives the right wide
        // text.
        out.append(replacements[c].begin(), replacements[c].end());
        run = i + 1;
    }
    out.append(text.substr(run));
}

std::string Escaped(std::string_view text, const Replacements& replacements) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text, replacements);
    return out;
}

}  // namespace

std::string EscapeText(std::string_view text) { return Escaped(text, kMarkup); }

void AppendEscapedText(std::wstring& out, std::wstring_view text) {
    AppendEscaped(out, text, kMarkup);
}

void AppendEscapedAttribute(std::wstring& out, std::wstring_view value) {
    AppendEscaped(out, value, kAttribute);
}

std::string EscapeAttribute(std::string_view value) { return Escaped(value, kAttribute); }

namespace {

// Hands `raw` to `keep` in the runs that stand as written, and each reference that resolves
// to `resolve` as its character, in order; other references stay in the runs.
template <class Keep, class Resolve>
void ResolveReferences(std::string_view raw, Keep keep, Resolve resolve) {
    std::size_t run = 0;
    for (std::size_t amp = raw.find('&'); amp != std::string_view::npos;) {
        const Reference ref = ReadReference(raw.substr(amp));
        if (ref.kind != ReferenceKind::Resolved) {
            // An undefined reference is passed whole, a bad one only by its &, since a good one
            // may start before the semicolon it reached for: "&amp &#65;" is bad as a whole, yet
            // the second & still resolves and the result is "&amp A".
            amp = raw.find('&', amp + (ref.kind == ReferenceKind::Undefined ? ref.length : 1));
            continue;
        }
        keep(raw.substr(run, amp - run));
        resolve(ref.ch);
        run = amp + ref.length;
        amp = raw.find('&', run);
    }
    // Without a resolved reference this is all of raw; it may also be empty.
    keep(raw.substr(run));
}

}  // namespace

std::string Unescape(std::string_view raw) {
    std::string out;
    // Enough for the whole result, since a reference is longer than the UTF-8 of its character.
    out.reserve(raw.size());
    ResolveReferences(
        raw, [&](std::string_view run) { out.append(run); },
        [&](char32_t ch) { AppendCodePoint(ch, out); });
    return out;
}

std::size_t DecodeUnescaped(std::string_view raw, wchar_t* out) {
    wchar_t* const start = out;
    // Both lambdas move the same out, so each piece lands right behind the one before it.
    ResolveReferences(
        raw, [&](std::string_view run) { out += DecodeUtf8(run, out); },
        [&](char32_t ch) { *out++ = static_cast<wchar_t>(ch); });
    return static_cast<std::size_t>(out - start);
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
        // NextCodePoint moves i past the character, so its first byte is noted beforehand; found
        // is set only when something is found.
        const std::size_t at = i;
        const char32_t cp = NextCodePoint(utf8, i);
        if (!IsXmlChar(cp)) {
            found = cp;
            return at;
        }
    }
    return std::string_view::npos;
}

std::wstring CodePointName(char32_t ch) {
    wchar_t text[16];
    // Four digits are the minimum, not the limit: 7 gives U+0007 and 0x1F600 gives U+1F600. Even
    // eight digits fit in the 16 elements.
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
        // Digits, '-' and '.' are refused only at the start: "a1" is a name, "1a" is not.
        const bool first = i == 0;
        const char32_t cp = NextCodePoint(utf8, i);
        if (!(first ? IsNameStart(cp) : IsNameChar(cp))) return false;
    }
    return true;
}

bool IsXmlSpace(wchar_t ch) { return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n'; }

}  // namespace platform::xml
