/*
 * Answers the DOM calls over a pugixml tree. A call starts from a NodeAt, which shares ownership
 * of the tree and names either a node or an attribute in it. Navigation builds another NodeAt with
 * the same tree and passes it to HandOut, which wraps it in a new object or reports that there is
 * nothing. Text stays UTF-8 inside and is widened in GiveString on its way out. Nodes and
 * documents share the template methods and differ in what Place() returns.
 */
#include "platform/msxml/server/DomNodes.h"

#include <sstream>
#include <string>

#include "platform/base/strings/Utf8.h"

namespace platform::msxml {
namespace {

using MSXML2::DOMNodeType;
using MSXML2::IXMLDOMNamedNodeMap;
using MSXML2::IXMLDOMNode;

class Node final : public NodeObject<IXMLDOMNode> {
public:
    explicit Node(NodeAt at) : m_at(std::move(at)) {}
    // A document reached through get_parentNode is wrapped in this class too, so it answers for
    // IXMLDOMNode but not for IXMLDOMDocument.
    HRESULT QueryInterface(REFIID iid, void** object) override {
        return AnswerQuery<IXMLDOMNode>(this, iid, object, {__uuidof(IXMLDOMNode)});
    }

private:
    const NodeAt& Place() const override { return m_at; }
    NodeAt m_at;
};

class AttributeList final : public Counted<IXMLDOMNamedNodeMap> {
public:
    explicit AttributeList(NodeAt at) : m_at(std::move(at)) {}
    HRESULT QueryInterface(REFIID iid, void** object) override {
        return AnswerQuery<IXMLDOMNamedNodeMap>(this, iid, object, {__uuidof(IXMLDOMNamedNodeMap)});
    }
    HRESULT getNamedItem(BSTR name, IXMLDOMNode** item) override {
        if (item == nullptr) return E_POINTER;
        const std::string wanted = WideToUtf8(std::wstring_view(name, SysStringLen(name)));
        // The node is left empty to mark the result as an attribute. Names match case-sensitively,
        // and an unknown name gives an empty attribute, which HandOut turns into S_FALSE.
        return HandOut({m_at.tree, {}, m_at.node.attribute(wanted.c_str())}, item);
    }
    HRESULT get_length(LONG* length) override {
        if (length == nullptr) return E_POINTER;
        *length = static_cast<LONG>(
            std::distance(m_at.node.attributes_begin(), m_at.node.attributes_end()));
        return S_OK;
    }

private:
    NodeAt m_at;
};

// An empty value gives an allocated empty string, so a null result means only that memory ran out.
HRESULT GiveString(const std::string& utf8, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    const std::wstring wide = Utf8ToWide(utf8);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

DOMNodeType TypeOf(const pugi::xml_node& node) {
    switch (node.type()) {
        case pugi::node_element:
            return MSXML2::NODE_ELEMENT;
        case pugi::node_pcdata:
            return MSXML2::NODE_TEXT;
        case pugi::node_cdata:
            return MSXML2::NODE_CDATA_SECTION;
        case pugi::node_comment:
            return MSXML2::NODE_COMMENT;
        case pugi::node_pi:
        // The XML declaration has no type of its own in DOMNodeType and is reported as a
        // processing instruction.
        case pugi::node_declaration:
            return MSXML2::NODE_PROCESSING_INSTRUCTION;
        case pugi::node_document:
            return MSXML2::NODE_DOCUMENT;
        default:
            return MSXML2::NODE_INVALID;
    }
}

// The texts of the node and of everything below it, in document order.
void AppendText(const pugi::xml_node& node, std::string& text) {
    // Comments and instructions are skipped below an element but give their own value when asked
    // directly: for <a>x<!--c-->y</a> the element's text is "xy" and the comment's is "c".
    if (node.type() != pugi::node_element && node.type() != pugi::node_document) {
        text += node.value();
        return;
    }
    for (const pugi::xml_node child : node.children())
        if (child.type() != pugi::node_comment && child.type() != pugi::node_pi &&
            child.type() != pugi::node_declaration)
            AppendText(child, text);
}

// Escapes what would break a value written between double quotes, as get_xml does; an apostrophe
// or '>' may stand there as it is. Each character is looked at once, so the '&' of an added entity
// is not escaped again.
std::string Escaped(const char* value) {
    std::string text;
    for (const char* c = value; *c != '\0'; ++c) {
        switch (*c) {
            case '&':
                text += "&amp;";
                break;
            case '<':
                text += "&lt;";
                break;
            case '"':
                text += "&quot;";
                break;
            default:
                text += *c;
        }
    }
    return text;
}

}  // namespace

HRESULT HandOut(const NodeAt& at, IXMLDOMNode** out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // Every success makes a new object, even for a node handed out before, so two pointers to the
    // same node differ and cannot serve as its identity.
    if (!at.node && !at.attribute) return S_FALSE;
    *out = new Node(at);
    return S_OK;
}

template <class Interface>
HRESULT NodeObject<Interface>::get_nodeType(DOMNodeType* type) {
    if (type == nullptr) return E_POINTER;
    *type = Place().attribute ? MSXML2::NODE_ATTRIBUTE : TypeOf(Place().node);
    return S_OK;
}

template <class Interface>
HRESULT NodeObject<Interface>::get_parentNode(IXMLDOMNode** parent) {
    const NodeAt& at = Place();
    // An attribute reports no parent, child or sibling; the empty node makes HandOut answer
    // S_FALSE.
    return HandOut({at.tree, at.attribute ? pugi::xml_node() : at.node.parent(), {}}, parent);
}

template <class Interface>
HRESULT NodeObject<Interface>::get_firstChild(IXMLDOMNode** child) {
    const NodeAt& at = Place();
    return HandOut({at.tree, at.attribute ? pugi::xml_node() : at.node.first_child(), {}}, child);
}

template <class Interface>
HRESULT NodeObject<Interface>::get_nextSibling(IXMLDOMNode** sibling) {
    const NodeAt& at = Place();
    return HandOut({at.tree, at.attribute ? pugi::xml_node() : at.node.next_sibling(), {}},
                   sibling);
}

template <class Interface>
HRESULT NodeObject<Interface>::get_attributes(IXMLDOMNamedNodeMap** attributes) {
    if (attributes == nullptr) return E_POINTER;
    *attributes = nullptr;
    const NodeAt& at = Place();
    // An element without attributes still gets a list, of length 0; only other kinds of node get
    // null.
    if (at.attribute || at.node.type() != pugi::node_element) return S_FALSE;
    *attributes = new AttributeList(at);
    return S_OK;
}

template <class Interface>
HRESULT NodeObject<Interface>::get_text(BSTR* text) {
    const NodeAt& at = Place();
    std::string value;
    if (at.attribute)
        value = at.attribute.value();
    else
        AppendText(at.node, value);
    return GiveString(value, text);
}

template <class Interface>
HRESULT NodeObject<Interface>::get_xml(BSTR* xml) {
    const NodeAt& at = Place();
    if (at.attribute)
        return GiveString(
            std::string(at.attribute.name()) + "=\"" + Escaped(at.attribute.value()) + "\"", xml);
    std::ostringstream source;
    at.node.print(source, "", pugi::format_raw);
    return GiveString(source.str(), xml);
}

template <class Interface>
HRESULT NodeObject<Interface>::selectSingleNode(BSTR path, IXMLDOMNode** node) {
    if (node == nullptr) return E_POINTER;
    *node = nullptr;
    const NodeAt& at = Place();
    if (at.attribute) return S_FALSE;
    const std::string query = WideToUtf8(std::wstring_view(path, SysStringLen(path)));
    // pugixml throws for a malformed path and for one that does not yield nodes, such as
    // count(//a). The exception must become a result code here, as callers of the raw method
    // expect an HRESULT.
    try {
        const pugi::xpath_node found = at.node.select_node(query.c_str());
        // For an attribute match node() is empty, and for a node match attribute() is, so at most
        // one of the two is set.
        return HandOut({at.tree, found.node(), found.attribute()}, node);
    } catch (const pugi::xpath_exception&) {
        return E_INVALIDARG;
    }
}

// The template bodies are visible only in this file and the header declares these instantiations
// extern. A further interface needs its own line here, or its methods will not link.
template class NodeObject<MSXML2::IXMLDOMNode>;
template class NodeObject<MSXML2::IXMLDOMDocument>;

}  // namespace platform::msxml
