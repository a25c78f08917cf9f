#pragma once
// Who runs the process and on which computer, as Win32 hands them out: the text and its
// terminator into the caller's buffer, whose size in characters goes in and the length
// written (or, when it is too small, the size needed) comes back.

#include "platform/base/files/FileApi.h"

BOOL GetUserNameW(LPWSTR buffer, LPDWORD size);
BOOL GetComputerNameW(LPWSTR buffer, LPDWORD size);
