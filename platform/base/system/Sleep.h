#pragma once
// Win32 Sleep: blocks the calling thread.

#include "platform/base/system/Types.h"

void Sleep(DWORD milliseconds);
