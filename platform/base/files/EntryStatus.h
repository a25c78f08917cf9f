#pragma once
// What the disk tells about one entry: its kind, size, permission bits and
// times, with the creation time where the file system keeps one.

#include <sys/types.h>

#include <string>

#include "platform/base/system/FileTime.h"
#include "platform/base/system/Types.h"

namespace platform {

struct EntryStatus {
    mode_t mode = 0;
    ULONGLONG size = 0;
    FILETIME creation{};
    FILETIME lastAccess{};
    FILETIME lastWrite{};

    bool IsDirectory() const;
};

// 0 or the errno of the failed query. Links are followed.
int ReadEntryStatus(const std::string& diskPath, EntryStatus& status);
int ReadEntryStatus(int folderFd, const std::string& name, EntryStatus& status);
int ReadOpenFileStatus(int fd, EntryStatus& status);
// Of the entry itself: a symbolic link is not followed.
int ReadOwnEntryStatus(int folderFd, const std::string& name, EntryStatus& status);

}  // namespace platform
