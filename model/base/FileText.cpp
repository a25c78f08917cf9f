/*
 * Gathers the document handling and text conversions shared by the base model's files. A reader
 * starts with OpenRoot, then walks down from the root and turns attribute texts into values with
 * the Read functions. Those have no way to report an error, so malformed text yields a number and
 * not a refusal.
 */
#include "model/base/FileText.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/text/ReadReal.h"
#include "model/base/ValueTexts.h"

namespace wl::BaseModel::file {

CMarkup NewDocument() {
    CMarkup xml;
    xml.SetDoc(kDeclaration);
    return xml;
}

bool OpenRoot(CMarkup& xml, const wchar_t* path, const wchar_t* root, CString& error) {
    // The document's own reasons name the file already.
    if (!xml.Load(path)) {
        error = xml.GetError();
        return false;
    }
    if (xml.FindElem(root)) return true;
    // The search by name found nothing, so start over and take whatever element comes first, to
    // name it in the message.
    xml.ResetPos();
    xml.FindElem();
    error =
        FileError(path, L"the root element is <" + xml.GetTagName() + L">, not <" + root + L">");
    return false;
}

bool SaveDocument(CMarkup& xml, const wchar_t* path, CString& error) {
    if (xml.Save(path)) return true;
    error = xml.GetError();
    return false;
}

CString FileError(const wchar_t* path, const CString& why) {
    return CString(L"'") + path + L"': " + why;
}

// " -12abc" gives -12; "abc" and "- 5" give 0.
int ReadInt(const CString& text) {
    const std::wstring& s = text.str();
    std::size_t i = s.find_first_not_of(L" \t\n\v\f\r");
    if (i == std::wstring::npos) return 0;
    const bool negative = s[i] == L'-';
    if (s[i] == L'-' || s[i] == L'+') ++i;
    // One above the greatest int, so that the smallest int, whose magnitude this is, is still read
    // exactly.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t value = 0;
    for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i) {
        // Stops growing at the limit, so 64 bits cannot overflow: "99999999999" stays at
        // 9999999999 and is then clamped.
        if (value < kLimit) value = value * 10 + (s[i] - L'0');
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double ReadReal(const CString& text) { return cmnCommonFuncs::ReadLeadingReal(text.str()); }

bool ReadFlag(const CString& text) { return ReadInt(text) != 0; }

CString IntText(int value) { return CString(std::to_wstring(value)); }

CString NumberText(double value) {
    CString text;
    RealToText(value, text);
    return text;
}

CString FlagText(bool value) { return value ? L"1" : L"0"; }

}  // namespace wl::BaseModel::file
