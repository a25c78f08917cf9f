#pragma once
// What the catalogue's own XML files share: a UTF-8 document with its declaration line, and
// elements named by their "name" attribute.

#include "platform/base/strings/CString.h"
#include "platform/xml/CMarkup.h"

namespace spec {

// The declaration, a line feed and the root, which is current and stepped into.
inline CMarkup NewCatalogueDocument(const wchar_t* root) {
    CMarkup xml;
    xml.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    xml.AddElem(root);
    xml.IntoElem();
    return xml;
}

inline void AddNamedElem(CMarkup& xml, const wchar_t* tag, const CString& name) {
    xml.AddElem(tag);
    xml.SetAttrib(L"name", name);
}

}  // namespace spec
