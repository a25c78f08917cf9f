#pragma once
// Bytes of an XML file to document text and back: the byte-order mark or the declaration
// says how the file is encoded.

#include <string>
#include <string_view>

#include "platform/base/strings/TextEncoding.h"

namespace platform::xml {

// The byte order of a file read as UTF-16; None for every other file.
enum class Utf16Order { None, LittleEndian, BigEndian };

struct XmlText {
    std::string text;    // UTF-8
    bool clean = false;  // known to hold only characters XML allows
    Utf16Order utf16 = Utf16Order::None;
};

// Decodes by the byte-order mark (UTF-8, UTF-16 in either order), else by the pattern of
// a UTF-16 declaration, else by the encoding the declaration names (UTF-8 when it names
// none), into UTF-8. The mark is not part of the text.
TextConversion<XmlText> DecodeXml(std::string bytes);

// Encodes UTF-8 text in the encoding the text's declaration names, UTF-8 when it names none,
// without a byte-order mark. A UTF-16 file gets one, since XML requires it there: a file declared
// "UTF-16" (in the order it was read in, little-endian when new), and a file read as UTF-16
// whose text declares no encoding, so that it is written back as it came.
TextConversion<std::string> EncodeXml(std::string_view utf8, Utf16Order read);

// The encoding named by a declaration at the very start of the text; empty when none.
std::string DeclaredEncoding(std::string_view text);

}  // namespace platform::xml
