/*
 * Edits, copies and writes back a markup document in which replaced texts and removed nodes stay
 * behind unused until Restart. Writing walks down from a node, and an element goes out with the
 * tags in its form or, failing those, with tags built from its name and attributes. A change
 * therefore has an order: Materialize, then WillHoldContent or WillReplaceContent while the old
 * children are still linked, then the change itself; new attributes show only after
 * AttributesChanged has dropped the tags as read. Node ids and spans survive growth of the arrays,
 * but references, pointers and views into them may not.
 */
#include "platform/xml/MarkupTree.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/xml/SpareRoom.h"
#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

// Tells only whether unescaping could matter: a lone '&' counts as well.
bool HoldsReference(std::string_view text) { return text.find('&') != std::string_view::npos; }

}  // namespace

MarkupTree::MarkupTree() { Restart(); }

MarkupTree::~MarkupTree() {
    KeepRoom(m_chars);
    KeepRoom(m_nodes);
    KeepRoom(m_attributes);
}

std::string& MarkupTree::Restart(std::string text) {
    m_chars = std::move(text);
    // Node 0 is the document itself, as kDocumentNode expects. Ids and spans taken before this
    // call no longer mean anything.
    m_nodes.assign(1, MarkupNode{});
    m_attributes.clear();
    m_forms.clear();
    m_layoutAside = false;
    return m_chars;
}

void MarkupTree::Reserve(std::size_t nodes, std::size_t attributes) {
    TakeRoom(m_nodes, nodes);
    TakeRoom(m_attributes, attributes);
    m_nodes.reserve(nodes);
    m_attributes.reserve(attributes);
}

// With 100 characters in the store, "abc" becomes the span {100, 3}. Appending may move the
// characters, so a view taken earlier must be taken again from its span.
Span MarkupTree::Store(std::string_view text) {
    // Spans count in 32 bits.
    if (text.size() > std::numeric_limits<std::uint32_t>::max() - m_chars.size())
        throw std::length_error("the document's text is larger than 4 GB");
    const Span span{static_cast<std::uint32_t>(m_chars.size()),
                    static_cast<std::uint32_t>(text.size())};
    m_chars.append(text);
    return span;
}

// A form made here is empty, which is not the same as none: it marks an element whose tags are
// written anew. The reference holds only until the next form is added.
NodeForm& MarkupTree::FormFor(NodeId id) {
    if (m_nodes[id].form == kNoForm) {
        m_nodes[id].form = static_cast<std::uint32_t>(m_forms.size());
        m_forms.emplace_back();
    }
    return m_forms[m_nodes[id].form];
}

const MarkupAttribute* MarkupTree::FindAttribute(NodeId id, std::string_view name) const {
    const MarkupAttribute* attribute = Attributes(id);
    for (std::size_t i = 0; i < m_nodes[id].attributeCount; ++i, ++attribute) {
        if (View(attribute->name) == name) return attribute;
    }
    return nullptr;
}

// Expects a node that is in no list yet, and `before` to be a child of `parent` or kNoNode. The
// neighbour on each side is updated, or the parent's first or last where there is no neighbour.
void MarkupTree::Link(NodeId id, NodeId parent, NodeId before) {
    MarkupNode& node = m_nodes[id];
    node.parent = parent;
    node.next = before;
    // Read before the links below overwrite it: between A and C, this takes A from C, then A's
    // next and C's previous become the new node.
    node.previous = before != kNoNode ? m_nodes[before].previous : m_nodes[parent].last;
    (node.previous != kNoNode ? m_nodes[node.previous].next : m_nodes[parent].first) = id;
    (before != kNoNode ? m_nodes[before].previous : m_nodes[parent].last) = id;
}

NodeId MarkupTree::Insert(NodeId parent, NodeId before, NodeKind kind) {
    const auto id = static_cast<NodeId>(m_nodes.size());
    MarkupNode& node = m_nodes.emplace_back();
    node.kind = kind;
    Link(id, parent, before);
    return id;
}

void MarkupTree::SetText(NodeId id, std::string_view text) {
    m_nodes[id].text = Store(text);
    m_nodes[id].referenced = HoldsReference(text);
}

void MarkupTree::SetAttribute(NodeId element, std::string_view name, std::string_view value) {
    MarkupNode& node = m_nodes[element];
    const MarkupAttribute* found = FindAttribute(element, name);
    if (found != nullptr) {
        SetAttributeValue(element, static_cast<std::size_t>(found - Attributes(element)), value);
        return;
    }
    // The element's attributes lie together: they move to the end, where the new one joins.
    if (node.attributeCount == std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("an element holds too many attributes");
    // With attributes 3 and 4 of 10 in use, both are copied to 10 and 11, the new one becomes 12,
    // and the element then starts at 10 with a count of 3. Entries 3 and 4 are left unused.
    const std::size_t first = m_attributes.size();
    for (std::size_t i = 0; i < node.attributeCount; ++i) {
        const MarkupAttribute moved = m_attributes[node.firstAttribute + i];
        m_attributes.push_back(moved);
    }
    m_attributes.push_back({Store(name), {}, false});
    AttributesFrom(element, first);
    SetAttributeValue(element, node.attributeCount - 1u, value);
}

void MarkupTree::SetAttributeValue(NodeId element, std::size_t index, std::string_view value) {
    MarkupAttribute& attribute = m_attributes[m_nodes[element].firstAttribute + index];
    attribute.value = Store(value);
    attribute.referenced = HoldsReference(value);
}

void MarkupTree::Materialize() {
    if (!m_layoutAside) return;
    // Counted before the loop, as the nodes inserted below carry no blanks of their own.
    const std::size_t count = m_nodes.size();
    for (NodeId id = 0; id < count; ++id) {
        // The span is copied out and the node looked up again by id each time, since Insert may
        // move the node array.
        if (const Span before = m_nodes[id].before; before.size != 0) {
            m_nodes[id].before = {};
            m_nodes[Insert(m_nodes[id].parent, id, NodeKind::Text)].text = before;
        }
        if (const Span trailing = m_nodes[id].trailing; trailing.size != 0) {
            m_nodes[id].trailing = {};
            m_nodes[Insert(id, kNoNode, NodeKind::Text)].text = trailing;
        }
    }
    m_layoutAside = false;
}

void MarkupTree::WriteChildren(NodeId id, std::string& out) const {
    for (NodeId child = m_nodes[id].first; child != kNoNode; child = m_nodes[child].next) {
        out += View(m_nodes[child].before);
        Write(child, out);
    }
    out += View(m_nodes[id].trailing);
}

void MarkupTree::WriteStartTag(NodeId element, bool selfClosing, std::string& out) const {
    out += '<';
    out += Name(element);
    const MarkupAttribute* attribute = Attributes(element);
    for (std::size_t i = 0; i < m_nodes[element].attributeCount; ++i, ++attribute) {
        out += ' ';
        out += View(attribute->name);
        out += "=\"";
        out += View(attribute->value);
        out += '"';
    }
    out += selfClosing ? "/>" : ">";
}

void MarkupTree::Write(NodeId id, std::string& out) const {
    const MarkupNode& node = m_nodes[id];
    switch (node.kind) {
        case NodeKind::Element:
            // A form with a start tag wins over name and attributes. For a tag read as
            // self-closing the end is empty, so content added without WillHoldContent would go out
            // with no end tag after it.
            if (const NodeForm* form = FormOf(id); form != nullptr && form->start.size != 0) {
                out += View(form->start);
                WriteChildren(id, out);
                out += View(form->end);
            } else if (node.first == kNoNode) {
                WriteStartTag(id, true, out);
            } else {
                WriteStartTag(id, false, out);
                WriteChildren(id, out);
                out += "</";
                out += Name(id);
                out += '>';
            }
            break;
        case NodeKind::Text:
            out += Text(id);
            break;
        case NodeKind::CData:
            out += "<![CDATA[";
            out += Text(id);
            out += "]]>";
            break;
        case NodeKind::Comment:
            out += "<!--";
            out += Text(id);
            out += "-->";
            break;
        case NodeKind::Document:
            WriteChildren(id, out);
            break;
        default:  // declaration, instruction, document type: kept whole as read
            if (const NodeForm* form = FormOf(id)) out += View(form->start);
            break;
    }
}

// Blanks kept before the node itself are left out, as WriteChildren of its parent writes those.
std::string MarkupTree::MarkupOf(NodeId id) const {
    std::string out;
    Write(id, out);
    return out;
}

std::string MarkupTree::MarkupOfChildren(NodeId id) const {
    std::string out;
    WriteChildren(id, out);
    return out;
}

void MarkupTree::WillHoldContent(NodeId element) {
    const MarkupNode& node = m_nodes[element];
    if (node.kind != NodeKind::Element || node.first != kNoNode) return;
    NodeForm& form = FormFor(element);
    // No end tag means self-closing or never read. The empty form stays as a mark: <a/> that gets
    // content and loses it again is written as <a/>, not <a></a>.
    if (form.end.size == 0) form.start = {};
}

// Must run before RemoveChildren, because it looks at the children still there. An element with
// content and no form was read with plain tags, so <a>x</a> gets "<a>" and "</a>" stored and is
// written as <a></a> once emptied.
void MarkupTree::WillReplaceContent(NodeId element, bool becomesEmpty) {
    if (!becomesEmpty) {
        WillHoldContent(element);
    } else if (m_nodes[element].first != kNoNode && FormOf(element) == nullptr) {
        const Span start = Store(StartTagOf(element, false));
        const Span end = Store("</" + std::string(Name(element)) + ">");
        FormFor(element) = {start, end};
    }
}

// With content, an empty form is set rather than none; otherwise WillReplaceContent would take the
// element for one read with these tags. Without content, <a b='1'></a> turns into the short form
// <a b="1"/>.
void MarkupTree::AttributesChanged(NodeId element) {
    if (m_nodes[element].first != kNoNode) {
        FormFor(element) = {};
    } else {
        m_nodes[element].form = kNoForm;
    }
}

// Only the direct children lose their parent; they keep their links to each other and to their own
// children, and their ids are not used again. The element's form is left alone.
void MarkupTree::RemoveChildren(NodeId element) {
    MarkupNode& node = m_nodes[element];
    for (NodeId child = node.first; child != kNoNode; child = m_nodes[child].next)
        m_nodes[child].parent = kNoNode;
    node.first = node.last = kNoNode;
    node.trailing = {};
}

Span MarkupTree::CopySpan(const MarkupTree& from, Span span) {
    return span.size != 0 ? Store(from.View(span)) : Span{};
}

// `from` must be another tree, since `original` refers into its nodes while this tree's array
// grows. Blanks kept aside in `from` are not copied.
NodeId MarkupTree::CopyIn(NodeId parent, NodeId before, const MarkupTree& from, NodeId node) {
    const MarkupNode& original = from[node];
    const NodeId copy = Insert(parent, before, original.kind);
    const Span text = CopySpan(from, original.text);
    if (const NodeForm* form = from.FormOf(node)) {
        const NodeForm copied{CopySpan(from, form->start), CopySpan(from, form->end)};
        FormFor(copy) = copied;
    }
    const std::size_t firstAttribute = m_attributes.size();
    const MarkupAttribute* attribute = from.Attributes(node);
    for (std::size_t i = 0; i < original.attributeCount; ++i, ++attribute) {
        m_attributes.push_back({CopySpan(from, attribute->name), CopySpan(from, attribute->value),
                                attribute->referenced});
    }
    MarkupNode& made = m_nodes[copy];
    made.text = text;
    made.referenced = original.referenced;
    // Counts everything from firstAttribute to the end of the store as this element's, so it has
    // to come before the children add theirs.
    AttributesFrom(copy, firstAttribute);
    for (NodeId child = original.first; child != kNoNode; child = from[child].next)
        CopyIn(copy, kNoNode, from, child);
    return copy;
}

std::string MarkupTree::StartTagOf(NodeId element, bool selfClosing) const {
    std::string out;
    WriteStartTag(element, selfClosing, out);
    return out;
}

// Comments are skipped and CDATA is taken literally: x&lt;<!--c--><![CDATA[&lt;]]> gives "x<&lt;".
// One child element makes the result empty, even after data was collected.
std::string MarkupTree::DataOf(NodeId element) const {
    std::string data;
    for (NodeId child = m_nodes[element].first; child != kNoNode; child = m_nodes[child].next) {
        switch (m_nodes[child].kind) {
            case NodeKind::Element:
                return {};
            case NodeKind::Text:
                data +=
                    m_nodes[child].referenced ? Unescape(Text(child)) : std::string(Text(child));
                break;
            case NodeKind::CData:
                data += Text(child);
                break;
            default:
                break;
        }
    }
    return data;
}

bool MarkupTree::HasChildElements(NodeId id) const {
    for (NodeId child = m_nodes[id].first; child != kNoNode; child = m_nodes[child].next) {
        if (m_nodes[child].kind == NodeKind::Element) return true;
    }
    return false;
}

// Accepts kNoNode, so a previous or last link can be passed unchecked. The text is tested as
// written: "\r\n" counts, a reference to a line feed does not.
bool MarkupTree::EndsWithLineFeed(NodeId id) const {
    return id != kNoNode && m_nodes[id].kind == NodeKind::Text && Text(id).ends_with('\n');
}

// Text beside the root is reported ahead of a wrong number of roots, as it ends the loop at once.
// Comments, declarations and blank text are passed over.
std::wstring RootProblem(const MarkupTree& tree) {
    int roots = 0;
    for (NodeId node = tree[kDocumentNode].first; node != kNoNode; node = tree[node].next) {
        const NodeKind kind = tree.Kind(node);
        if (kind == NodeKind::Element) ++roots;
        // CDATA counts even when it is blank or empty.
        const bool stray = kind == NodeKind::CData ||
                           (kind == NodeKind::Text &&
                            tree.Text(node).find_first_not_of(" \t\r\n") != std::string_view::npos);
        if (stray) return L"has text outside the root element";
    }
    if (roots == 0) return L"has no root element";
    if (roots > 1) return L"has " + std::to_wstring(roots) + L" root elements";
    return {};
}

}  // namespace platform::xml
