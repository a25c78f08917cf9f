/*
 * Compares Win32 time stamps and moves them between an open handle and the disk. Both handle calls
 * look the handle up in the table of open files, work on its descriptor and report through the
 * last error, which success resets to ERROR_SUCCESS.
 */
#include "platform/base/files/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/base/files/EntryStatus.h"
#include "platform/base/files/HandleTable.h"

namespace {

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// A null time or one of zero ticks leaves the stamp unchanged, as Win32 does.
timespec StampOrKeep(const FILETIME* time) {
    // UTIME_OMIT in the nanoseconds field makes futimens skip that stamp; the seconds beside it
    // are ignored.
    if (time == nullptr || platform::Ticks(*time) == 0) return timespec{0, UTIME_OMIT};
    return platform::UnixFromFileTime(*time);
}

}  // namespace

LONG CompareFileTime(const FILETIME* first, const FILETIME* second) {
    const std::uint64_t a = platform::Ticks(*first);
    const std::uint64_t b = platform::Ticks(*second);
    // Compared rather than subtracted, because a 64-bit difference need not fit the LONG result.
    return a < b ? -1 : (a > b ? 1 : 0);
}

BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite) {
    // The shared pointer keeps the OpenFile alive to the end of the call, even if another thread
    // removes the handle.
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
    // futimens takes the access time first and the write time second.
    const timespec stamps[2] = {StampOrKeep(lastAccess), StampOrKeep(lastWrite)};
    if (::futimens(open->fd.Get(), stamps) != 0) return Fail(platform::Win32ErrorFromErrno(errno));
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
