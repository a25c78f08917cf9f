#pragma once
// The text forms of the profile's lists in its stored parameter text.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"

class CProfInfo;

namespace profile_texts {

// "%.14f" of each value, joined by ";".
CString FormatReals(const std::vector<double>& values);
// One value per piece between ";" (runs count as one). With `refuseNegative` a negative
// value fails, the values before it appended.
bool ReadReals(const CString& text, std::vector<double>& values, bool refuseNegative);

// "key:value;" for each entry. A ":", ";" or "\" in a key or value is written after a "\",
// so that any text comes back; a text without them is written as it is.
CString FormatAddData(const std::map<CString, CString>& data);
// Replaces the data with every piece that splits at an unescaped ":" into exactly two parts;
// other pieces are skipped.
void ReadAddData(const CString& text, std::map<CString, CString>& data);

// "number+plus" and then each picket length, joined by ";"; empty without lengths.
CString FormatPickets(const CProfInfo& info);
// False for fewer than two pieces.
bool ReadPickets(const CString& text, CProfInfo& info);

}  // namespace profile_texts
