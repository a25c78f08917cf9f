#pragma once
// Calendar times of Win32: SYSTEMTIME and its conversions from and to
// FILETIME, and the present time in universal and in local time.

#include "platform/base/system/FileTime.h"
#include "platform/base/system/Types.h"

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;  // 0 is Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using PSYSTEMTIME = SYSTEMTIME*;
using LPSYSTEMTIME = SYSTEMTIME*;

// No time-zone conversion: universal time in, universal time out. FALSE with
// ERROR_INVALID_PARAMETER for a time beyond the year 30827 or an invalid date.
BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
// wDayOfWeek is ignored.
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);

void GetSystemTime(LPSYSTEMTIME systemTime);
// In the process's time zone (TZ).
void GetLocalTime(LPSYSTEMTIME systemTime);
void GetSystemTimeAsFileTime(LPFILETIME fileTime);
