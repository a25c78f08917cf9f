#include "platform/xml/XmlText.h"

#include <cwchar>
#include <optional>

namespace platform::xml {

namespace {

struct Entity {
    std::wstring_view name;
    wchar_t ch;
};

constexpr Entity kEntities[] = {
    {L"amp", L'&'}, {L"lt", L'<'}, {L"gt", L'>'}, {L"quot", L'"'}, {L"apos", L'\''},
};

bool IsXmlChar(unsigned long cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

bool IsNameStart(wchar_t c) {
    return c == L':' || c == L'_' || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(wchar_t c) {
    return IsNameStart(c) || c == L'-' || c == L'.' || (c >= L'0' && c <= L'9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// A reference starting at raw[at] (an &): its length and, for the predefined entities and
// character references, the character it stands for.
struct Reference {
    std::size_t length = 0;
    std::optional<wchar_t> ch;
};

std::optional<Reference> ReadReference(std::wstring_view raw, std::size_t at) {
    const std::size_t semicolon = raw.find(L';', at + 1);
    if (semicolon == std::wstring_view::npos) return std::nullopt;
    const std::wstring_view body = raw.substr(at + 1, semicolon - at - 1);
    Reference ref{semicolon - at + 1, std::nullopt};
    if (!body.empty() && body[0] == L'#') {
        const bool hex = body.size() > 1 && body[1] == L'x';
        const std::wstring_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8) return std::nullopt;
        unsigned long cp = 0;
        for (const wchar_t d : digits) {
            int value = -1;
            if (d >= L'0' && d <= L'9') value = d - L'0';
            if (hex && d >= L'a' && d <= L'f') value = d - L'a' + 10;
            if (hex && d >= L'A' && d <= L'F') value = d - L'A' + 10;
            if (value < 0) return std::nullopt;
            cp = cp * (hex ? 16 : 10) + value;
        }
        if (!IsXmlChar(cp)) return std::nullopt;
        ref.ch = static_cast<wchar_t>(cp);
        return ref;
    }
    if (!IsXmlName(body)) return std::nullopt;
    for (const Entity& entity : kEntities) {
        if (entity.name == body) ref.ch = entity.ch;
    }
    return ref;
}

}  // namespace

std::wstring EscapeText(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        switch (c) {
            case L'&':
                out += L"&amp;";
                break;
            case L'<':
                out += L"&lt;";
                break;
            case L'>':
                out += L"&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::wstring EscapeAttribute(std::wstring_view value) {
    std::wstring out;
    out.reserve(value.size());
    for (const wchar_t c : value) {
        switch (c) {
            case L'&':
                out += L"&amp;";
                break;
            case L'<':
                out += L"&lt;";
                break;
            case L'>':
                out += L"&gt;";
                break;
            case L'"':
                out += L"&quot;";
                break;
            case L'\t':
                out += L"&#9;";
                break;
            case L'\n':
                out += L"&#10;";
                break;
            case L'\r':
                out += L"&#13;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::wstring Unescape(std::wstring_view raw) {
    std::wstring out;
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find(L'&', i);
        out.append(raw.substr(i, amp == std::wstring_view::npos ? raw.npos : amp - i));
        if (amp == std::wstring_view::npos) break;
        const std::optional<Reference> ref = ReadReference(raw, amp);
        if (ref && ref->ch) {
            out += *ref->ch;
            i = amp + ref->length;
        } else {
            const std::size_t length = ref ? ref->length : 1;
            out.append(raw.substr(amp, length));
            i = amp + length;
        }
    }
    return out;
}

std::size_t FindBadReference(std::wstring_view raw) {
    for (std::size_t amp = raw.find(L'&'); amp != std::wstring_view::npos;
         amp = raw.find(L'&', amp + 1)) {
        if (!ReadReference(raw, amp)) return amp;
    }
    return std::wstring_view::npos;
}

std::size_t FindDisallowedChar(std::wstring_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsXmlChar(static_cast<unsigned long>(text[i]))) return i;
    }
    return std::wstring_view::npos;
}

std::wstring CodePointName(wchar_t ch) {
    wchar_t text[16];
    std::swprintf(text, 16, L"U+%04X", static_cast<unsigned>(ch));
    return text;
}

std::size_t FindUndefinedEntity(std::wstring_view raw,
                                const std::unordered_set<std::wstring>& declared) {
    for (std::size_t amp = raw.find(L'&'); amp != std::wstring_view::npos;
         amp = raw.find(L'&', amp + 1)) {
        const std::optional<Reference> ref = ReadReference(raw, amp);
        if (!ref || ref->ch) continue;
        if (!declared.contains(std::wstring(raw.substr(amp + 1, ref->length - 2)))) return amp;
    }
    return std::wstring_view::npos;
}

bool IsXmlName(std::wstring_view name) {
    if (name.empty() || !IsNameStart(name[0])) return false;
    for (const wchar_t c : name.substr(1)) {
        if (!IsNameChar(c)) return false;
    }
    return true;
}

bool IsXmlSpace(wchar_t ch) { return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n'; }

}  // namespace platform::xml
