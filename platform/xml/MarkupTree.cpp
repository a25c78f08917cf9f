#include "platform/xml/MarkupTree.h"

#include <algorithm>
#include <cstring>

#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

void Write(const MarkupTree& tree, pugi::xml_node node, std::string& out);

void WriteChildren(const MarkupTree& tree, pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        Write(tree, child, out);
}

void WriteStartTag(pugi::xml_node element, bool selfClosing, std::string& out) {
    out += '<';
    out += element.name();
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        out += ' ';
        out += attribute.name();
        out += "=\"";
        out += attribute.value();
        out += '"';
    }
    out += selfClosing ? "/>" : ">";
}

void Write(const MarkupTree& tree, pugi::xml_node node, std::string& out) {
    const NodeForm* form = tree.FormOf(node);
    switch (node.type()) {
        case pugi::node_element:
            if (form != nullptr && !form->start.empty()) {
                out += form->start;
                WriteChildren(tree, node, out);
                out += form->end;
            } else if (!node.first_child()) {
                WriteStartTag(node, true, out);
            } else {
                WriteStartTag(node, false, out);
                WriteChildren(tree, node, out);
                out += "</";
                out += node.name();
                out += '>';
            }
            break;
        case pugi::node_pcdata:
            out += node.value();
            break;
        case pugi::node_cdata:
            out += "<![CDATA[";
            out += node.value();
            out += "]]>";
            break;
        case pugi::node_comment:
            out += "<!--";
            out += node.value();
            out += "-->";
            break;
        case pugi::node_document:
            WriteChildren(tree, node, out);
            break;
        default:  // declaration, instruction, document type: kept whole as read
            if (form != nullptr) out += form->start;
            break;
    }
}

// Walks a tree parsed in place in the order of its text, working out where each node's
// markup ends: the blanks the parser left out between nodes become character data of their
// own, each form kept by offset goes to its node, and each value decoded gets back its form
// as written.
class TextTie {
public:
    explicit TextTie(MarkupTree& tree) : m_tree(tree), m_text(tree.text) {}

    void Document() {
        const std::size_t end = Children(m_tree.document, 0);
        Gap(m_tree.document, pugi::xml_node(), end, m_text.size());
    }

private:
    std::size_t OffsetOf(const char* text) const {
        return static_cast<std::size_t>(text - m_text.data());
    }

    // Blanks between from and to become character data before `before` (at the end when
    // it is empty).
    void Gap(pugi::xml_node level, pugi::xml_node before, std::size_t from, std::size_t to) {
        if (to <= from) return;
        pugi::xml_node gap = before ? level.insert_child_before(pugi::node_pcdata, before)
                                    : level.append_child(pugi::node_pcdata);
        gap.set_value(m_text.data() + from, to - from);
    }

    // The children from `at` on; returns where the last one ends.
    std::size_t Children(pugi::xml_node level, std::size_t at) {
        for (pugi::xml_node child = level.first_child(); child; child = child.next_sibling()) {
            const pugi::xml_node_type type = child.type();
            const bool named = type == pugi::node_element || type == pugi::node_declaration;
            const std::size_t name = OffsetOf(named ? child.name() : child.value());
            const std::size_t start = type == pugi::node_element       ? name - 1
                                      : type == pugi::node_declaration ? name - 2
                                                                       : name;
            Gap(level, child, at, start);
            const NodeForm* form = nullptr;
            if (named && !m_tree.textForms.empty()) {
                const auto found = m_tree.textForms.find(static_cast<std::uint32_t>(name));
                if (found != m_tree.textForms.end()) {
                    form = &(m_tree.forms[child.internal_object()] = std::move(found->second));
                    m_tree.textForms.erase(found);
                }
            }
            if (type == pugi::node_element) {
                at = ElementEnd(child, start, form);
            } else if (type == pugi::node_declaration) {
                at = start + (form != nullptr ? form->start.size() : 0);
            } else {
                at = TieValue(child, child.value());
            }
        }
        return at;
    }

    // Where a value read in place ends in the text; one that held references is set to its
    // form as written.
    template <class Holder>
    std::size_t TieValue(Holder holder, const char* value) {
        const std::size_t offset = OffsetOf(value);
        const std::vector<RawValue>& raws = m_tree.raw.values;
        const auto raw = std::lower_bound(
            raws.begin(), raws.end(), offset,
            [](const RawValue& r, std::size_t wanted) { return r.offset < wanted; });
        if (raw == raws.end() || raw->offset != offset) return offset + std::strlen(value);
        holder.set_value(m_tree.raw.bytes.data() + raw->at, raw->length);
        return offset + raw->length;
    }

    // Where the element that starts at `start` ends, its children tied on the way.
    std::size_t ElementEnd(pugi::xml_node element, std::size_t start, const NodeForm* form) {
        const bool children = element.first_child();
        std::size_t attributesEnd = OffsetOf(element.name()) + std::strlen(element.name());
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
             attribute = attribute.next_attribute())
            attributesEnd = TieValue(attribute, attribute.value()) + 1;  // past the quote
        std::size_t at = form != nullptr ? start + form->start.size() : attributesEnd;
        if (form == nullptr) at += children ? 1 : 2;  // > or />
        if (form != nullptr ? form->end.empty() : !children) return at;
        at = Children(element, at);
        std::size_t endTag = at;
        while (endTag < m_text.size() && IsLayoutBlank(m_text[endTag])) ++endTag;
        Gap(element, pugi::xml_node(), at, endTag);
        return endTag + (form != nullptr ? form->end.size() : std::strlen(element.name()) + 3);
    }

    static bool IsLayoutBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    MarkupTree& m_tree;
    const std::string& m_text;
};

}  // namespace

void MarkupTree::Materialize() {
    if (textUntied) {
        TextTie(*this).Document();
        textUntied = false;
        textForms.clear();
        decoded = false;
        raw = {};
    }
    for (const LayoutGap& gap : layout) {
        pugi::xml_node node(gap.node);
        pugi::xml_node text = gap.atEnd
                                  ? node.append_child(pugi::node_pcdata)
                                  : node.parent().insert_child_before(pugi::node_pcdata, node);
        text.set_value(layoutText + gap.offset, gap.length);
    }
    layout.clear();
    layout.shrink_to_fit();
    layoutText = nullptr;
}

std::string MarkupTree::MarkupOf(pugi::xml_node node) const {
    std::string out;
    Write(*this, node, out);
    return out;
}

std::string MarkupTree::MarkupOfChildren(pugi::xml_node node) const {
    std::string out;
    WriteChildren(*this, node, out);
    return out;
}

void MarkupTree::WillHoldContent(pugi::xml_node element) {
    if (element.type() != pugi::node_element || element.first_child()) return;
    NodeForm& form = forms[element.internal_object()];
    if (form.end.empty()) form.start.clear();
}

void MarkupTree::WillReplaceContent(pugi::xml_node element, bool becomesEmpty) {
    if (!becomesEmpty) {
        WillHoldContent(element);
    } else if (element.first_child() && FormOf(element) == nullptr) {
        forms[element.internal_object()] = {StartTagOf(element, false),
                                            "</" + std::string(element.name()) + ">"};
    }
}

void MarkupTree::AttributesChanged(pugi::xml_node element) {
    if (element.first_child()) {
        forms[element.internal_object()] = {};
    } else {
        forms.erase(element.internal_object());
    }
}

void MarkupTree::RemoveChildren(pugi::xml_node element) {
    while (pugi::xml_node child = element.first_child()) {
        if (!forms.empty())
            ForEachPair(child, child, [this](pugi::xml_node node, const pugi::xml_node&) {
                forms.erase(node.internal_object());
            });
        element.remove_child(child);
    }
}

pugi::xml_node MarkupTree::CopyIn(pugi::xml_node parent, pugi::xml_node where, pugi::xml_node node,
                                  const NodeForms& from) {
    pugi::xml_node copy = where ? parent.insert_copy_before(node, where) : parent.append_copy(node);
    if (!from.empty()) {
        ForEachPair(node, copy, [&](pugi::xml_node original, pugi::xml_node made) {
            const auto found = from.find(original.internal_object());
            if (found != from.end()) forms[made.internal_object()] = found->second;
        });
    }
    return copy;
}

std::string StartTagOf(pugi::xml_node element, bool selfClosing) {
    std::string out;
    WriteStartTag(element, selfClosing, out);
    return out;
}

std::string DataOf(pugi::xml_node element, bool decoded) {
    std::string data;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_element:
                return {};
            case pugi::node_pcdata:
                data += decoded ? std::string(child.value()) : Unescape(child.value());
                break;
            case pugi::node_cdata:
                data += child.value();
                break;
            default:
                break;
        }
    }
    return data;
}

bool HasChildElements(pugi::xml_node node) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) return true;
    }
    return false;
}

bool EndsWithLineFeed(pugi::xml_node node) {
    if (node.type() != pugi::node_pcdata) return false;
    const std::size_t length = std::strlen(node.value());
    return length > 0 && node.value()[length - 1] == '\n';
}

}  // namespace platform::xml
