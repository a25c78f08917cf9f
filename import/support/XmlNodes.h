#pragma once
// Checked steps on the system XML parser's nodes: what a node must have and lacks raises
// the module's XML errors, with the node's source in the message.

#include "platform/base/strings/CString.h"
#include "platform/msxml/XmlDom.h"

namespace Support {

// A new document of the parser's version-independent class; a failure is raised as a COM
// error. COM is the host's to initialise.
MSXML2::IXMLDOMDocumentPtr CreateXmlDocument();

// CXMLDOMAttributeError 104 for a node that has no attribute list (text, comment...).
MSXML2::IXMLDOMNamedNodeMapPtr GetNodeAttributes(const MSXML2::IXMLDOMNodePtr& node);
// CXMLDOMAttributeError 106 when absent, else GetNodeText of the attribute.
CString GetRequiredAttribute(const MSXML2::IXMLDOMNamedNodeMapPtr& attributes, const CString& name);
// False when absent; else TryGetNodeText of the attribute.
bool GetOptionalAttribute(const MSXML2::IXMLDOMNamedNodeMapPtr& attributes, const CString& name,
                          CString& text);
// The node's text without its outer white space; false, with `text` unchanged, when that
// is empty.
bool TryGetNodeText(const MSXML2::IXMLDOMNodePtr& node, CString& text);
// CXMLDOMNodeError 107 when TryGetNodeText fails.
CString GetNodeText(const MSXML2::IXMLDOMNodePtr& node);
// The node's source as the parser writes it.
CString GetNodeXml(const MSXML2::IXMLDOMNodePtr& node);

}  // namespace Support
