#pragma once
// Wide text as the START file's Windows-1251 bytes, a character at a time through a table: the
// platform's conversion per line or block costs more than the rest of a save together.

#include <string>
#include <string_view>

#include "platform/base/strings/AsciiRuns.h"

namespace start {

// Appends the text's bytes: "?" for a character the code page lacks, a blank for CR, LF and
// NUL, so that no text forges a line. The same bytes as platform::WideToAnsi otherwise.
void AppendAnsiLineText(std::string& bytes, std::wstring_view text);
// WriteAnsiLineText past the text's leading printable ASCII.
char* WriteUnusualAnsiText(char* out, std::wstring_view text);
// Whether the text's bytes give it back: it breaks no line and the code page holds every
// character.
bool AnsiGivesBack(std::wstring_view text);
// The text of bytes that give it back.
std::wstring TextOfAnsi(std::string_view bytes);

// The same bytes written at `out`, which has room for one a character; returns where they end.
// Inline: a save runs it for every name and value it writes.
inline char* WriteAnsiLineText(char* out, std::wstring_view text) {
    // Most texts are printable ASCII, and the rest mostly begin so.
    const std::size_t plain = platform::WriteAsciiRun(text, out, L' ', L'~');
    return plain == text.size() ? out + plain
                                : WriteUnusualAnsiText(out + plain, text.substr(plain));
}

}  // namespace start
