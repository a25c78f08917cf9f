#pragma once
// Scoped steps into an element of a caller's document: in on construction,
// out again on destruction, so the cursor returns to the parent level also
// when an exception leaves the block. Results of the steps are not examined.

#include "platform/base/strings/CString.h"
#include "platform/xml/CMarkup.h"

namespace cmnCommonFuncs {

class CInOutElement {
public:
    // Steps into the current element.
    explicit CInOutElement(CMarkup& document);
    // Adds the element (with the comment as its first content when the
    // comment is not empty) and steps into it.
    CInOutElement(CMarkup& document, const CString& tag, const CString& comment);
    CInOutElement(CMarkup& document, const CString& tag, const CString& attribute,
                  const CString& value, const CString& comment);
    CInOutElement(CMarkup& document, const CString& tag, const CString& attribute, int value,
                  const CString& comment);
    ~CInOutElement();
    CInOutElement(const CInOutElement&) = delete;
    CInOutElement& operator=(const CInOutElement&) = delete;

private:
    // Adds the element, sets the attribute when one is named, writes the comment, steps in.
    void Enter(const CString& tag, const CString& attribute, const CString& value,
               const CString& comment);

    CMarkup* m_document;
};

}  // namespace cmnCommonFuncs

// Steps into the current element, which exists already, and out again.
class CMarkupBlock {
public:
    explicit CMarkupBlock(CMarkup& document);
    ~CMarkupBlock();
    CMarkupBlock(const CMarkupBlock&) = delete;
    CMarkupBlock& operator=(const CMarkupBlock&) = delete;

private:
    CMarkup& m_document;
};
