#pragma once
// The parser's objects over a pugixml tree: every node object keeps the tree it lies in
// alive, so nodes outlive the document object and a later load that replaces its tree.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <pugixml.hpp>

#include "platform/com/Counted.h"
#include "platform/msxml/XmlDom.h"

namespace platform::msxml {

using SharedTree = std::shared_ptr<pugi::xml_document>;

using com::Counted;

// Hands out `self` for IUnknown and the `served` interfaces, all reached as `Interface`.
template <class Interface>
HRESULT AnswerQuery(Interface* self, REFIID iid, void** object, std::initializer_list<IID> served) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && std::find(served.begin(), served.end(), iid) == served.end())
        return E_NOINTERFACE;
    *object = self;
    self->AddRef();
    return S_OK;
}

// A node of a tree: an element, text, comment or instruction, the document itself, or an
// attribute of an element.
struct NodeAt {
    SharedTree tree;
    pugi::xml_node node;
    pugi::xml_attribute attribute;
};

// Hands the caller a new node object, or null and S_FALSE for no node.
HRESULT HandOut(const NodeAt& at, MSXML2::IXMLDOMNode** out);

// The node operations of a node or a document object over `Place()`.
template <class Interface>
class NodeObject : public Counted<Interface> {
public:
    HRESULT get_nodeType(MSXML2::DOMNodeType* type) override;
    HRESULT get_parentNode(MSXML2::IXMLDOMNode** parent) override;
    HRESULT get_firstChild(MSXML2::IXMLDOMNode** child) override;
    HRESULT get_nextSibling(MSXML2::IXMLDOMNode** sibling) override;
    HRESULT get_attributes(MSXML2::IXMLDOMNamedNodeMap** attributes) override;
    HRESULT get_text(BSTR* text) override;
    HRESULT get_xml(BSTR* xml) override;
    HRESULT selectSingleNode(BSTR path, MSXML2::IXMLDOMNode** node) override;

protected:
    virtual const NodeAt& Place() const = 0;
};

extern template class NodeObject<MSXML2::IXMLDOMNode>;
extern template class NodeObject<MSXML2::IXMLDOMDocument>;

}  // namespace platform::msxml
