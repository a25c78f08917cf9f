#pragma once
// The system's message texts for Win32 error codes, as FormatMessageW gives
// them: the standard English texts, each ending in CR LF. A result code of
// the Win32 facility reads as its error code.

#include <cstdarg>

#include "platform/base/system/Types.h"

inline constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x00000100;
inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_STRING = 0x00000400;
inline constexpr DWORD FORMAT_MESSAGE_FROM_HMODULE = 0x00000800;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
inline constexpr DWORD FORMAT_MESSAGE_ARGUMENT_ARRAY = 0x00002000;
inline constexpr DWORD FORMAT_MESSAGE_MAX_WIDTH_MASK = 0x000000FF;

inline constexpr DWORD LANG_NEUTRAL = 0x00;
inline constexpr DWORD LANG_ENGLISH = 0x09;
inline constexpr DWORD SUBLANG_DEFAULT = 0x01;
inline constexpr DWORD MAKELANGID(DWORD primary, DWORD sub) { return sub << 10 | primary; }

// Only messages from the system are offered, in English (any language id
// whose primary language is neutral or English); their texts have no
// inserts. With FORMAT_MESSAGE_ALLOCATE_BUFFER `buffer` is a wchar_t** that
// receives a block to free with LocalFree. The number of characters written
// without the terminator; 0 with the last error on failure
// (ERROR_MR_MID_NOT_FOUND for a code without text).
DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId,
                     LPWSTR buffer, DWORD size, va_list* arguments);

namespace platform {

// The text of a Win32 error code, or nullptr.
const wchar_t* FindSystemErrorText(DWORD code);

}  // namespace platform
