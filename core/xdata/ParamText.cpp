#include "core/xdata/ParamText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/text/NumberText.h"
#include "common/text/Tokens.h"
#include "core/params/CoreMapAccess.h"
#include "core/params/NumberViews.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/XmlText.h"

namespace kest::core::text {

namespace {

using namespace std::literals;

// The first character from `from` that `stops`, or npos: the library's find_first_of looks each
// character up in the set by a call, and every object's load and store scans its map so.
template <class Stops>
std::size_t FindFirst(std::wstring_view text, std::size_t from, Stops stops) {
    for (std::size_t at = from; at < text.size(); ++at)
        if (stops(text[at])) return at;
    return std::wstring_view::npos;
}

bool IsSpecial(wchar_t c) { return c == L'&' || c == L'<' || c == L'>'; }

void AppendEscaped(std::wstring& text, std::wstring_view content) {
    for (;;) {
        const std::size_t special = FindFirst(content, 0, IsSpecial);
        text.append(content.substr(0, special));
        if (special == std::wstring_view::npos) return;
        switch (content[special]) {
            case L'&':
                text += L"&amp;"sv;
                break;
            case L'<':
                text += L"&lt;"sv;
                break;
            default:
                text += L"&gt;"sv;
                break;
        }
        content.remove_prefix(special + 1);
    }
}

// The entry's element: every store of an object writes its whole map. Only a text can hold
// what must be escaped: numbers and points are digits, signs, points and blanks.
void AppendElement(std::wstring& text, const std::wstring& key, const CoreParam& value) {
    text += L'<';
    text += key;
    text += L" type=\""sv;
    AppendInt(text, static_cast<int>(value.GetType()));
    text += L'"';
    const std::size_t content = text.size() + 1;
    text += L'>';
    if (value.GetType() == CoreParam::eStr)
        AppendEscaped(text, value.GetStr().str());
    else
        AppendValueText(text, value);
    if (text.size() == content) {
        text.back() = L'/';
        text += L">\r\n"sv;
        return;
    }
    text += L"</"sv;
    text += key;
    text += L">\r\n"sv;
}

// Room for a usual map's text at once: an element is mostly shorter.
constexpr std::size_t kElementRoom = 96;

// Keys are nearly always ASCII names: those are told here letter by letter; a key with any
// other character goes to the whole rule.
bool IsKeyName(std::wstring_view key) {
    const auto start = [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || c == L':';
    };
    const auto next = [&](wchar_t c) {
        return start(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.';
    };
    if (key.empty() || !start(key.front())) return platform::xml::IsXmlName(key);
    for (const wchar_t c : key.substr(1))
        if (!next(c)) return platform::xml::IsXmlName(key);
    return true;
}

// A number's or a point's text holds only characters XML allows.
bool IsWritable(const CString& key, const CoreParam& value) {
    return IsKeyName(key.str()) &&
           (value.GetType() != CoreParam::eStr ||
            platform::xml::FindDisallowedChar(value.GetStr().str()) == std::wstring::npos);
}

// A point is the leading numbers of exactly `count` pieces of the text cut at blanks.
bool ReadCoordinates(const CString& text, std::size_t count, double (&coordinates)[3]) {
    std::vector<CString> pieces;
    cmnCommonFuncs::TokenString(pieces, text, L" ");
    if (pieces.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        coordinates[i] = cmnCommonFuncs::string2double(pieces[i]);
    return true;
}

// The value a stored element gives the entry, set over an empty one.
void ReadValue(CoreParam& value, CString text, int type) {
    double c[3] = {};
    switch (type) {
        case CoreParam::eStr:
            value.SetValue(std::move(text));
            break;
        case CoreParam::eInt:
            value.SetValue(LeadingInt(text));
            break;
        case CoreParam::eDbl:
            value.SetValue(cmnCommonFuncs::string2double(text));
            break;
        case CoreParam::ePoint2d:
            if (ReadCoordinates(text, 2, c)) value.SetValue(AcGePoint2d(c[0], c[1]));
            break;
        case CoreParam::ePoint3d:
            if (ReadCoordinates(text, 3, c)) value.SetValue(AcGePoint3d(c[0], c[1], c[2]));
            break;
        default:
            break;
    }
}

// The writer writes one digit.
int TypeNumber(std::wstring_view type) {
    if (type.size() == 1 && type.front() >= L'0' && type.front() <= L'9')
        return type.front() - L'0';
    return LeadingInt(CString(type));
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// A character of data the writer writes as it is: one XML allows, no markup, reference or
// carriage return. The writer escapes '>', so its data never holds "]]>"; data that holds a
// '>' goes to the document.
bool IsPlain(wchar_t c) {
    if (c >= L' ' && c < 0xD800) return c != L'<' && c != L'&' && c != L'>';
    return c != L'\r' &&
           platform::xml::FindDisallowedChar(std::wstring_view(&c, 1)) == std::wstring_view::npos;
}

// Whether the part stands in the text from `at`, told in line: every element is checked so
// four times, where the library calls its comparison.
bool StandsAt(std::wstring_view text, std::size_t at, std::wstring_view part) {
    return at <= text.size() && CoreKeyOrder::Same(text.substr(at, part.size()), part);
}

// The key's entry becomes the element's value whole, read straight into it: a later element
// of a key replaces the earlier.
void Put(CoreMap& map, std::wstring_view key, CString text, int type) {
    const std::size_t entries = map.size();
    CoreParam& value = CoreMapEntry(map, key);
    if (map.size() == entries) value = CoreParam();
    ReadValue(value, std::move(text), type);
}

// Puts the elements of a text that holds only what the writer writes: `<key type="N">data</key>`
// or `<key type="N"/>`, blanks between them, key names, data of characters XML allows with no
// markup, '>', reference or carriage return, and no blank at its ends; a later element of a key
// replaces the earlier. False at anything else, which a document reads as XML does.
bool ReadPlainElements(std::wstring_view text, CoreMap& map) {
    constexpr std::wstring_view kType = L" type=\"";
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (at == text.size()) return true;
        if (text[at] != L'<') return false;
        const std::size_t keyEnd = std::min(
            FindFirst(text, at + 1, [](wchar_t c) { return IsBlank(c) || c == L'/' || c == L'>'; }),
            text.size());
        const std::wstring_view key = text.substr(at + 1, keyEnd - at - 1);
        if (!IsKeyName(key) || !StandsAt(text, keyEnd, kType)) return false;
        const std::size_t typeStart = keyEnd + kType.size();
        const std::size_t typeEnd = FindFirst(text, typeStart, [](wchar_t c) { return c == L'"'; });
        if (typeEnd == std::wstring_view::npos) return false;
        const std::wstring_view type = text.substr(typeStart, typeEnd - typeStart);
        if (FindFirst(type, 0, [](wchar_t c) { return c == L'<' || c == L'&'; }) !=
            std::wstring_view::npos)
            return false;
        if (StandsAt(text, typeEnd + 1, L"/>"sv)) {
            Put(map, key, CString(), TypeNumber(type));
            at = typeEnd + 3;
            continue;
        }
        if (typeEnd + 1 >= text.size() || text[typeEnd + 1] != L'>') return false;
        const std::size_t dataStart = typeEnd + 2;
        const std::size_t dataEnd =
            FindFirst(text, dataStart, [](wchar_t c) { return !IsPlain(c); });
        if (dataEnd == std::wstring_view::npos || text[dataEnd] != L'<') return false;
        const std::wstring_view data = text.substr(dataStart, dataEnd - dataStart);
        if (!data.empty() && (IsBlank(data.front()) || IsBlank(data.back()))) return false;
        if (!StandsAt(text, dataEnd, L"</"sv) || !StandsAt(text, dataEnd + 2, key) ||
            dataEnd + 2 + key.size() >= text.size() || text[dataEnd + 2 + key.size()] != L'>')
            return false;
        Put(map, key, CString(data), TypeNumber(type));
        at = dataEnd + 3 + key.size();
    }
}

}  // namespace

void MapToXMLStr(CString& text, const CoreMap& map) {
    std::wstring built;
    built.reserve(map.size() * kElementRoom);
    for (const auto& [key, value] : map) AppendElement(built, key.str(), value);
    text = CString(std::move(built));
}

bool WriteAsText(const CoreMap& map, CString& text) {
    text.Empty();
    std::wstring built;
    built.reserve(map.size() * kElementRoom);
    for (const auto& [key, value] : map) {
        if (!IsWritable(key, value)) return false;
        AppendElement(built, key.str(), value);
    }
    text = CString(std::move(built));
    return true;
}

int TrimString(const CString& text, std::vector<CString>& pieces) {
    const int count = PieceCount(text);
    for (int i = 0; i < count; ++i) pieces.push_back(text.Mid(i * kPieceLength, kPieceLength));
    return count;
}

bool XMLStrToMap(const CString& text, CoreMap& map) { return XMLTextToMap(text.str(), map); }

bool XMLTextToMap(std::wstring_view text, CoreMap& map) {
    if (text.empty()) return true;
    map.clear();
    // Every object's load reads its map: the writer's own form is read in place.
    if (ReadPlainElements(text, map)) return true;
    map.clear();
    CMarkup markup;
    if (!markup.SetDoc(CString(text))) return false;
    markup.ResetPos();
    while (markup.FindElem()) {
        Put(map, markup.GetTagName().str(), markup.GetData(),
            LeadingInt(markup.GetAttrib(L"type")));
    }
    return true;
}

bool CanWriteAsText(const CoreMap& map) {
    for (const auto& [key, value] : map)
        if (!IsWritable(key, value)) return false;
    return true;
}

}  // namespace kest::core::text
