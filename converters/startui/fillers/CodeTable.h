#pragma once
// A choice row's options standing for stored codes: shown by code, read back by the exact
// text.

#include <map>
#include <optional>
#include <vector>

#include "platform/base/strings/CString.h"

namespace start {

using CodeTable = std::map<int, CString>;

// The text of `code`, empty when the table has none.
CString TextOfCode(const CodeTable& table, int code);
// The code whose text is `text`, compared whole and case-sensitive.
std::optional<int> CodeOfText(const CodeTable& table, const CString& text);
// The texts in code order.
std::vector<CString> OptionsOf(const CodeTable& table);

}  // namespace start
