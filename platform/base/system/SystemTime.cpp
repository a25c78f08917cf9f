/*
 * Converts between calendar fields and counts of 100-nanosecond ticks since 1 January 1601, and
 * reads the system clock for the present time. Universal times pass through FromTicks, which
 * splits a count into fields and leaves range checks to its callers. Local time bypasses the ticks
 * and takes its fields from the C library, which applies the time zone.
 */
#include "platform/base/system/SystemTime.h"

#include <chrono>
#include <ctime>

#include "platform/base/system/FileTime.h"
#include "platform/base/system/LastError.h"

namespace {

using namespace std::chrono;

constexpr std::uint64_t kTicksPerMillisecond = 10'000;
constexpr std::uint64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
constexpr std::uint64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Win32 refuses times that do not fit a signed 64-bit count.
constexpr std::uint64_t kLastTick = 0x7FFFFFFFFFFFFFFF;
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;
constexpr sys_days kFirstDay = year{kFirstYear} / January / 1;

BOOL Fail() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

void FromTicks(std::uint64_t ticks, SYSTEMTIME& out) {
    // Up to kLastTick the quotient is at most 10,675,199 days, so it fits an int.
    const sys_days day = kFirstDay + days{static_cast<int>(ticks / kTicksPerDay)};
    const year_month_day date{day};
    std::uint64_t rest = ticks % kTicksPerDay;
    out.wYear = static_cast<WORD>(static_cast<int>(date.year()));
    out.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    out.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    // c_encoding() counts from Sunday as 0, as wDayOfWeek does.
    out.wDayOfWeek = static_cast<WORD>(weekday{day}.c_encoding());
    out.wHour = static_cast<WORD>(rest / (3600 * kTicksPerSecond));
    rest %= 3600 * kTicksPerSecond;
    out.wMinute = static_cast<WORD>(rest / (60 * kTicksPerSecond));
    rest %= 60 * kTicksPerSecond;
    out.wSecond = static_cast<WORD>(rest / kTicksPerSecond);
    out.wMilliseconds = static_cast<WORD>(rest % kTicksPerSecond / kTicksPerMillisecond);
}

}  // namespace

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime) {
    if (fileTime == nullptr || systemTime == nullptr) return Fail();
    const std::uint64_t ticks = platform::Ticks(*fileTime);
    if (ticks > kLastTick) return Fail();
    FromTicks(ticks, *systemTime);
    // The signed 64-bit range runs on into the year 30828, so the tick check alone does not keep
    // to kLastYear. The fields are already filled in when this fails.
    if (systemTime->wYear > kLastYear) return Fail();
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime) {
    if (systemTime == nullptr || fileTime == nullptr) return Fail();
    const SYSTEMTIME& t = *systemTime;
    const year_month_day date{year{t.wYear}, month{t.wMonth}, day{t.wDay}};
    // date.ok() knows month lengths and leap years, so 29 February 2023 is refused. The lower year
    // bound also keeps the day count below from going negative before its unsigned cast.
    const bool valid = t.wYear >= kFirstYear && t.wYear <= kLastYear && date.ok() && t.wHour < 24 &&
                       t.wMinute < 60 && t.wSecond < 60 && t.wMilliseconds < 1000;
    if (!valid) return Fail();
    // 2 January 1601, 01:00 is 1 day and 3600 seconds: 864,000,000,000 + 36,000,000,000 =
    // 900,000,000,000 ticks.
    const auto dayCount = static_cast<std::uint64_t>((sys_days{date} - kFirstDay).count());
    const std::uint64_t ticks =
        dayCount * kTicksPerDay +
        (t.wHour * 3600ull + t.wMinute * 60ull + t.wSecond) * kTicksPerSecond +
        t.wMilliseconds * kTicksPerMillisecond;
    *fileTime = platform::FileTimeFromTicks(ticks);
    return TRUE;
}

void GetSystemTimeAsFileTime(LPFILETIME fileTime) {
    if (fileTime == nullptr) return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    *fileTime = platform::FileTimeFromUnix(now.tv_sec, static_cast<std::uint32_t>(now.tv_nsec));
}

void GetSystemTime(LPSYSTEMTIME systemTime) {
    if (systemTime == nullptr) return;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    FromTicks(platform::Ticks(now), *systemTime);
}

void GetLocalTime(LPSYSTEMTIME systemTime) {
    if (systemTime == nullptr) return;
    // One clock reading serves both the calendar fields and the milliseconds, so they belong to
    // the same instant.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    ::localtime_r(&now.tv_sec, &local);
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
    systemTime->wYear = static_cast<WORD>(local.tm_year + 1900);
    systemTime->wMonth = static_cast<WORD>(local.tm_mon + 1);
    systemTime->wDayOfWeek = static_cast<WORD>(local.tm_wday);
    systemTime->wDay = static_cast<WORD>(local.tm_mday);
    systemTime->wHour = static_cast<WORD>(local.tm_hour);
    systemTime->wMinute = static_cast<WORD>(local.tm_min);
    // A leap second shows as the last second of its minute, as Win32 has none.
    systemTime->wSecond = static_cast<WORD>(local.tm_sec < 60 ? local.tm_sec : 59);
    // Cut off, not rounded: 999,999,999 ns gives 999, where rounding would give 1000.
    systemTime->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1'000'000);
}
