#pragma once
// Time stamps of files: comparing them, reading and setting them on an open
// handle, and their relation to POSIX times.

#include <cstdint>
#include <ctime>

#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileTime.h"

// -1, 0 or 1 as the first time is earlier than, equal to or later than the second.
LONG CompareFileTime(const FILETIME* first, const FILETIME* second);

// Any of the outputs may be null.
BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite);
// Null leaves a time as it is. The disk keeps no settable creation time, so a
// creation time is accepted and left as it is.
BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess,
                 const FILETIME* lastWrite);

namespace platform {

// Whole ticks: a POSIX time is cut to 100 ns; times before 1601 become 0.
FILETIME FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds);
timespec UnixFromFileTime(const FILETIME& time);
std::uint64_t Ticks(const FILETIME& time);
FILETIME FileTimeFromTicks(std::uint64_t ticks);

}  // namespace platform
