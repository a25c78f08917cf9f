#pragma once
// The document behind CMarkup: pugixml's tree holds the nodes, texts as written (UTF-8,
// references unresolved, line ends as they came) and attribute values in their escaped
// form, so that a document that is read and written unchanged comes back byte for byte.
// What the tree cannot say about how a node was written is kept beside it, by node. A text
// only read keeps its values decoded, as they are asked for, and the written form of those
// that held references beside them until the tree is first changed or written.

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::xml {

// How an element's tags are written, when not as an element of its own name and attributes
// gets them (<name a="v">...</name>, or <name a="v"/> when it holds nothing, and also when
// it held something parsed from a text and was emptied: then <name a="v"></name>).
struct NodeForm {
    // The start tag as read; empty for an element written anew, which closes itself once
    // it holds nothing. For a declaration, instruction or document type: the whole markup.
    std::string start;
    std::string end;  // the end tag as read; empty for a self-closing tag
};

using NodeForms = std::unordered_map<const pugi::xml_node_struct*, NodeForm>;
// Forms by the offset of the node's name in the text it was read from.
using TextForms = std::unordered_map<std::uint32_t, NodeForm>;

// Blanks and line breaks between the elements of a level, kept beside the tree until the
// tree is changed or written: a document that is only read never builds them as nodes.
struct LayoutGap {
    pugi::xml_node_struct* node;  // the node the gap comes before, or its level when at the end
    std::uint32_t offset;         // of the text in the parser's copy of it
    std::uint32_t length : 31;
    std::uint32_t atEnd : 1;
};

// The form as written of the values a parse in place decoded: those that held references,
// by the offset of the value in the text, in the order of the text.
struct RawValue {
    std::uint32_t offset;
    std::uint32_t at;  // in RawValues::bytes
    std::uint32_t length;
};
struct RawValues {
    std::vector<RawValue> values;
    std::string bytes;
};

struct MarkupTree {
    pugi::xml_document document;
    NodeForms forms;
    std::vector<LayoutGap> layout;
    const char* layoutText = nullptr;  // the parser's copy of the text the gaps lie in
    // A text parsed in place: the nodes' strings lie in it, and so do the gaps between them,
    // found from where the nodes lie once the tree is first changed or written; until then
    // the forms are kept by the offset of the node's name.
    std::string text;
    bool textUntied = false;
    TextForms textForms;
    // Whether the values are decoded, references resolved, as a text parsed in place has them
    // until it is tied; the tree's other operations and its writer expect them as written.
    bool decoded = false;
    RawValues raw;

    bool Materialized() const { return layout.empty() && !textUntied; }
    // Makes the gaps kept beside the tree character data of their own, as the tree's other
    // operations and its writer expect them, and gives the forms kept by offset to their nodes.
    void Materialize();

    const NodeForm* FormOf(pugi::xml_node node) const {
        if (forms.empty()) return nullptr;
        const auto found = forms.find(node.internal_object());
        return found != forms.end() ? &found->second : nullptr;
    }

    // The markup of a node, of the children of a node.
    std::string MarkupOf(pugi::xml_node node) const;
    std::string MarkupOfChildren(pugi::xml_node node) const;

    // Before an element that holds nothing gets content: tags read as self-closing, or
    // never read, are written anew from now on.
    void WillHoldContent(pugi::xml_node element);
    // Before an element's content is replaced: one read with an end tag keeps its tags even
    // when it ends up empty.
    void WillReplaceContent(pugi::xml_node element, bool becomesEmpty);
    // The element's attributes change: its start tag is written anew.
    void AttributesChanged(pugi::xml_node element);

    void RemoveChildren(pugi::xml_node element);

    // Copies `node` of another tree before `where` among parent's children (at the end when
    // `where` is empty), with its forms; returns the copy.
    pugi::xml_node CopyIn(pugi::xml_node parent, pugi::xml_node where, pugi::xml_node node,
                          const NodeForms& from);
};

// The start tag written anew: the name and attributes, then > or />.
std::string StartTagOf(pugi::xml_node element, bool selfClosing);

// The character data of an element without child elements, references resolved (as they
// are already in a tree whose values are `decoded`); empty when it has child elements.
std::string DataOf(pugi::xml_node element, bool decoded);

bool HasChildElements(pugi::xml_node node);

// Whether the node is character data that ends with a line feed.
bool EndsWithLineFeed(pugi::xml_node node);

// Calls visit(a, b) for each node below and including a and its counterpart in b, a tree
// of the same shape, in document order.
template <class Visit>
void ForEachPair(pugi::xml_node a, pugi::xml_node b, Visit visit) {
    const pugi::xml_node top = a;
    for (;;) {
        visit(a, b);
        if (a.first_child()) {
            a = a.first_child();
            b = b.first_child();
            continue;
        }
        while (a != top && !a.next_sibling()) {
            a = a.parent();
            b = b.parent();
        }
        if (a == top) return;
        a = a.next_sibling();
        b = b.next_sibling();
    }
}

}  // namespace platform::xml
