/*
 * Creates the XML document object and reads nodes so that missing content becomes an exception or
 * a false result. The text readers meet in TryGetNodeText, which decides what counts as empty, for
 * elements and attributes alike. Errors about a node quote its source through GetNodeXml, while a
 * missing attribute is reported by name.
 */
#include "import/support/XmlNodes.h"

#include "import/support/Errors.h"
#include "import/support/SupportResource.h"

namespace Support {
namespace {

CString Text(const std::wstring& text) {
    return CString(text.c_str(), static_cast<int>(text.size()));
}

}  // namespace

MSXML2::IXMLDOMDocumentPtr CreateXmlDocument() {
    IUnknown* object = nullptr;
    HRESULT hr = CoCreateInstance(MSXML2::CLSID_DOMDocument, nullptr, CLSCTX_ALL, IID_IUnknown,
                                  reinterpret_cast<void**>(&object));
    if (FAILED(hr)) _com_issue_error(hr);
    // False takes over the reference CoCreateInstance already counted; adding another would leak
    // the object. From here on it is released on the error paths too.
    const _com_ptr_t<_com_IIID<IUnknown, &__uuidof(IUnknown)>> unknown(object, false);
    // Puts the object into the running state before its document interface is asked for.
    hr = OleRun(unknown);
    if (FAILED(hr)) _com_issue_error(hr);
    MSXML2::IXMLDOMDocument* document = nullptr;
    hr = unknown->QueryInterface(__uuidof(MSXML2::IXMLDOMDocument),
                                 reinterpret_cast<void**>(&document));
    if (FAILED(hr)) _com_issue_error(hr);
    // QueryInterface has counted this reference as well, so it is attached without another.
    return MSXML2::IXMLDOMDocumentPtr(document, false);
}

MSXML2::IXMLDOMNamedNodeMapPtr GetNodeAttributes(const MSXML2::IXMLDOMNodePtr& node) {
    MSXML2::IXMLDOMNamedNodeMapPtr attributes = node->Getattributes();
    if (!attributes) throw CXMLDOMAttributeError(IDS_SUPPORT_NO_ATTRIBUTES, GetNodeXml(node));
    return attributes;
}

CString GetRequiredAttribute(const MSXML2::IXMLDOMNamedNodeMapPtr& attributes,
                             const CString& name) {
    const MSXML2::IXMLDOMNodePtr attribute = attributes->getNamedItem(name.GetString());
    if (!attribute) throw CXMLDOMAttributeError(IDS_SUPPORT_NO_ATTRIBUTE, name);
    // An attribute that is present but blank raises the missing-text error 107, not 106.
    return GetNodeText(attribute);
}

bool GetOptionalAttribute(const MSXML2::IXMLDOMNamedNodeMapPtr& attributes, const CString& name,
                          CString& text) {
    const MSXML2::IXMLDOMNodePtr attribute = attributes->getNamedItem(name.GetString());
    // A blank attribute gives false just as an absent one does, so callers cannot tell the two
    // apart.
    return attribute && TryGetNodeText(attribute, text);
}

bool TryGetNodeText(const MSXML2::IXMLDOMNodePtr& node, CString& text) {
    CString content = Text(node->Gettext());
    content.Trim();
    if (content.IsEmpty()) return false;
    // Assigned only on success, so a default the caller put in `text` survives. "  5 " gives "5";
    // white space alone gives false.
    text = content;
    return true;
}

CString GetNodeText(const MSXML2::IXMLDOMNodePtr& node) {
    CString text;
    if (!TryGetNodeText(node, text)) throw CXMLDOMNodeError(IDS_SUPPORT_NO_TEXT, GetNodeXml(node));
    return text;
}

CString GetNodeXml(const MSXML2::IXMLDOMNodePtr& node) { return Text(node->Getxml()); }

}  // namespace Support
