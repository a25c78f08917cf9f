#include "platform/base/files/EntryStatus.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/base/files/FileTimes.h"

namespace platform {

namespace {

FILETIME FromStamp(const statx_timestamp& stamp) {
    return FileTimeFromUnix(stamp.tv_sec, stamp.tv_nsec);
}

int Query(int folderFd, const char* path, int flags, EntryStatus& status) {
    struct statx info {};
    if (::statx(folderFd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) return errno;
    status.mode = info.stx_mode;
    status.size = S_ISDIR(info.stx_mode) ? 0 : info.stx_size;
    status.lastAccess = FromStamp(info.stx_atime);
    status.lastWrite = FromStamp(info.stx_mtime);
    if ((info.stx_mask & STATX_BTIME) != 0) {
        status.creation = FromStamp(info.stx_btime);
    } else {
        // Without a birth time the earliest stamp the entry has comes closest.
        const FILETIME changed = FromStamp(info.stx_ctime);
        status.creation = Ticks(changed) < Ticks(status.lastWrite) ? changed : status.lastWrite;
    }
    return 0;
}

}  // namespace

bool EntryStatus::IsDirectory() const { return S_ISDIR(mode); }

int ReadEntryStatus(const std::string& diskPath, EntryStatus& status) {
    return Query(AT_FDCWD, diskPath.c_str(), 0, status);
}

int ReadEntryStatus(int folderFd, const std::string& name, EntryStatus& status) {
    return Query(folderFd, name.c_str(), 0, status);
}

int ReadOpenFileStatus(int fd, EntryStatus& status) { return Query(fd, "", AT_EMPTY_PATH, status); }

int ReadOwnEntryStatus(int folderFd, const std::string& name, EntryStatus& status) {
    return Query(folderFd, name.c_str(), AT_SYMLINK_NOFOLLOW, status);
}

}  // namespace platform
