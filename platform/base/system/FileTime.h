#pragma once
// The Win32 time stamp: 100-nanosecond ticks since 1 January 1601 (UTC), and its relation
// to POSIX times.

#include <cstdint>
#include <ctime>

#include "platform/base/system/Types.h"

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
using PFILETIME = FILETIME*;
using LPFILETIME = FILETIME*;

namespace platform {

// Whole ticks: a POSIX time is cut to 100 ns; times before 1601 become 0.
FILETIME FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds);
timespec UnixFromFileTime(const FILETIME& time);
std::uint64_t Ticks(const FILETIME& time);
FILETIME FileTimeFromTicks(std::uint64_t ticks);

}  // namespace platform
