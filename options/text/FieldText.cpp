/*
 * Turns the fields of a record into a run of XML elements and back. The writer appends each field
 * to its text; the reader splits a text into name and data pairs once, on construction, and then
 * looks up each field by name, leaving the caller's value alone when there is none. The finder
 * only looks for a real number that is not finite. They take the same arguments, with values by
 * reference, so one listing of fields can serve them all.
 */
#include "options/text/FieldText.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "common/text/NumberText.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/XmlText.h"

namespace options {
namespace {

constexpr int kRealDecimals = 6;

// Whether every character has a UTF-8 form, as the file needs.
bool HasUtf8Form(std::wstring_view text) {
    // The cast to an unsigned type makes a negative wchar_t a huge number, which the upper bound
    // then refuses. The values from D800 to DFFF are surrogates and have no UTF-8 form of their
    // own.
    return std::all_of(text.begin(), text.end(), [](wchar_t c) {
        const auto cp = static_cast<char32_t>(c);
        return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    });
}

// Only the data is escaped. The name goes in as it stands, so it must already be a valid XML name.
void Append(std::wstring& text, const wchar_t* name, const CString& data) {
    text += L'<';
    text += name;
    text += L'>';
    // What has no UTF-8 form is written as the file will hold it, U+FFFD.
    if (HasUtf8Form(data.str())) {
        platform::xml::AppendEscapedText(text, data.str());
    } else {
        platform::xml::AppendEscapedText(text,
                                         platform::Utf8ToWide(platform::WideToUtf8(data.str())));
    }
    text += L"</";
    text += name;
    text += L'>';
}

// As the C library reads an integer: leading blanks, a sign, digits; 0 without any.
int LeadingInteger(const CString& data) {
    return static_cast<int>(std::wcstol(data.GetString(), nullptr, 10));
}

// Names with other letters are valid XML too, but they merely send the text to the document
// parser.
bool IsAsciiNameStart(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || c == L':';
}

bool IsAsciiNameChar(wchar_t c) {
    return IsAsciiNameStart(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.';
}

// Whether character data holds the character as it stands: no markup, no reference, no "]]>",
// nothing a document may not hold.
bool IsPlainData(wchar_t c) {
    const auto cp = static_cast<char32_t>(c);
    if (cp < 0x20) return c == L'\t' || c == L'\n' || c == L'\r';
    // Refusing each closing bracket spares a search for the forbidden sequence; a]b is then simply
    // left to the document parser.
    if (c == L'<' || c == L'&' || c == L']') return false;
    return cp < 0xD800 || (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The fields as the writer writes them, <name>data</name> one after another, read without a
// document: false when the text holds anything else (references, blanks between the fields,
// other markup), which only a document reads as XML does.
bool ReadPlainFields(std::wstring_view text, std::vector<std::pair<CString, CString>>& fields) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != L'<' || at + 1 >= text.size() || !IsAsciiNameStart(text[at + 1]))
            return false;
        std::size_t nameEnd = at + 2;
        while (nameEnd < text.size() && IsAsciiNameChar(text[nameEnd])) ++nameEnd;
        if (nameEnd >= text.size() || text[nameEnd] != L'>') return false;
        const std::wstring_view name = text.substr(at + 1, nameEnd - at - 1);
        const std::size_t data = nameEnd + 1;
        std::size_t end = data;
        while (end < text.size() && IsPlainData(text[end])) ++end;
        // The end tag is the name plus three characters. With name a and data 1, data ends at 4
        // and next is 4 + 1 + 3 = 8, the length of the text. The length test must come first, as
        // it keeps the later accesses in range.
        const std::size_t next = end + name.size() + 3;
        if (next > text.size() || text.compare(end, 2, L"</") != 0 ||
            text.compare(end + 2, name.size(), name) != 0 || text[next - 1] != L'>')
            return false;
        fields.emplace_back(CString(name), CString(text.substr(data, end - data)));
        at = next;
    }
    // An empty text also ends here, with no fields.
    return true;
}

}  // namespace

CString RealText(double value, RealForm form) {
    return cmnCommonFuncs::double2stringTrim0(value, kRealDecimals, 0.0, form == RealForm::kComma,
                                              false);
}

void FieldWriter::Text(const wchar_t* name, CString& value) { Append(m_text, name, value); }
void FieldWriter::Flag(const wchar_t* name, bool& value) {
    Append(m_text, name, value ? L"true" : L"false");
}
void FieldWriter::Integer(const wchar_t* name, int& value) {
    Append(m_text, name, CString(std::to_wstring(value)));
}
void FieldWriter::Color(const wchar_t* name, Adesk::UInt16& value) {
    // Integer takes an int by reference, so the 16-bit value needs a copy of that type.
    int index = value;
    Integer(name, index);
}
void FieldWriter::Real(const wchar_t* name, double& value, RealForm form) {
    Append(m_text, name, RealText(value, form));
}

FieldReader::FieldReader(const CString& text) {
    if (ReadPlainFields(text.str(), m_elements)) return;
    // The quick way may have stored some fields before it gave up; without this they would be in
    // the list twice.
    m_elements.clear();
    CMarkup markup;
    // The fields get a root because a document must have one. If parsing fails the list stays
    // empty, and each later lookup leaves its value untouched.
    if (!markup.SetDoc(L"<fields>" + text + L"</fields>") || !markup.FindElem() ||
        !markup.IntoElem())
        return;
    while (markup.FindElem()) m_elements.emplace_back(markup.GetTagName(), markup.GetData());
}

bool FieldReader::Find(const wchar_t* name, CString& data) const {
    const std::wstring_view wanted(name);
    for (const auto& [tag, text] : m_elements) {
        // The first match ends the search, so a repeated element has no effect after its first
        // occurrence.
        if (tag.str() == wanted) {
            data = text;
            return true;
        }
    }
    return false;
}

void FieldReader::Text(const wchar_t* name, CString& value) { Find(name, value); }
void FieldReader::Flag(const wchar_t* name, bool& value) {
    CString data;
    // A flag that is present but not exactly "true" becomes false; only an absent one keeps its
    // value.
    if (Find(name, data)) value = data == L"true";
}
void FieldReader::Integer(const wchar_t* name, int& value) {
    CString data;
    if (Find(name, data)) value = LeadingInteger(data);
}
void FieldReader::Color(const wchar_t* name, Adesk::UInt16& value) {
    CString data;
    if (Find(name, data)) value = static_cast<Adesk::UInt16>(LeadingInteger(data));
}
void FieldReader::Real(const wchar_t* name, double& value, RealForm) {
    CString data;
    if (!Find(name, data)) return;
    const double read = cmnCommonFuncs::string2double(data);
    // A text such as 1e400 gives no finite number, so the value from before the read stays.
    if (std::isfinite(read)) value = read;
}

void NonFiniteFieldFinder::Real(const wchar_t* name, double& value, RealForm) {
    // Keeps the first such field and ignores later ones. Only the pointer is stored, so the name
    // must outlive the finder, as a string literal does.
    if (m_found == nullptr && !std::isfinite(value)) m_found = name;
}

}  // namespace options
