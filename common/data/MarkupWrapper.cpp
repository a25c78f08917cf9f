/*
 * Forwards each call to a CMarkup document and passes the result of structural steps through
 * CheckSuccess, which turns false into a CParserError. Lookups that may rightly find nothing, such
 * as FindElem without a name and GetAttrib, report that through their result instead. The wrapper
 * keeps CMarkup's cursor, so a call acts on the element that the calls before it made current.
 */
#include "common/data/MarkupWrapper.h"

namespace cmnCommonFuncs {

CMarkupWrapper::CMarkupWrapper() { m_document.SetDoc(L""); }

CMarkupWrapper::CMarkupWrapper(const CString& doc) { m_document.SetDoc(doc); }

CMarkupWrapper::CMarkupWrapper(const CMarkupWrapper& other) = default;

CMarkupWrapper& CMarkupWrapper::operator=(const CMarkupWrapper& other) = default;

void CMarkupWrapper::SetDoc(const CString& doc) { CheckSuccess(m_document.SetDoc(doc)); }

CString CMarkupWrapper::GetDoc() const { return m_document.GetDoc(); }

void CMarkupWrapper::ResetPos() { m_document.ResetPos(); }

// Unchecked on purpose of looping: false simply ends a walk over the elements of a level.
bool CMarkupWrapper::FindElem() { return m_document.FindElem(); }

void CMarkupWrapper::FindElem(LPCTSTR name) { CheckSuccess(m_document.FindElem(name)); }

CString CMarkupWrapper::GetTagName() const { return m_document.GetTagName(); }

CString CMarkupWrapper::GetAttrib(const CString& name) const { return m_document.GetAttrib(name); }

bool CMarkupWrapper::GetAttrib(const CString& name, CString* value) const {
    const CString found = m_document.GetAttrib(name);
    if (found.IsEmpty()) return false;
    *value = found;
    return true;
}

CString CMarkupWrapper::GetElemData() const { return m_document.GetData(); }

CString CMarkupWrapper::GetElemContent() const { return m_document.GetElemContent(); }

void CMarkupWrapper::AddElem(LPCTSTR name) { CheckSuccess(m_document.AddElem(name)); }

// A throw part way leaves the element in the document with the attributes set so far.
void CMarkupWrapper::AddElem(const CString& name, const std::map<CString, CString>& attributes) {
    AddElem(name.GetString());
    for (const auto& [attribute, value] : attributes)
        CheckSuccess(m_document.SetAttrib(attribute, value));
}

void CMarkupWrapper::AddElemData(const CString& name, const CString& data) {
    CheckSuccess(m_document.AddElem(name, data));
}

// The content is markup and goes in as it stands, whereas AddElemData takes plain text, which
// CMarkup escapes.
void CMarkupWrapper::AddElemContent(const CString& name, const CString& content) {
    AddElem(name.GetString());
    SetElemContent(content);
}

void CMarkupWrapper::SetElemContent(const CString& content) {
    CheckSuccess(m_document.SetElemContent(content));
}

void CMarkupWrapper::IntoElem() { CheckSuccess(m_document.IntoElem()); }

void CMarkupWrapper::OutOfElem() { CheckSuccess(m_document.OutOfElem()); }

// Called directly on the result of a step, so the document's error text still describes that step
// when the exception reads it.
void CMarkupWrapper::CheckSuccess(bool succeeded) const {
    if (!succeeded) throw CParserError(m_document);
}

}  // namespace cmnCommonFuncs
