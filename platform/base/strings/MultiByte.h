#pragma once
// Win32's conversion of 8-bit text to wide text, for UTF-8 and the ANSI code page
// (Windows-1251 here): first asked with no buffer for the length, then into a buffer of it.

#include "platform/base/system/Types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
inline constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;

// `length` -1 reads up to and with the terminating NUL. The number of wide characters
// written (or needed, when `wideLength` is 0); 0 with the last error on failure:
// ERROR_INVALID_PARAMETER, ERROR_INSUFFICIENT_BUFFER, or with MB_ERR_INVALID_CHARS
// ERROR_NO_UNICODE_TRANSLATION for bytes that are not valid UTF-8.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* bytes, int length, wchar_t* wide,
                        int wideLength);
