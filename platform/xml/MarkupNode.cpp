/*
 * Builds, changes and writes back a tree of XML nodes held in linked lists. A new node stands
 * alone; Adopt links it under a parent and sets the `parent` and `self` links that IsWithin and
 * PathOf climb later. Writing prefers an element's source tags to its name and attributes, so a
 * change to either shows only after ForgetSourceTags.
 */
#include "platform/xml/MarkupNode.h"

#include <iterator>

#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

constexpr std::wstring_view kCDataOpen = L"<![CDATA[";
constexpr std::wstring_view kCDataClose = L"]]>";

bool HasSelfClosingSourceTag(const MarkupNode& element) {
    return !element.sourceStartTag.empty() && element.sourceEndTag.empty();
}

void WriteStartTag(const MarkupNode& element, bool selfClosing, std::wstring& out) {
    out += L'<';
    out += element.name;
    for (const MarkupAttribute& attribute : element.attributes) {
        out += L' ';
        out += attribute.name;
        out += L"=\"";
        out += EscapeAttribute(attribute.value);
        out += L'"';
    }
    out += selfClosing ? L"/>" : L">";
}

void Write(const MarkupNode& node, std::wstring& out) {
    switch (node.kind) {
        case MarkupKind::Document:
            for (const MarkupNode& child : node.children) Write(child, out);
            break;
        case MarkupKind::Element:
            if (!node.sourceStartTag.empty()) {
                out += node.sourceStartTag;
            } else {
                WriteStartTag(node, node.children.empty(), out);
            }
            for (const MarkupNode& child : node.children) Write(child, out);
            if (!node.sourceStartTag.empty()) {
                // For a self-closing element the end tag is empty, so this adds nothing.
                out += node.sourceEndTag;
            } else if (!node.children.empty()) {
                out += L"</";
                out += node.name;
                out += L'>';
            }
            break;
        case MarkupKind::Text:
        case MarkupKind::CData:
        case MarkupKind::Other:
            out += node.text;
            break;
    }
}

}  // namespace

MarkupNode::MarkupNode(MarkupNode&& other) noexcept { *this = std::move(other); }

// `parent` and `self` stay as they were, since they describe the target's place and not the
// source's. The direct children are pointed at the new address; deeper nodes need nothing, because
// their own parents do not move.
MarkupNode& MarkupNode::operator=(MarkupNode&& other) noexcept {
    kind = other.kind;
    text = std::move(other.text);
    name = std::move(other.name);
    attributes = std::move(other.attributes);
    sourceStartTag = std::move(other.sourceStartTag);
    sourceEndTag = std::move(other.sourceEndTag);
    children.clear();
    children.swap(other.children);  // swapping keeps the children's `self` positions valid
    for (MarkupNode& child : children) child.parent = this;
    return *this;
}

MarkupNode MakeElement(std::wstring name) {
    MarkupNode node;
    node.kind = MarkupKind::Element;
    node.name = std::move(name);
    return node;
}

MarkupNode MakeText(std::wstring raw) {
    MarkupNode node;
    node.kind = MarkupKind::Text;
    node.text = std::move(raw);
    return node;
}

MarkupNodes::iterator Adopt(MarkupNode& parent, MarkupNodes::iterator where, MarkupNodes nodes) {
    // Leaving early keeps a self-closing tag as read when there is nothing to put inside it.
    if (nodes.empty()) return where;
    const MarkupNodes::iterator first = nodes.begin();
    // Splicing relinks the list nodes without moving them, so `first` stays valid and, with
    // `where`, bounds exactly the nodes just placed.
    parent.children.splice(where, nodes);
    for (auto it = first; it != where; ++it) {
        it->parent = &parent;
        it->self = it;
    }
    // A self-closing tag has no room for children, so the element is written from its name and
    // attributes from now on.
    if (parent.IsElement() && HasSelfClosingSourceTag(parent)) ForgetSourceTags(parent);
    return first;
}

MarkupNodes::iterator Adopt(MarkupNode& parent, MarkupNodes::iterator where, MarkupNode node) {
    MarkupNodes single;
    single.push_back(std::move(node));
    return Adopt(parent, where, std::move(single));
}

// Destroys the old children with all below them; pointers and iterators to them end here.
void ReplaceChildren(MarkupNode& element, MarkupNodes nodes) {
    element.children.clear();
    Adopt(element, element.children.end(), std::move(nodes));
}

void ForgetSourceTags(MarkupNode& element) {
    element.sourceStartTag.clear();
    element.sourceEndTag.clear();
}

// The copy has no parent, and its `self` is unset until Adopt places it. Children are adopted in
// their old order, so a path from PathOf leads to the matching node of the copy.
MarkupNode Clone(const MarkupNode& node) {
    MarkupNode copy;
    copy.kind = node.kind;
    copy.text = node.text;
    copy.name = node.name;
    copy.attributes = node.attributes;
    copy.sourceStartTag = node.sourceStartTag;
    copy.sourceEndTag = node.sourceEndTag;
    for (const MarkupNode& child : node.children) {
        Adopt(copy, copy.children.end(), Clone(child));
    }
    return copy;
}

std::wstring MarkupOf(const MarkupNode& node) {
    std::wstring out;
    Write(node, out);
    return out;
}

std::wstring MarkupOfChildren(const MarkupNode& node) {
    std::wstring out;
    for (const MarkupNode& child : node.children) Write(child, out);
    return out;
}

std::wstring DataOf(const MarkupNode& element) {
    if (HasChildElements(element)) return {};
    std::wstring data;
    for (const MarkupNode& child : element.children) {
        if (child.kind == MarkupKind::Text) {
            data += Unescape(child.text);
        } else if (child.kind == MarkupKind::CData) {
            // References in a CDATA section stay literal. The opening mark has 9 characters and
            // the closing one 3, so a section of 13 characters yields 13 - 9 - 3 = 1.
            data += std::wstring_view(child.text)
                        .substr(kCDataOpen.size(),
                                child.text.size() - kCDataOpen.size() - kCDataClose.size());
        }
    }
    return data;
}

bool HasChildElements(const MarkupNode& node) {
    for (const MarkupNode& child : node.children) {
        if (child.IsElement()) return true;
    }
    return false;
}

bool EndsWithLineFeed(const MarkupNode& node) {
    return node.kind == MarkupKind::Text && !node.text.empty() && node.text.back() == L'\n';
}

bool IsDeclaration(const MarkupNode& node) {
    // The character at index 5 tells the declaration from an instruction whose name only begins
    // with xml, such as xml-stylesheet.
    return node.kind == MarkupKind::Other && node.text.size() > 5 &&
           node.text.starts_with(L"<?xml") && (IsXmlSpace(node.text[5]) || node.text[5] == L'?');
}

bool IsWithin(const MarkupNode* inner, const MarkupNode& outer) {
    for (const MarkupNode* n = inner; n != nullptr; n = n->parent) {
        if (n == &outer) return true;
    }
    return false;
}

// The root gives an empty path, the second child of the root's first child {0, 1}. Below the root,
// `self` must have been set by Adopt.
std::vector<std::size_t> PathOf(const MarkupNode& node) {
    std::vector<std::size_t> path;
    for (const MarkupNode* n = &node; n->parent != nullptr; n = n->parent) {
        const auto index = std::distance(n->parent->children.begin(), n->self);
        path.insert(path.begin(), static_cast<std::size_t>(index));
    }
    return path;
}

MarkupNode* NodeAt(MarkupNode& root, const std::vector<std::size_t>& path) {
    MarkupNode* node = &root;
    for (const std::size_t index : path) {
        // A path taken before the tree changed may lead past the last sibling; one still in range
        // may name another node.
        if (index >= node->children.size()) return nullptr;
        node = &*std::next(node->children.begin(), static_cast<std::ptrdiff_t>(index));
    }
    return node;
}

}  // namespace platform::xml
