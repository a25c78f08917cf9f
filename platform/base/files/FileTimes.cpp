#include "platform/base/files/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/base/files/EntryStatus.h"
#include "platform/base/modules/HandleTable.h"

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Seconds from 1 January 1601 to 1 January 1970.
constexpr std::int64_t kUnixEpochSeconds = 11'644'473'600;

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// A null time or one of zero ticks leaves the stamp unchanged, as Win32 does.
timespec StampOrKeep(const FILETIME* time) {
    if (time == nullptr || platform::Ticks(*time) == 0) return timespec{0, UTIME_OMIT};
    return platform::UnixFromFileTime(*time);
}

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

LONG CompareFileTime(const FILETIME* first, const FILETIME* second) {
    const std::uint64_t a = platform::Ticks(*first);
    const std::uint64_t b = platform::Ticks(*second);
    return a < b ? -1 : (a > b ? 1 : 0);
}

BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite) {
    const auto open = platform::FindOpenFile(file);
    if (open == nullptr) return Fail(ERROR_INVALID_HANDLE);
    platform::EntryStatus status;
    if (const int error = platform::ReadOpenFileStatus(open->fd.Get(), status))
        return Fail(platform::Win32ErrorFromErrno(error));
    if (creation != nullptr) *creation = status.creation;
    if (lastAccess != nullptr) *lastAccess = status.lastAccess;
    if (lastWrite != nullptr) *lastWrite = status.lastWrite;
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL SetFileTime(HANDLE file, const FILETIME*, const FILETIME* lastAccess,
                 const FILETIME* lastWrite) {
    const auto open = platform::FindOpenFile(file);
    if (open == nullptr) return Fail(ERROR_INVALID_HANDLE);
    // Changing attributes needs the access that writing gives.
    if (!open->canWrite) return Fail(ERROR_ACCESS_DENIED);
    const timespec stamps[2] = {StampOrKeep(lastAccess), StampOrKeep(lastWrite)};
    if (::futimens(open->fd.Get(), stamps) != 0) return Fail(platform::Win32ErrorFromErrno(errno));
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
