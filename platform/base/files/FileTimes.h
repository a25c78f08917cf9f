#pragma once
// Time stamps of files: comparing them, and reading and setting them on an open handle.

#include "platform/base/files/FileApi.h"
#include "platform/base/system/FileTime.h"

// -1, 0 or 1 as the first time is earlier than, equal to or later than the second.
LONG CompareFileTime(const FILETIME* first, const FILETIME* second);

// Any of the outputs may be null.
BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite);
// Null leaves a time as it is. The disk keeps no settable creation time, so a
// creation time is accepted and left as it is.
BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess,
                 const FILETIME* lastWrite);
