#pragma once
// Character-level rules of XML text: escaping on writing, references on reading, names,
// the characters a document may hold. The document's own text is UTF-8; what callers hand
// in is checked in its wide form.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::xml {

// Character data: &, < and > are replaced, and CR, which other readers would take for a
// line end (CR LF as one LF); quotes stay as they are.
std::string EscapeText(std::string_view text);

// An attribute value in double quotes: &, <, >, the double quote, and the line breaks and
// tabs that a reader would otherwise turn into blanks.
std::string EscapeAttribute(std::string_view value);
// The same for wide text, appended to `out`, for writers that build a whole document's text.
void AppendEscapedText(std::wstring& out, std::wstring_view text);
void AppendEscapedAttribute(std::wstring& out, std::wstring_view value);

// Resolves the predefined entities and character references. A reference to an entity
// declared elsewhere (a document type) is kept as written.
std::string Unescape(std::string_view raw);
// The wide text of Unescape(raw) in one pass, into `out`, which has room for raw.size()
// characters (no reference is shorter than its character); returns how many it wrote. The room
// past them may be written too.
std::size_t DecodeUnescaped(std::string_view raw, wchar_t* out);

// What an & at the start of `raw` begins.
enum class ReferenceKind {
    Bad,        // not a well-formed reference to a character XML allows
    Resolved,   // a predefined entity or a character reference
    Undefined,  // a named entity other than the five XML predefines
};
ReferenceKind KindOfReference(std::string_view raw);

// The index of the first character XML 1.0 does not allow in a document (control
// characters but tab and line breaks, U+FFFE, U+FFFF, lone surrogates), or npos.
std::size_t FindDisallowedChar(std::wstring_view text);
// The same in UTF-8 text, where a surrogate is written as if it were a character; the code
// point found goes to `found`.
std::size_t FindDisallowedChar(std::string_view utf8, char32_t& found);

// "U+0007" for the character 7, as messages name characters.
std::wstring CodePointName(char32_t ch);

bool IsXmlName(std::wstring_view name);
bool IsXmlName(std::string_view utf8);

bool IsXmlSpace(wchar_t ch);

}  // namespace platform::xml
