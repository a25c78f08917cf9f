#pragma once
// The system's own folders as Windows names them; drive paths, so the file layer finds
// them in the folder that stands for drive C.

#include "platform/base/system/Types.h"

// "C:\Windows": the length written (without the terminating zero), or the size needed
// (with it) when the buffer is too small.
UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size);
