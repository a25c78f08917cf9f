// The wrappers raise what the parser refuses; a null answer passes as a null pointer.

#include "platform/msxml/XmlDom.h"

namespace MSXML2 {
namespace {

// FAILED is true only for negative codes, so S_FALSE passes. That is how a missing node reaches
// the caller as a null pointer and not as an exception.
void Check(HRESULT hr) {
    if (FAILED(hr)) _com_issue_error(hr);
}

// Takes over an automation string the parser handed out.
std::wstring TakeString(BSTR text) {
    // SysStringLen reads the stored length and gives 0 for null, so embedded null characters
    // survive and a null string becomes an empty one.
    std::wstring result(text != nullptr ? text : L"", SysStringLen(text));
    SysFreeString(text);
    return result;
}

// An automation string the caller frees when it leaves the scope.
class OwnedBstr {
public:
    // Empty text still yields an allocated string of length 0, so null here can only mean that the
    // allocation failed.
    explicit OwnedBstr(const std::wstring& text)
        : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
        if (m_text == nullptr) _com_issue_error(E_OUTOFMEMORY);
    }
    ~OwnedBstr() { SysFreeString(m_text); }
    // A copy would free the same string a second time.
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;
    BSTR Get() const { return m_text; }

private:
    BSTR m_text;
};

// Calls a getter whose last parameter receives the interface. The pointer starts as null and stays
// so on S_FALSE. The final `false` takes over the reference the getter already counted; adding
// another would leak the object.
template <class Pointer, class Object, class Method, class... Arguments>
Pointer Fetch(Object* object, Method method, Arguments... arguments) {
    typename Pointer::Interface* raw = nullptr;
    Check((object->*method)(arguments..., &raw));
    return Pointer(raw, false);
}

}  // namespace

DOMNodeType IXMLDOMNode::GetnodeType() {
    DOMNodeType type = NODE_INVALID;
    Check(get_nodeType(&type));
    return type;
}

IXMLDOMNodePtr IXMLDOMNode::GetparentNode() {
    return Fetch<IXMLDOMNodePtr>(this, &IXMLDOMNode::get_parentNode);
}

IXMLDOMNodePtr IXMLDOMNode::GetfirstChild() {
    return Fetch<IXMLDOMNodePtr>(this, &IXMLDOMNode::get_firstChild);
}

IXMLDOMNodePtr IXMLDOMNode::GetnextSibling() {
    return Fetch<IXMLDOMNodePtr>(this, &IXMLDOMNode::get_nextSibling);
}

IXMLDOMNamedNodeMapPtr IXMLDOMNode::Getattributes() {
    return Fetch<IXMLDOMNamedNodeMapPtr>(this, &IXMLDOMNode::get_attributes);
}

std::wstring IXMLDOMNode::Gettext() {
    BSTR text = nullptr;
    Check(get_text(&text));
    return TakeString(text);
}

std::wstring IXMLDOMNode::Getxml() {
    BSTR xml = nullptr;
    Check(get_xml(&xml));
    return TakeString(xml);
}

IXMLDOMNodePtr IXMLDOMNode::selectSingleNode(const std::wstring& path) {
    const OwnedBstr text(path);
    // The raw method and this wrapper share a name, so the cast picks the overload that takes a
    // BSTR.
    return Fetch<IXMLDOMNodePtr>(
        this,
        static_cast<HRESULT (IXMLDOMNode::*)(BSTR, IXMLDOMNode**)>(&IXMLDOMNode::selectSingleNode),
        text.Get());
}

IXMLDOMNodePtr IXMLDOMNamedNodeMap::getNamedItem(const std::wstring& name) {
    const OwnedBstr text(name);
    return Fetch<IXMLDOMNodePtr>(this,
                                 static_cast<HRESULT (IXMLDOMNamedNodeMap::*)(BSTR, IXMLDOMNode**)>(
                                     &IXMLDOMNamedNodeMap::getNamedItem),
                                 text.Get());
}

LONG IXMLDOMNamedNodeMap::Getlength() {
    LONG length = 0;
    Check(get_length(&length));
    return length;
}

VARIANT_BOOL IXMLDOMDocument::loadXML(const std::wstring& text) {
    const OwnedBstr source(text);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // Two arguments select the raw overload. Text that is not well-formed comes back as S_FALSE,
    // which Check lets through, so the caller must test the returned value.
    Check(loadXML(source.Get(), &loaded));
    return loaded;
}

}  // namespace MSXML2
