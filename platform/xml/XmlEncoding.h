#pragma once
// Bytes of an XML file to document text and back: the byte-order mark or the declaration
// says how the file is encoded.

#include <string>
#include <string_view>

#include "platform/base/TextEncoding.h"

namespace platform::xml {

struct XmlText {
    std::wstring text;
    bool utf16BigEndian = false;  // the byte order a UTF-16 file had
};

// Decodes by the byte-order mark (UTF-8, UTF-16 in either order), else by the pattern of
// a UTF-16 declaration, else by the encoding the declaration names (UTF-8 when it names
// none). The mark is not part of the text.
TextConversion<XmlText> DecodeXml(std::string_view bytes);

// Encodes in the encoding the text's declaration names, UTF-8 when it names none, without
// a byte-order mark; only a file declared "UTF-16" gets one, in the given order, since
// XML requires it there.
TextConversion<std::string> EncodeXml(std::wstring_view text, bool utf16BigEndian);

// The encoding named by a declaration at the very start of the text; empty when none.
std::string DeclaredEncoding(std::wstring_view text);

}  // namespace platform::xml
