#include "common/selftest/MessageCollector.h"

#include <array>
#include <string>

#include "common/data/MarkupScope.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/XmlText.h"

namespace kest {

namespace {

void Append(CCommonMessageCollector::Entries& entries, const CMessage* message) {
    if (message != nullptr) entries.emplace_back(message->GetName(), message->GetText());
}

void WriteGroup(CMarkup& document, const wchar_t* tag,
                const CCommonMessageCollector::Entries& entries) {
    const cmnCommonFuncs::CInOutElement group(document, tag, L"count",
                                              static_cast<int>(entries.size()), CString());
    for (const auto& [name, text] : entries) {
        // One line with its start tag, text and end tag, the text empty or not: the
        // empty-element form is the groups' without entries.
        const std::wstring markup =
            L"<type name=\"" +
            platform::Utf8ToWide(platform::xml::EscapeAttribute(platform::WideToUtf8(name.str()))) +
            L"\">" + EscapeResultText(text).str() + L"</type>";
        document.AddSubDoc(markup.c_str());
    }
}

}  // namespace

CString EscapeResultText(const CString& text) {
    // The ampersand goes first, so that the entities written after it stay as they are.
    static const std::array<std::pair<const wchar_t*, const wchar_t*>, 5> kEntities{{
        {L"&", L"&amp;"},
        {L"<", L"&lt;"},
        {L">", L"&gt;"},
        {L"\"", L"&quot;"},
        {L"'", L"&#039;"},
    }};
    CString escaped = text;
    for (const auto& [character, entity] : kEntities) escaped.Replace(character, entity);
    return escaped;
}

CCommonMessageCollector::CCommonMessageCollector(const CString& fileName) : m_fileName(fileName) {}

void CCommonMessageCollector::AddSuccess(const CSuccessMessage* message) {
    Append(m_successes, message);
}

void CCommonMessageCollector::AddWarning(const CWarningMessage* message) {
    Append(m_warnings, message);
}

void CCommonMessageCollector::AddError(const CErrorMessage* message) { Append(m_errors, message); }

bool CCommonMessageCollector::Save() {
    CMarkup document;
    document.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    document.AddElem(L"results");
    document.SetAttrib(L"count", GetErrorCount() + GetWarningCount() + GetSuccessCount());
    {
        const cmnCommonFuncs::CInOutElement root(document);
        WriteGroup(document, L"errorrs", m_errors);
        WriteGroup(document, L"warnings", m_warnings);
        WriteGroup(document, L"success", m_successes);
    }
    return document.Save(m_fileName);
}

const CString& CCommonMessageCollector::GetFileName() const { return m_fileName; }

int CCommonMessageCollector::GetErrorCount() const { return static_cast<int>(m_errors.size()); }

int CCommonMessageCollector::GetWarningCount() const { return static_cast<int>(m_warnings.size()); }

int CCommonMessageCollector::GetSuccessCount() const {
    return static_cast<int>(m_successes.size());
}

}  // namespace kest
