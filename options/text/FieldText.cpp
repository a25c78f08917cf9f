#include "options/text/FieldText.h"

#include <cwchar>

#include "common/text/NumberText.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/XmlText.h"

namespace options {
namespace {

constexpr int kRealDecimals = 6;

void Append(CString& text, const wchar_t* name, const CString& data) {
    text += L"<";
    text += name;
    text += L">";
    text +=
        platform::Utf8ToWide(platform::xml::EscapeText(platform::WideToUtf8(data.str()))).c_str();
    text += L"</";
    text += name;
    text += L">";
}

// As the C library reads an integer: leading blanks, a sign, digits; 0 without any.
int LeadingInteger(const CString& data) {
    return static_cast<int>(std::wcstol(data.GetString(), nullptr, 10));
}

}  // namespace

void FieldWriter::operator()(const wchar_t* name, const CString& value) {
    Append(m_text, name, value);
}
void FieldWriter::operator()(const wchar_t* name, const bool& value) {
    Append(m_text, name, value ? L"true" : L"false");
}
void FieldWriter::operator()(const wchar_t* name, const int& value) {
    CString data;
    data.Format(L"%d", value);
    Append(m_text, name, data);
}
void FieldWriter::operator()(const wchar_t* name, const Adesk::UInt16& value) {
    operator()(name, static_cast<int>(value));
}
void FieldWriter::operator()(const wchar_t* name, const double& value, RealForm form) {
    Append(m_text, name,
           cmnCommonFuncs::double2stringTrim0(value, kRealDecimals, 0.0, form == RealForm::kComma,
                                              false));
}

FieldReader::FieldReader(const CString& text) {
    CMarkup markup;
    if (!markup.SetDoc(L"<fields>" + text + L"</fields>") || !markup.FindElem() ||
        !markup.IntoElem())
        return;
    while (markup.FindElem()) m_elements.emplace_back(markup.GetTagName(), markup.GetData());
}

bool FieldReader::Find(const wchar_t* name, CString& data) const {
    for (const auto& [tag, text] : m_elements) {
        if (tag == name) {
            data = text;
            return true;
        }
    }
    return false;
}

void FieldReader::operator()(const wchar_t* name, CString& value) const { Find(name, value); }
void FieldReader::operator()(const wchar_t* name, bool& value) const {
    CString data;
    if (Find(name, data)) value = data == L"true";
}
void FieldReader::operator()(const wchar_t* name, int& value) const {
    CString data;
    if (Find(name, data)) value = LeadingInteger(data);
}
void FieldReader::operator()(const wchar_t* name, Adesk::UInt16& value) const {
    CString data;
    if (Find(name, data)) value = static_cast<Adesk::UInt16>(LeadingInteger(data));
}
void FieldReader::operator()(const wchar_t* name, double& value, RealForm) const {
    CString data;
    if (Find(name, data)) value = cmnCommonFuncs::string2double(data);
}

}  // namespace options
