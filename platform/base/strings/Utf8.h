#pragma once
// UTF-8 and UTF-16 conversions for the Basic Multilingual Plane and beyond.

#include <string>
#include <string_view>

namespace platform {

// A byte that goes on a sequence begun before it.
inline bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
// Onto the end of `out`, which keeps its room.
void AppendUtf8ToWide(std::string_view utf8, std::wstring& out);
void AppendWideToUtf8(std::wstring_view wide, std::string& out);

std::wstring Utf16ToWide(std::u16string_view utf16);
std::u16string WideToUtf16(std::wstring_view wide);

}  // namespace platform
