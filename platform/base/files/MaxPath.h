#pragma once
// The buffer length, in characters, that Win32 calls take for a path.

#include "platform/base/system/Types.h"

inline constexpr DWORD MAX_PATH = 260;
