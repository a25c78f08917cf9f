#include "core/xdata/ParamText.h"

#include "common/text/NumberText.h"
#include "common/text/Tokens.h"
#include "core/params/NumberViews.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/XmlText.h"

namespace kest::core::text {

namespace {

CString Escaped(const CString& text) {
    CString escaped;
    escaped.Preallocate(text.GetLength());
    for (const wchar_t ch : text.str()) {
        switch (ch) {
            case L'&':
                escaped += L"&amp;";
                break;
            case L'<':
                escaped += L"&lt;";
                break;
            case L'>':
                escaped += L"&gt;";
                break;
            default:
                escaped.AppendChar(ch);
        }
    }
    return escaped;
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
    text.Empty();
    for (const auto& [key, value] : map) {
        const CString content = value.ToString();
        text += L"<";
        text += key;
        text.AppendFormat(L" type=\"%d\"", static_cast<int>(value.GetType()));
        if (content.IsEmpty()) {
            text += L"/>\r\n";
            continue;
        }
        text += L">";
        text += Escaped(content);
        text += L"</";
        text += key;
        text += L">\r\n";
    }
}

int TrimString(const CString& text, std::vector<CString>& pieces) {
    const int count = text.GetLength() / kPieceLength + 1;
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
    for (const auto& [key, value] : map) {
        if (!platform::xml::IsXmlName(key.str())) return false;
        if (platform::xml::FindDisallowedChar(value.ToString().str()) != std::wstring::npos)
            return false;
    }
    return true;
}

}  // namespace kest::core::text
