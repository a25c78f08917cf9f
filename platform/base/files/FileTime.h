#pragma once
// The Win32 time stamp: 100-nanosecond ticks since 1 January 1601 (UTC).

#include "platform/base/system/Types.h"

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
using PFILETIME = FILETIME*;
using LPFILETIME = FILETIME*;
