#pragma once
// Reads markup into a MarkupTree: pugixml parses it, and what pugixml lets through is checked
// and how each node was written is noted, by a scan of the text before a parse in place that
// resolves references when the text is plain, else by a pass over the parsed nodes and the
// text.

#include <string>
#include <string_view>

#include "platform/xml/MarkupTree.h"

namespace platform::xml {

// Any sequence of nodes is accepted: several top-level elements, text beside them, or
// nothing at all; whoever needs a single root checks for it. The text must be valid UTF-8.
// Returns empty on success, else where and what; the tree is then left empty.
// `clean` says the text is known to hold only characters XML allows. With `layoutAside` the
// blanks between elements are kept beside the tree (MarkupTree::layout), not as nodes.
// A plain text is parsed in place and kept by the tree.
std::wstring ParseMarkup(std::string utf8, MarkupTree& tree, bool clean = false,
                         bool layoutAside = false);

}  // namespace platform::xml
