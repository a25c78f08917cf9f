/*
 * Pairs each step into an element with a step out in the destructor, so blocks nested in the code
 * mirror the nesting of the document. The constructors that create an element share Enter; the
 * others expect the caller to have made the wanted element current.
 */
#include "common/data/MarkupScope.h"

#include <string>

namespace cmnCommonFuncs {

CInOutElement::CInOutElement(CMarkup& document) : m_document(&document) { m_document->IntoElem(); }

CInOutElement::CInOutElement(CMarkup& document, const CString& tag, const CString& comment)
    : m_document(&document) {
    // An empty attribute name tells Enter to set none.
    Enter(tag, CString(), CString(), comment);
}

CInOutElement::CInOutElement(CMarkup& document, const CString& tag, const CString& attribute,
                             const CString& value, const CString& comment)
    : m_document(&document) {
    Enter(tag, attribute, value, comment);
}

CInOutElement::CInOutElement(CMarkup& document, const CString& tag, const CString& attribute,
                             int value, const CString& comment)
    : CInOutElement(document, tag, attribute, CString(std::to_wstring(value)), comment) {}

CInOutElement::~CInOutElement() { m_document->OutOfElem(); }

void CInOutElement::Enter(const CString& tag, const CString& attribute, const CString& value,
                          const CString& comment) {
    // The order matters: AddElem makes the new element current, and the attribute and content go
    // to the current element. After IntoElem they would no longer address it. The content is set
    // before any child exists because setting it replaces what is inside.
    m_document->AddElem(tag);
    if (!attribute.IsEmpty()) m_document->SetAttrib(attribute, value);
    if (!comment.IsEmpty()) {
        CString content;
        content.Format(L"<!-- %s -->", comment.GetString());
        m_document->SetElemContent(content);
    }
    m_document->IntoElem();
}

}  // namespace cmnCommonFuncs

CMarkupBlock::CMarkupBlock(CMarkup& document) : m_document(document) { m_document.IntoElem(); }

CMarkupBlock::~CMarkupBlock() { m_document.OutOfElem(); }
