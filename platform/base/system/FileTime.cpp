#include "platform/base/system/FileTime.h"

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Seconds from 1 January 1601 to 1 January 1970.
constexpr std::int64_t kUnixEpochSeconds = 11'644'473'600;

}  // namespace

namespace platform {

std::uint64_t Ticks(const FILETIME& time) {
    return static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

FILETIME FileTimeFromTicks(std::uint64_t ticks) {
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

FILETIME FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds) {
    if (seconds < -kUnixEpochSeconds) return FILETIME{0, 0};
    const auto ticks = static_cast<std::uint64_t>(seconds + kUnixEpochSeconds) * kTicksPerSecond +
                       nanoseconds / 100;
    return FileTimeFromTicks(ticks);
}

timespec UnixFromFileTime(const FILETIME& time) {
    const std::uint64_t ticks = Ticks(time);
    timespec result{};
    result.tv_sec =
        static_cast<time_t>(static_cast<std::int64_t>(ticks / kTicksPerSecond) - kUnixEpochSeconds);
    result.tv_nsec = static_cast<long>(ticks % kTicksPerSecond * 100);
    return result;
}

}  // namespace platform
