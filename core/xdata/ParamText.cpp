#include "core/xdata/ParamText.h"

#include <string>
#include <string_view>

#include "common/text/NumberText.h"
#include "common/text/Tokens.h"
#include "core/params/NumberViews.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/XmlText.h"

namespace kest::core::text {

namespace {

void AppendEscaped(std::wstring& text, std::wstring_view content) {
    for (;;) {
        const std::size_t special = content.find_first_of(L"&<>");
        text.append(content.substr(0, special));
        if (special == std::wstring_view::npos) return;
        switch (content[special]) {
            case L'&':
                text += L"&amp;";
                break;
            case L'<':
                text += L"&lt;";
                break;
            default:
                text += L"&gt;";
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
    text += L" type=\"";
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
        text += L">\r\n";
        return;
    }
    text += L"</";
    text += key;
    text += L">\r\n";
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

CoreParam ValueOf(const CString& text, int type) {
    CoreParam value;
    double c[3] = {};
    switch (type) {
        case CoreParam::eStr:
            value.SetValue(text);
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
    return value;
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

bool XMLStrToMap(const CString& text, CoreMap& map) {
    if (text.IsEmpty()) return true;
    map.clear();
    CMarkup markup;
    if (!markup.SetDoc(text)) return false;
    markup.ResetPos();
    while (markup.FindElem()) {
        map[markup.GetTagName()] = ValueOf(markup.GetData(), LeadingInt(markup.GetAttrib(L"type")));
    }
    return true;
}

bool CanWriteAsText(const CoreMap& map) {
    for (const auto& [key, value] : map)
        if (!IsWritable(key, value)) return false;
    return true;
}

}  // namespace kest::core::text
