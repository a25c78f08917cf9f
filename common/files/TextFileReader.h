#pragma once
// Reading a whole text file into lines, whatever its encoding: the byte-order
// mark tells UTF-8 or UTF-16 (either byte order); a file without one is in the
// ANSI code page (Windows-1251). Lines are appended to the caller's vector,
// without their line feed.

#include <vector>

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

enum PageCode { PageCodeAnsi = 1, PageCodeUtf8 = 2, PageCodeUtf16 = 3 };

// From the first two bytes; PageCodeAnsi also when the file cannot be opened
// while others may write it.
PageCode getCodePage(const CString& path);

// The reader for the file's encoding.
bool readFile(const CString& path, std::vector<CString>& lines);

// Each appends the file's lines and answers whether the vector holds any
// lines afterwards. A file that cannot be opened or read, or bytes that are
// not valid in the encoding, give false: the complete lines before the bad
// bytes are kept.
//
// ANSI: a carriage return before a line feed is dropped with it.
bool readAnsiFile(const CString& path, std::vector<CString>& lines);
// UTF-8: a leading mark is skipped; carriage returns stay.
bool readUtf8File(const CString& path, std::vector<CString>& lines);
// UTF-16: a leading mark gives the byte order (big-endian without one) and is
// skipped; carriage returns stay. A surrogate pair becomes one character.
bool readUtf16File(const CString& path, std::vector<CString>& lines);

}  // namespace cmnCommonFuncs
