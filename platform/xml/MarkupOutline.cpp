/*
 * Writes a tree as text by walking it depth first from the document node, so that trees with the
 * same content give the same text.
 */
#include "platform/xml/MarkupOutline.h"

namespace platform::xml {

namespace {

void Outline(const MarkupTree& tree, NodeId node, std::size_t depth, std::string& out) {
    const MarkupNode& n = tree[node];
    out.append(depth, ' ');
    out += std::to_string(static_cast<int>(n.kind)) + " [";
    out += tree.View(n.before);
    out += "] <";
    out += tree.Text(node);
    // The ampersand shows the `referenced` flag, so trees that differ only there still give
    // different outlines.
    out += n.referenced ? "> &" : ">";
    for (std::size_t i = 0; i < n.attributeCount; ++i) {
        const MarkupAttribute& a = tree.Attributes(node)[i];
        out += ' ';
        out += tree.View(a.name);
        out += '=';
        out += tree.View(a.value);
        if (a.referenced) out += '&';
    }
    // Written only when the tree holds a form, which keeps a missing form apart from an empty one.
    if (const NodeForm* form = tree.FormOf(node)) {
        out += " form{";
        out += tree.View(form->start);
        out += '|';
        out += tree.View(form->end);
        out += '}';
    }
    out += " trailing[";
    out += tree.View(n.trailing);
    out += "]\n";
    for (NodeId child = n.first; child != kNoNode; child = tree[child].next)
        Outline(tree, child, depth + 1, out);
}

}  // namespace

std::string OutlineOf(const MarkupTree& tree) {
    std::string out;
    Outline(tree, kDocumentNode, 0, out);
    return out;
}

}  // namespace platform::xml
