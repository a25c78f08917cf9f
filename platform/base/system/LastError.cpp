/*
 * Keeps a last-error code for each thread and can fill it from errno values through one
 * translation table. Reading the code does not reset it, so it stays until the same thread sets
 * another.
 */
#include "platform/base/system/LastError.h"

#include <cerrno>

namespace {

thread_local DWORD t_lastError = ERROR_SUCCESS;

}  // namespace

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD error) { t_lastError = error; }

namespace platform {

// Several errno values share one code, so the translation cannot be turned back: EACCES, EPERM,
// EISDIR and EROFS all give 5. A value without a case gives ERROR_GEN_FAILURE, never success.
DWORD Win32ErrorFromErrno(int error) {
    switch (error) {
        case 0:
            return ERROR_SUCCESS;
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return ERROR_ACCESS_DENIED;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case EBADF:
            return ERROR_INVALID_HANDLE;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case ENOSPC:
        case EDQUOT:
            return ERROR_DISK_FULL;
        case EFBIG:
            return ERROR_FILE_TOO_LARGE;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case ELOOP:
            return ERROR_CANT_RESOLVE_FILENAME;
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        case ESPIPE:
            return ERROR_SEEK;
        case EIO:
            return ERROR_IO_DEVICE;
        case EBUSY:
        case ETXTBSY:
            return ERROR_SHARING_VIOLATION;
        // On Linux EWOULDBLOCK is the same number, so a case of its own would not compile.
        case EAGAIN:
            return ERROR_LOCK_VIOLATION;
        case ENOLCK:
            return ERROR_SHARING_BUFFER_EXCEEDED;
        case ENOTEMPTY:
            return ERROR_DIR_NOT_EMPTY;
        case EXDEV:
            return ERROR_NOT_SAME_DEVICE;
        case EPIPE:
            return ERROR_BROKEN_PIPE;
        case EOPNOTSUPP:
            return ERROR_NOT_SUPPORTED;
        default:
            return ERROR_GEN_FAILURE;
    }
}

// Takes the errno value as an argument instead of reading errno, so the caller must fetch it
// before another library call changes it. 0 sets ERROR_SUCCESS.
DWORD SetLastErrorFromErrno(int error) {
    const DWORD code = Win32ErrorFromErrno(error);
    SetLastError(code);
    return code;
}

}  // namespace platform
