#pragma once
// Character-level rules of XML text: escaping on writing, references on reading, names.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace platform::xml {

// Character data: only &, < and > are replaced, quotes stay as they are.
std::wstring EscapeText(std::wstring_view text);

// An attribute value in double quotes: &, <, >, the double quote, and the line breaks and
// tabs that a reader would otherwise turn into blanks.
std::wstring EscapeAttribute(std::wstring_view value);

// Resolves the predefined entities and character references. A reference to an entity
// declared elsewhere (a document type) is kept as written.
std::wstring Unescape(std::wstring_view raw);

// The index of the first & that does not start a well-formed reference to a character
// XML allows, or npos.
std::size_t FindBadReference(std::wstring_view raw);

// The index of the first character XML 1.0 does not allow in a document (control
// characters but tab and line breaks, U+FFFE, U+FFFF, lone surrogates), or npos.
std::size_t FindDisallowedChar(std::wstring_view text);

// "U+0007" for the character 7, as messages name characters.
std::wstring CodePointName(wchar_t ch);

// The index of the first & that names an entity neither XML predefines nor `declared` holds,
// or npos.
std::size_t FindUndefinedEntity(std::wstring_view raw,
                                const std::unordered_set<std::wstring>& declared);

bool IsXmlName(std::wstring_view name);

bool IsXmlSpace(wchar_t ch);

}  // namespace platform::xml
