#pragma once
// Cutting texts into tokens and joining lists of texts.

#include <vector>

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// Cuts the text at every character of `delimiters`, dropping empty tokens.
// Empty delimiters give the whole text as one token. False only for an
// empty text.
bool TokenString(std::vector<CString>& tokens, const CString& text, const CString& delimiters);
std::vector<CString> TokenString(const CString& text, const CString& delimiters);

// Cuts the text at every occurrence of the whole delimiter, keeping empty
// pieces. An empty text gives one empty piece; an empty delimiter gives the
// whole text as one piece.
bool TokenSubString(std::vector<CString>& pieces, const CString& text, const CString& delimiter);
std::vector<CString> TokenSubString(const CString& text, const CString& delimiter);

// Appends the items to `out`, separated by `separator`, then strips from the
// end every character that occurs in the separator.
void SplitToString(CString& out, const std::vector<CString>& items, const CString& separator);
CString SplitToString(const std::vector<CString>& items, const CString& separator);

}  // namespace cmnCommonFuncs
