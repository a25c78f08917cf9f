#pragma once
// Reads markup into a MarkupTree: pugixml parses it, and a pass over the parsed nodes and
// the text checks what pugixml lets through and notes how each node was written.

#include <string>
#include <string_view>

#include "platform/xml/MarkupTree.h"

namespace platform::xml {

// Any sequence of nodes is accepted: several top-level elements, text beside them, or
// nothing at all; whoever needs a single root checks for it. The text must be valid UTF-8.
// Returns empty on success, else where and what; the tree is then left empty.
// `clean` says the text is known to hold only characters XML allows. With `layoutAside` the
// blanks between elements are kept beside the tree (MarkupTree::layout), not as nodes.
std::wstring ParseMarkup(std::string_view utf8, MarkupTree& tree, bool clean = false,
                         bool layoutAside = false);

}  // namespace platform::xml
