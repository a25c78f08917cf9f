// DeleteFileW and MoveFileExW: removing or renaming a file needs deletion
// access, which every handle that does not share deletion refuses. A
// read-only file may be renamed but neither deleted nor replaced.

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/FileApi.h"
#include "platform/base/files/PathErrors.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/files/ShareLock.h"
#include "platform/base/files/UniqueFd.h"

namespace {

using platform::UniqueFd;

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

struct DeleteClaim {
    UniqueFd fd;  // holds the claim until the entry is gone
    DWORD error = ERROR_SUCCESS;
};

// Claims deletion of the regular file at `path` (a file we cannot open is not
// guarded by claims either, so there is nothing to respect).
DeleteClaim ClaimDeletion(const std::string& path, const struct stat& info) {
    DeleteClaim claim;
    if (!S_ISREG(info.st_mode)) return claim;
    claim.fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
    if (claim.fd.IsValid()) {
        claim.error =
            platform::ClaimShareMode(claim.fd.Get(), platform::kUseDelete,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    }
    return claim;
}

bool Exists(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info) == 0;
}

int Rename(const std::string& from, const std::string& to, bool replace) {
    if (replace) return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    // A file system without RENAME_NOREPLACE: check, then rename.
    struct stat info {};
    if (Exists(to, info)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

BOOL DeleteFileW(LPCWSTR fileName) {
    if (fileName == nullptr || *fileName == 0) return Fail(ERROR_PATH_NOT_FOUND);
    const std::string path = platform::DiskPath(fileName);
    struct stat info {};
    if (!Exists(path, info)) return Fail(platform::PathError(errno, path));
    if (S_ISDIR(info.st_mode) || platform::IsReadOnlyFile(info)) return Fail(ERROR_ACCESS_DENIED);
    const DeleteClaim claim = ClaimDeletion(path, info);
    if (claim.error != ERROR_SUCCESS) return Fail(claim.error);
    if (::unlink(path.c_str()) != 0) return Fail(platform::PathError(errno, path));
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL MoveFileW(LPCWSTR existingName, LPCWSTR newName) {
    return MoveFileExW(existingName, newName, 0);
}

BOOL MoveFileExW(LPCWSTR existingName, LPCWSTR newName, DWORD flags) {
    if (existingName == nullptr || *existingName == 0 || newName == nullptr || *newName == 0)
        return Fail(ERROR_PATH_NOT_FOUND);
    const std::string from = platform::DiskPath(existingName);
    const std::string to = platform::DiskPath(newName);
    const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;

    struct stat info {};
    if (!Exists(from, info)) return Fail(platform::PathError(errno, from));
    const DeleteClaim source = ClaimDeletion(from, info);
    if (source.error != ERROR_SUCCESS) return Fail(source.error);
    DeleteClaim target;
    struct stat targetInfo {};
    if (Exists(to, targetInfo)) {
        if (!replace) return Fail(ERROR_ALREADY_EXISTS);
        if (S_ISDIR(targetInfo.st_mode) || platform::IsReadOnlyFile(targetInfo))
            return Fail(ERROR_ACCESS_DENIED);
        target = ClaimDeletion(to, targetInfo);
        if (target.error != ERROR_SUCCESS) return Fail(target.error);
    }
    if (const int error = Rename(from, to, replace)) {
        // The source was there a moment ago, so a missing entry is the target's folder.
        if (error == ENOENT) return Fail(ERROR_PATH_NOT_FOUND);
        return Fail(error == EEXIST ? ERROR_ALREADY_EXISTS : platform::PathError(error, to));
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
