#pragma once
// The system XML parser's document object model as its callers see it: a document, its
// nodes and attribute lists, served by a component library under the parser's class id.
// The get_/raw methods give the parser's result code; the wrappers of the Get/plain name
// raise a failure as a _com_error.

#include <string>

#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"

namespace MSXML2 {

enum DOMNodeType : LONG {
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
};

struct IXMLDOMNode;
struct IXMLDOMNamedNodeMap;
struct IXMLDOMDocument;

}  // namespace MSXML2

KEST_INTERFACE_ID(MSXML2::IXMLDOMNode, 0x2933BF80, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F,
                  0x98, 0x3E, 0x60);
KEST_INTERFACE_ID(MSXML2::IXMLDOMNamedNodeMap, 0x2933BF83, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0,
                  0x4F, 0x98, 0x3E, 0x60);
KEST_INTERFACE_ID(MSXML2::IXMLDOMDocument, 0x2933BF81, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F,
                  0x98, 0x3E, 0x60);

namespace MSXML2 {

// The version-independent document class.
inline constexpr CLSID CLSID_DOMDocument{
    0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

_COM_SMARTPTR_TYPEDEF(IXMLDOMNode, __uuidof(IXMLDOMNode));
_COM_SMARTPTR_TYPEDEF(IXMLDOMNamedNodeMap, __uuidof(IXMLDOMNamedNodeMap));
_COM_SMARTPTR_TYPEDEF(IXMLDOMDocument, __uuidof(IXMLDOMDocument));

struct IXMLDOMNode : IUnknown {
    virtual HRESULT get_nodeType(DOMNodeType* type) = 0;
    // S_FALSE and null when there is no such node.
    virtual HRESULT get_parentNode(IXMLDOMNode** parent) = 0;
    virtual HRESULT get_firstChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_nextSibling(IXMLDOMNode** sibling) = 0;
    // S_FALSE and null for a node that cannot carry attributes.
    virtual HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) = 0;
    virtual HRESULT get_text(BSTR* text) = 0;
    virtual HRESULT get_xml(BSTR* xml) = 0;
    // The first node the path selects in document order; S_FALSE and null for none.
    virtual HRESULT selectSingleNode(BSTR path, IXMLDOMNode** node) = 0;

    DOMNodeType GetnodeType();
    IXMLDOMNodePtr GetparentNode();
    IXMLDOMNodePtr GetfirstChild();
    IXMLDOMNodePtr GetnextSibling();
    IXMLDOMNamedNodeMapPtr Getattributes();
    std::wstring Gettext();
    std::wstring Getxml();
    IXMLDOMNodePtr selectSingleNode(const std::wstring& path);

protected:
    ~IXMLDOMNode() = default;
};

struct IXMLDOMNamedNodeMap : IUnknown {
    // S_FALSE and null when no attribute has the name.
    virtual HRESULT getNamedItem(BSTR name, IXMLDOMNode** item) = 0;
    virtual HRESULT get_length(LONG* length) = 0;

    IXMLDOMNodePtr getNamedItem(const std::wstring& name);
    LONG Getlength();

protected:
    ~IXMLDOMNamedNodeMap() = default;
};

struct IXMLDOMDocument : IXMLDOMNode {
    // Replaces the document by the text; VARIANT_FALSE (and an empty document) when the
    // text is not well-formed.
    virtual HRESULT loadXML(BSTR text, VARIANT_BOOL* loaded) = 0;

    VARIANT_BOOL loadXML(const std::wstring& text);

protected:
    ~IXMLDOMDocument() = default;
};

}  // namespace MSXML2
