#pragma once
// Reads markup into the node tree: pugixml checks and parses it, and the tree takes each
// node's source form from the parser's positions.

#include <string>
#include <string_view>

#include "platform/xml/MarkupNode.h"

namespace platform::xml {

struct ParsedMarkup {
    MarkupNode document;  // kind Document: the parsed nodes are its children
    std::wstring error;   // empty on success; otherwise says where and what
};

// Any sequence of nodes is accepted: several top-level elements, text beside them, or
// nothing at all; whoever needs a single root checks for it.
ParsedMarkup ParseMarkup(std::wstring_view text);

}  // namespace platform::xml
