#include "dezudi/drawing/AddDataXml.h"

#include <cwctype>

#include "platform/xml/CMarkup.h"

namespace dezudi::drawing {

namespace {

constexpr wchar_t kEntry[] = L"add-data-entry";
constexpr wchar_t kKey[] = L"key";

bool NameStart(wchar_t ch) { return ch == L'_' || ch >= 0x80 || std::iswalpha(ch); }

bool NameChar(wchar_t ch) { return NameStart(ch) || std::iswdigit(ch) || ch == L'-' || ch == L'.'; }

bool IsXmlName(const CString& key) {
    if (key.IsEmpty() || !NameStart(key[0])) return false;
    for (int i = 1; i < key.GetLength(); ++i)
        if (!NameChar(key[i])) return false;
    return true;
}

}  // namespace

CString AddDataToXml(const std::map<CString, CString>& data) {
    CMarkup doc;
    for (const auto& [key, value] : data) {
        if (IsXmlName(key)) {
            doc.AddElem(key, value);
            continue;
        }
        doc.AddElem(kEntry, value);
        doc.SetAttrib(kKey, key);
    }
    return doc.GetDoc();
}

bool AddDataFromXml(const CString& text, std::map<CString, CString>& data) {
    CMarkup doc;
    if (!text.IsEmpty() && !doc.SetDoc(text)) return false;
    data.clear();
    while (doc.FindElem()) {
        const CString tag = doc.GetTagName();
        const bool carried = tag == kEntry && doc.GetAttribName(0) == kKey;
        data[carried ? doc.GetAttrib(kKey) : tag] = doc.GetData();
    }
    return true;
}

}  // namespace dezudi::drawing
