#pragma once
// One pass over markup of the usual shape (elements, attributes, character data and at most
// an XML declaration, names in ASCII) that checks what XML asks, notes how the tags were
// written and builds the tree on the text. Whatever else the text holds (comments,
// instructions, CDATA, a document type, other names, anything wrong) is left to the full
// reader, which also words the errors.

#include <string>

#include "platform/xml/MarkupTree.h"

namespace platform::xml {

// Reads `utf8`, valid UTF-8 of characters XML allows, into the tree, which takes the text,
// and returns true when it is plain and well-formed; else the text is left as it was.
bool ReadPlainMarkup(std::string& utf8, MarkupTree& tree);

}  // namespace platform::xml
