#pragma once
// One pass over markup of the usual shape (elements, attributes, character data and at most
// an XML declaration, names in ASCII) that checks what pugixml does not and notes how the
// tags were written, so that pugixml may then parse the text in place. Whatever else the text
// holds (comments, instructions, CDATA, a document type, other names, anything wrong) is left
// to the full reader, which also words the errors.

#include <string>

#include "platform/xml/MarkupTree.h"

namespace platform::xml {

// Fills `forms` and `raw`, the values that hold references, and returns true when the text is
// plain and well-formed; false leaves them unspecified.
bool ScanPlainMarkup(const std::string& text, TextForms& forms, RawValues& raw);

}  // namespace platform::xml
