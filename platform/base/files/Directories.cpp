#include "platform/base/files/Directories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/PathErrors.h"

namespace {

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

BOOL Succeed() {
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

// The disk path without the separators at its end ("/" stays).
std::string FolderPath(LPCWSTR pathName) {
    std::string path = platform::DiskPath(pathName);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool IsPlainEntry(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace

BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES) {
    if (pathName == nullptr || *pathName == 0) return Fail(ERROR_PATH_NOT_FOUND);
    const std::string path = FolderPath(pathName);
    if (::mkdir(path.c_str(), 0777) == 0) return Succeed();
    switch (errno) {
        case EEXIST:
            return Fail(ERROR_ALREADY_EXISTS);
        case ENOENT:
        case ENOTDIR:
            return Fail(ERROR_PATH_NOT_FOUND);
        default:
            return Fail(platform::Win32ErrorFromErrno(errno));
    }
}

BOOL RemoveDirectoryW(LPCWSTR pathName) {
    if (pathName == nullptr || *pathName == 0) return Fail(ERROR_PATH_NOT_FOUND);
    const std::string path = FolderPath(pathName);
    if (::rmdir(path.c_str()) == 0) return Succeed();
    switch (const int error = errno) {
        case ENOTEMPTY:
        case EEXIST:
            return Fail(ERROR_DIR_NOT_EMPTY);
        case ENOTDIR:
            return Fail(IsPlainEntry(path) ? ERROR_DIRECTORY : ERROR_PATH_NOT_FOUND);
        default:
            return Fail(platform::PathError(error, path));
    }
}
