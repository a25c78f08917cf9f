#pragma once
// Checks and repairs of names that users type: layer names, network numbers, object
// names and values of SQL filters.

#include <string_view>

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// Whether the name holds one of the characters no name may hold: < > / \ : ? * | , = ` ; "
// (the wildcards among them).
bool hasForbiddenNameChar(std::wstring_view name);
bool isValidName(CString name);
// Trims blanks off the caller's text; shows the reason of a refusal when asked to.
bool isValidLayerName(CString& name, bool showMessage);
// Replaces each forbidden character with "_"; never leaves the name empty.
void getValidLayerName(CString& name);
// Shows the reason of every refusal.
bool isValidNetName(const CString& number, bool showMessage);
bool isValidInSQLFilter(const CString& value);
// The warning about forbidden characters in a name, in the selected language; an empty
// subject names a file.
void BadNameMessage(const CString& subject);
// Shorter texts first, so digit strings sort by their value.
bool sortStrByNumb(const CString& a, const CString& b);

}  // namespace cmnCommonFuncs
