#pragma once
// Reads markup into a MarkupTree: the plain reader takes texts of the usual shape in one pass;
// every other text is parsed by pugixml, what pugixml lets through is checked and how each node
// was written is noted by a pass over the parsed nodes and the text.

#include <string>

#include "platform/xml/MarkupTree.h"

namespace platform::xml {

// Any sequence of nodes is accepted: several top-level elements, text beside them, or
// nothing at all; whoever needs a single root checks for it. The text must be valid UTF-8.
// Returns empty on success, else where and what; the tree is then left empty.
// `clean` says the text is known to hold only characters XML allows.
std::wstring ParseMarkup(std::string utf8, MarkupTree& tree, bool clean = false);

// The same without the plain reader, which must build the same tree or leave the text to this.
std::wstring ParseMarkupFully(std::string utf8, MarkupTree& tree, bool clean = false);

}  // namespace platform::xml
