/*
 * Refines the errno of a failed path call by checking the entry's folder, because POSIX reports
 * ENOENT both for a missing file and for a missing folder.
 */
#include "platform/base/files/PathErrors.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/base/files/PathParts.h"
#include "platform/base/system/LastError.h"

namespace platform {

namespace {

bool FolderOfExists(const std::string& path) {
    const std::string_view above = SplitDiskPath(path).folder;
    // A bare name has no folder part and is looked for in the current folder.
    const std::string folder = above.empty() ? "." : std::string(above);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

DWORD PathError(int error, const std::string& diskPath) {
    if (error == ENOENT && !FolderOfExists(diskPath)) return ERROR_PATH_NOT_FOUND;
    return Win32ErrorFromErrno(error);
}

}  // namespace platform
