#pragma once
// The document behind CMarkup: nodes in one array, linked as a tree, their names and texts
// runs of one character store that starts as the text read. Texts are kept as written (UTF-8,
// references unresolved, line ends as they came) and resolved when they are read, so that a
// document that is read and written unchanged comes back byte for byte. What the nodes cannot
// say about how a node was written is kept in its form.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::xml {

using NodeId = std::uint32_t;
inline constexpr NodeId kNoNode = ~NodeId{0};
inline constexpr NodeId kDocumentNode = 0;
inline constexpr std::uint32_t kNoForm = ~std::uint32_t{0};

enum class NodeKind : std::uint8_t {
    Document,
    Element,
    Text,
    CData,
    Comment,
    Declaration,
    Instruction,
    DocumentType,
};

// Characters of the store.
struct Span {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
};

// How an element's tags are written, when not as an element of its own name and attributes
// gets them (<name a="v">...</name>, or <name a="v"/> when it holds nothing, and also when
// it held something parsed from a text and was emptied: then <name a="v"></name>).
struct NodeForm {
    // The start tag as read; empty for an element written anew, which closes itself once
    // it holds nothing. For a declaration, instruction or document type: the whole markup.
    Span start;
    Span end;  // the end tag as read; empty for a self-closing tag
};

struct MarkupNode {
    NodeId parent = kNoNode;
    NodeId first = kNoNode;
    NodeId last = kNoNode;
    NodeId previous = kNoNode;
    NodeId next = kNoNode;
    NodeKind kind = NodeKind::Document;
    bool referenced = false;  // the text holds '&'
    std::uint16_t attributeCount = 0;
    std::uint32_t firstAttribute = 0;
    // An element's name; the text of character data, CDATA and comments, as written.
    Span text;
    // Blanks between the elements of a level, kept with the node they come before until the
    // tree is changed, when they become character data of their own; `trailing` are those
    // before an element's end tag (or the document's end).
    Span before;
    Span trailing;
    std::uint32_t form = kNoForm;  // in the tree's forms; few nodes have one
};

struct MarkupAttribute {
    Span name;
    Span value;  // as written, in either quotes
    bool referenced = false;
};

class MarkupTree {
public:
    MarkupTree();
    MarkupTree(const MarkupTree&) = default;
    MarkupTree& operator=(const MarkupTree&) = default;
    MarkupTree(MarkupTree&&) = default;
    MarkupTree& operator=(MarkupTree&&) = default;
    // Leaves its room to the next tree the thread reads.
    ~MarkupTree();

    // Makes the tree an empty document that reads from `text`; returns the store.
    std::string& Restart(std::string text = {});
    // Room for a reader that expects about so many nodes and attributes.
    void Reserve(std::size_t nodes, std::size_t attributes);

    std::string_view View(Span span) const { return {m_chars.data() + span.at, span.size}; }
    // Appends `text` to the store.
    Span Store(std::string_view text);

    const MarkupNode& operator[](NodeId id) const { return m_nodes[id]; }
    MarkupNode& operator[](NodeId id) { return m_nodes[id]; }
    std::size_t NodeCount() const { return m_nodes.size(); }
    NodeKind Kind(NodeId id) const { return m_nodes[id].kind; }
    std::string_view Name(NodeId id) const { return View(m_nodes[id].text); }
    std::string_view Text(NodeId id) const { return View(m_nodes[id].text); }

    const MarkupAttribute* Attributes(NodeId id) const {
        return m_attributes.data() + m_nodes[id].firstAttribute;
    }
    const MarkupAttribute* FindAttribute(NodeId id, std::string_view name) const;

    // The node's form; null when it has none.
    const NodeForm* FormOf(NodeId id) const {
        return m_nodes[id].form != kNoForm ? &m_forms[m_nodes[id].form] : nullptr;
    }
    // The node's form, made empty when it has none.
    NodeForm& FormFor(NodeId id);

    // A node of `kind` before `before` among parent's children, at the end when kNoNode.
    NodeId Insert(NodeId parent, NodeId before, NodeKind kind);
    // Appends a node while a reader builds the tree in document order; inline, as the reader
    // calls it for every node.
    NodeId Append(NodeId parent, NodeKind kind, Span text) {
        const auto id = static_cast<NodeId>(m_nodes.size());
        MarkupNode& node = m_nodes.emplace_back();
        node.kind = kind;
        node.text = text;
        node.parent = parent;
        MarkupNode& level = m_nodes[parent];
        node.previous = level.last;
        (level.last != kNoNode ? m_nodes[level.last].next : level.first) = id;
        level.last = id;
        return id;
    }
    // Gives a node appended last the attributes from `first` on.
    void AttributesFrom(NodeId element, std::size_t first) {
        m_nodes[element].firstAttribute = static_cast<std::uint32_t>(first);
        m_nodes[element].attributeCount = static_cast<std::uint16_t>(m_attributes.size() - first);
    }
    std::vector<MarkupAttribute>& AttributeStore() { return m_attributes; }

    void SetText(NodeId id, std::string_view text);
    // Sets the value as written; a new attribute goes after the others.
    void SetAttribute(NodeId element, std::string_view name, std::string_view value);
    void SetAttributeValue(NodeId element, std::size_t index, std::string_view value);

    // Whether blanks are kept with the nodes rather than as nodes of their own.
    bool LayoutAside() const { return m_layoutAside; }
    void KeepLayoutAside() { m_layoutAside = true; }
    // Makes the blanks kept with the nodes character data of their own, as every change
    // expects them.
    void Materialize();

    // The markup of a node, of the children of a node.
    std::string MarkupOf(NodeId id) const;
    std::string MarkupOfChildren(NodeId id) const;

    // Before an element that holds nothing gets content: tags read as self-closing, or
    // never read, are written anew from now on.
    void WillHoldContent(NodeId element);
    // Before an element's content is replaced: one read with an end tag keeps its tags even
    // when it ends up empty.
    void WillReplaceContent(NodeId element, bool becomesEmpty);
    // The element's attributes change: its start tag is written anew.
    void AttributesChanged(NodeId element);

    void RemoveChildren(NodeId element);

    // Copies `node` of another tree, whose layout is not aside, before `before` among
    // parent's children (at the end when kNoNode), with its forms; returns the copy.
    NodeId CopyIn(NodeId parent, NodeId before, const MarkupTree& from, NodeId node);

    // The start tag written anew: the name and attributes, then > or />.
    std::string StartTagOf(NodeId element, bool selfClosing) const;

    // The character data of an element without child elements, references resolved; empty
    // when it has child elements.
    std::string DataOf(NodeId element) const;

    bool HasChildElements(NodeId id) const;
    // Whether the node is character data that ends with a line feed.
    bool EndsWithLineFeed(NodeId id) const;

private:
    void Write(NodeId id, std::string& out) const;
    void WriteChildren(NodeId id, std::string& out) const;
    void WriteStartTag(NodeId element, bool selfClosing, std::string& out) const;
    Span CopySpan(const MarkupTree& from, Span span);
    void Link(NodeId id, NodeId parent, NodeId before);

    std::string m_chars;
    std::vector<MarkupNode> m_nodes;
    std::vector<MarkupAttribute> m_attributes;
    std::vector<NodeForm> m_forms;
    bool m_layoutAside = false;
};

// Why a document is not one a file can hold (one root element, no text beside it); empty
// when it is.
std::wstring RootProblem(const MarkupTree& tree);

}  // namespace platform::xml
