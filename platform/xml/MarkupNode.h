#pragma once
// The node tree behind CMarkup. Texts keep their source form (escaped, line ends as
// written) and elements keep their source tags until they change, so that a document
// that is read and written unchanged comes back character for character.

#include <list>
#include <string>
#include <vector>

namespace platform::xml {

enum class MarkupKind {
    Document,  // the top level; its children are the document
    Element,
    Text,   // character data as written, references unresolved
    CData,  // a CDATA section, whole
    Other,  // declaration, comment, processing instruction or document type, whole
};

struct MarkupAttribute {
    std::wstring name;
    std::wstring value;  // references resolved
};

struct MarkupNode;
using MarkupNodes = std::list<MarkupNode>;

struct MarkupNode {
    MarkupKind kind = MarkupKind::Text;
    std::wstring text;  // Text, CData and Other: the markup as written
    std::wstring name;  // Element
    std::vector<MarkupAttribute> attributes;
    // The element's start and end tags as read; empty once they are written anew.
    // A self-closing element has a start tag and no end tag.
    std::wstring sourceStartTag;
    std::wstring sourceEndTag;
    MarkupNodes children;
    MarkupNode* parent = nullptr;
    MarkupNodes::iterator self;  // this node's place among its parent's children

    MarkupNode() = default;
    // A moved node takes its children along; placing it among siblings is Adopt's job.
    MarkupNode(MarkupNode&& other) noexcept;
    MarkupNode& operator=(MarkupNode&& other) noexcept;
    MarkupNode(const MarkupNode&) = delete;
    MarkupNode& operator=(const MarkupNode&) = delete;

    bool IsElement() const { return kind == MarkupKind::Element; }
};

MarkupNode MakeElement(std::wstring name);
MarkupNode MakeText(std::wstring raw);

// Places nodes among parent's children before `where`; returns the first placed node's
// position. The nodes keep their addresses.
MarkupNodes::iterator Adopt(MarkupNode& parent, MarkupNodes::iterator where, MarkupNodes nodes);
MarkupNodes::iterator Adopt(MarkupNode& parent, MarkupNodes::iterator where, MarkupNode node);

// Replaces the children of an element, keeping the element's own tags where they still fit.
void ReplaceChildren(MarkupNode& element, MarkupNodes nodes);

// Called when an element's attributes change: its tags are written anew from now on.
void ForgetSourceTags(MarkupNode& element);

MarkupNode Clone(const MarkupNode& node);

// The markup of a node, of the children of a node.
std::wstring MarkupOf(const MarkupNode& node);
std::wstring MarkupOfChildren(const MarkupNode& node);

// The character data of an element without child elements, references resolved; empty
// when it has child elements.
std::wstring DataOf(const MarkupNode& element);

bool HasChildElements(const MarkupNode& node);

// Whether the node's markup ends with a line feed.
bool EndsWithLineFeed(const MarkupNode& node);

bool IsDeclaration(const MarkupNode& node);

// Whether `inner` is `outer` or lies below it.
bool IsWithin(const MarkupNode* inner, const MarkupNode& outer);

// The positions leading from the top of the tree to a node, and back.
std::vector<std::size_t> PathOf(const MarkupNode& node);
MarkupNode* NodeAt(MarkupNode& root, const std::vector<std::size_t>& path);

}  // namespace platform::xml
