#pragma once
// Win32 Sleep: blocks the calling thread.

#include "platform/base/Types.h"

void Sleep(DWORD milliseconds);
