/*
 * Checks the conversions between file times, which count ticks of 100 nanoseconds from the start
 * of 1601, and calendar times, then the local clock and the times stored with an open file. The
 * tests build their inputs from Unix seconds with the two constants below.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/base/files/FileTimes.h"
#include "platform/base/system/SystemTime.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

constexpr std::uint64_t kTicksPerSecond = 10'000'000;
// The ticks from 1 January 1601 to 1 January 1970: 134774 days of 86400 seconds, times 10,000,000.
constexpr std::uint64_t kUnixEpochTicks = 116'444'736'000'000'000;

TEST(SystemTimeTest, FileTimesConvertToCalendarDatesBothWays) {
    const struct {
        std::uint64_t ticks;
        // The fields run year, month, day of week, day, hour, minute, second, millisecond, with
        // Sunday as day 0. So {2024, 3, 2, 5, ...} is Tuesday, 5 March.
        SYSTEMTIME time;
    } cases[] = {
        {0, {1601, 1, 1, 1, 0, 0, 0, 0}},
        {kUnixEpochTicks, {1970, 1, 4, 1, 0, 0, 0, 0}},
        // 29 February 2024 23:59:59.999, a Thursday.
        {kUnixEpochTicks + 1'709'251'199ull * kTicksPerSecond + 9'990'000,
         {2024, 2, 4, 29, 23, 59, 59, 999}},
        {kUnixEpochTicks + 1'709'622'249ull * kTicksPerSecond, {2024, 3, 2, 5, 7, 4, 9, 0}},
    };
    for (const auto& c : cases) {
        const FILETIME fileTime = platform::FileTimeFromTicks(c.ticks);
        SYSTEMTIME time{};
        ASSERT_TRUE(FileTimeToSystemTime(&fileTime, &time)) << c.ticks;
        EXPECT_EQ(time.wYear, c.time.wYear) << c.ticks;
        EXPECT_EQ(time.wMonth, c.time.wMonth) << c.ticks;
        EXPECT_EQ(time.wDayOfWeek, c.time.wDayOfWeek) << c.ticks;
        EXPECT_EQ(time.wDay, c.time.wDay) << c.ticks;
        EXPECT_EQ(time.wHour, c.time.wHour) << c.ticks;
        EXPECT_EQ(time.wMinute, c.time.wMinute) << c.ticks;
        EXPECT_EQ(time.wSecond, c.time.wSecond) << c.ticks;
        EXPECT_EQ(time.wMilliseconds, c.time.wMilliseconds) << c.ticks;
        FILETIME back{};
        // The way back starts from the expected calendar time, not from the converted one, so each
        // direction is tested by itself.
        ASSERT_TRUE(SystemTimeToFileTime(&c.time, &back));
        // Calendar times keep milliseconds only.
        EXPECT_EQ(platform::Ticks(back), c.ticks - c.ticks % 10'000) << c.ticks;
    }
}

TEST(SystemTimeTest, InvalidTimesAreRefused) {
    // One reason for refusal per entry: a date before 1601, 29 February in a common year, month
    // 13, hour 24, minute 60 and millisecond 1000.
    const SYSTEMTIME invalid[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0}, {2023, 2, 0, 29, 0, 0, 0, 0}, {2024, 13, 0, 1, 0, 0, 0, 0},
        {2024, 1, 0, 1, 24, 0, 0, 0},  {2024, 1, 0, 1, 0, 60, 0, 0}, {2024, 1, 0, 1, 0, 0, 0, 1000},
    };
    for (const auto& time : invalid) {
        FILETIME out{};
        EXPECT_FALSE(SystemTimeToFileTime(&time, &out)) << time.wYear << "-" << time.wMonth;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    // With the top bit set the count is negative as a signed 64-bit number, and such file times
    // are refused.
    const FILETIME beyond = platform::FileTimeFromTicks(0x8000000000000000ull);
    SYSTEMTIME out{};
    EXPECT_FALSE(FileTimeToSystemTime(&beyond, &out));
}

TEST(SystemTimeTest, LocalTimeIsTheProcessTimeZones) {
    SYSTEMTIME local{};
    SYSTEMTIME universal{};
    {
        // POSIX zone strings count westward, so UTC-3 lies three hours ahead of UTC. The C library
        // has to reread TZ after it is set, and again once the scope has put the old value back.
        const filetest::ScopedEnv zone("TZ", "UTC-3");
        ::tzset();
        GetSystemTime(&universal);
        GetLocalTime(&local);
    }
    ::tzset();
    // A differing day means that local time has already passed midnight, which adds 24 hours. With
    // 22:30 universal and 01:30 local this gives (24 + 1 - 22) * 60 + 0 = 180.
    const int minutesApart =
        ((local.wDay != universal.wDay ? 24 : 0) + local.wHour - universal.wHour) * 60 +
        local.wMinute - universal.wMinute;
    // Three hours ahead, unless a minute turned between the two readings.
    EXPECT_NEAR(minutesApart % (24 * 60), 180, 1);
}

TEST(FileTimesTest, TimesOfAnOpenFileAreReadAndSet) {
    filetest::TempFolder folder;
    std::ofstream(folder.Path() / "f.txt") << "x";
    const std::wstring path = folder.Wide("f.txt");
    const HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    // The odd 1234567 ticks, about 0.123 seconds, show that the fraction of a second survives
    // being stored down to the single tick.
    const FILETIME stamp =
        platform::FileTimeFromTicks(kUnixEpochTicks + 1'000'000'000ull * kTicksPerSecond + 1234567);
    EXPECT_TRUE(SetFileTime(writer, &stamp, nullptr, &stamp));
    FILETIME written{};
    FILETIME created{};
    EXPECT_TRUE(GetFileTime(writer, &created, nullptr, &written));
    EXPECT_EQ(CompareFileTime(&written, &stamp), 0);

    // The writer is still open, so this open must share writing, just as the writer shared
    // reading; otherwise the two would conflict.
    const HANDLE reader =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // A handle opened for reading alone may not change the times.
    EXPECT_FALSE(SetFileTime(reader, nullptr, nullptr, &stamp));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    CloseHandle(reader);
    CloseHandle(writer);
    // The handle is used after its closing on purpose: the call must fail with an error code.
    EXPECT_FALSE(GetFileTime(writer, nullptr, nullptr, &written));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    const FILETIME earlier = platform::FileTimeFromTicks(5);
    const FILETIME later = platform::FileTimeFromTicks(6);
    EXPECT_EQ(CompareFileTime(&earlier, &later), -1);
    EXPECT_EQ(CompareFileTime(&later, &earlier), 1);
}

}  // namespace
