#pragma once
// Wide text as the START file's Windows-1251 bytes, a character at a time through a table: the
// platform's conversion per line or block costs more than the rest of a save together.

#include <string>
#include <string_view>

namespace start {

// Appends the text's bytes: "?" for a character the code page lacks, a blank for CR, LF and
// NUL, so that no text forges a line. The same bytes as platform::WideToAnsi otherwise.
void AppendAnsiLineText(std::string& bytes, std::wstring_view text);
// The same bytes written at `out`, which has room for one a character; returns where they end.
char* WriteAnsiLineText(char* out, std::wstring_view text);

}  // namespace start
