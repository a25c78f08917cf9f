#pragma once
// The 8-bit code page of the product's text files, Windows-1251, converted
// explicitly through iconv (the process locale is never switched).

#include <string>
#include <string_view>

namespace platform {

// A character the code page lacks becomes '?'.
std::string WideToAnsi(std::wstring_view text);
std::wstring AnsiToWide(std::string_view bytes);

}  // namespace platform
