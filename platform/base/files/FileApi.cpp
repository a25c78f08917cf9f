/*
 * Carries out Win32 file handle calls on POSIX descriptors. CreateFileW turns the access mask into
 * uses, opens a descriptor without changing existing content, checks the file's kind and read-only
 * state, claims the share mode, and only then empties the file and registers an OpenFile in the
 * handle table. The calls that work on an open file find that object again through LiveFile and
 * check canRead or canWrite where the operation needs it. Outcomes are left in the last error,
 * with errno values translated on the way, so errno has to be read before another system call can
 * replace it.
 */
#include "platform/base/files/FileApi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/HandleTable.h"
#include "platform/base/files/PathErrors.h"
#include "platform/base/files/ProcessApi.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/files/ShareLock.h"

namespace {

using platform::OpenFile;
using platform::UniqueFd;

// Reduces an access mask to the three uses that share claims and permission checks work with.
// GENERIC_EXECUTE counts as reading and FILE_APPEND_DATA as writing. GENERIC_READ | DELETE gives
// kUseRead | kUseDelete, GENERIC_ALL gives all three, and a mask of 0 gives none, although the
// file is still opened.
DWORD UsesOf(DWORD access) {
    DWORD uses = 0;
    if ((access & (GENERIC_READ | GENERIC_ALL | GENERIC_EXECUTE | FILE_READ_DATA)) != 0)
        uses |= platform::kUseRead;
    if ((access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA)) != 0)
        uses |= platform::kUseWrite;
    if ((access & (DELETE | GENERIC_ALL)) != 0) uses |= platform::kUseDelete;
    return uses;
}

HANDLE Fail(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

BOOL FailCall(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Clears the last error as well, so a code left by an earlier call is not taken for the result of
// this one.
BOOL Succeed() {
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

// `error` is a positive errno and matters only when `fd` is invalid. `existed` is set for
// dispositions that never create even if the open failed, so check `fd` first. `readable`
// describes the descriptor, not what the caller asked for.
struct Opened {
    UniqueFd fd;
    bool existed = false;
    bool readable = false;
    int error = 0;
};

// The descriptor, or minus errno.
int OpenRaw(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    return fd >= 0 ? fd : -errno;
}

// Opens without truncating: a file is emptied only after its share check.
Opened OpenDescriptor(const std::string& path, DWORD uses, DWORD disposition) {
    // The uses decide the open mode, while the disposition decides whether creation is tried.
    const bool write = (uses & platform::kUseWrite) != 0;
    const bool read = (uses & platform::kUseRead) != 0;
    const bool creates =
        disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    // Share claims need a readable description, so writers read too when the
    // file allows it.
    int access = write ? O_RDWR : O_RDONLY;
    Opened result;
    int fd = -ENOENT;
    // Another process may remove the file between our create and open
    // attempts; a few rounds settle that.
    for (int round = 0; round < 8 && fd == -ENOENT; ++round) {
        if (creates) {
            // O_EXCL makes creation and the test for an existing file one step, so `existed` is
            // exact. A plain O_CREAT would succeed either way and could not tell CreateFileW
            // whether to empty the file or report ERROR_ALREADY_EXISTS.
            fd = OpenRaw(path, access | O_CREAT | O_EXCL);
            result.existed = fd == -EEXIST;
            // Done when the file was created, when creation failed for another reason, or when
            // CREATE_NEW met an existing file. Only CREATE_ALWAYS and OPEN_ALWAYS go on to open
            // what is there; if that gives -ENOENT, the loop tries to create again.
            if (!result.existed || disposition == CREATE_NEW) break;
        }
        fd = OpenRaw(path, access);
        // Falls back to write-only when the file refuses reading and the caller did not ask for
        // it. A caller that wants both gets the error instead. `access` keeps the change, which is
        // how `readable` becomes false below.
        if (fd == -EACCES && write && !read) {
            access = O_WRONLY;
            fd = OpenRaw(path, access);
        }
        if (!creates) {
            result.existed = true;
            break;
        }
    }
    if (fd < 0) {
        result.error = -fd;
    } else {
        result.fd = UniqueFd(fd);
    }
    result.readable = access != O_WRONLY;
    return result;
}

// CREATE_ALWAYS empties the file also for a handle that only reads.
DWORD Truncate(const Opened& opened, bool writable, const std::string& path) {
    // ftruncate needs a descriptor open for writing, and a handle that only reads has an O_RDONLY
    // one, so that case goes through the path.
    const int done = writable ? ::ftruncate(opened.fd.Get(), 0) : ::truncate(path.c_str(), 0);
    return done == 0 ? ERROR_SUCCESS : platform::Win32ErrorFromErrno(errno);
}

void MakeReadOnly(int fd) {
    struct stat info {};
    // Drops the write bits for owner, group and others: 0644 becomes 0444. Descriptors already
    // open keep their access.
    if (::fstat(fd, &info) == 0) ::fchmod(fd, info.st_mode & ~mode_t{0222});
}

// The returned reference keeps the OpenFile alive for the whole call, even if CloseHandle takes
// the handle out of the table meanwhile. On null the last error is already set, so callers just
// return FALSE.
std::shared_ptr<OpenFile> LiveFile(HANDLE handle) {
    auto file = platform::FindOpenFile(handle);
    if (file == nullptr) SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

}  // namespace

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE) {
    if (fileName == nullptr || *fileName == 0) return Fail(ERROR_PATH_NOT_FOUND);
    // The dispositions run without gaps from 1 to 5, so two comparisons cover them.
    if (creationDisposition < CREATE_NEW || creationDisposition > TRUNCATE_EXISTING)
        return Fail(ERROR_INVALID_PARAMETER);
    const DWORD uses = UsesOf(desiredAccess);
    const bool writable = (uses & platform::kUseWrite) != 0;
    if (creationDisposition == TRUNCATE_EXISTING && !writable) return Fail(ERROR_INVALID_PARAMETER);

    const std::string path = platform::DiskPath(fileName);
    Opened opened = OpenDescriptor(path, uses, creationDisposition);
    if (!opened.fd.IsValid()) {
        if (opened.error == EEXIST) return Fail(ERROR_FILE_EXISTS);
        return Fail(platform::PathError(opened.error, path));
    }
    struct stat info {};
    if (::fstat(opened.fd.Get(), &info) != 0) return Fail(platform::Win32ErrorFromErrno(errno));
    // open() accepts a directory for reading, so directories have to be turned away here.
    if (S_ISDIR(info.st_mode)) return Fail(ERROR_ACCESS_DENIED);
    const bool emptyIt = creationDisposition == TRUNCATE_EXISTING ||
                         (creationDisposition == CREATE_ALWAYS && opened.existed);
    // Deletion access and emptying count as changes because they can come with an O_RDONLY
    // descriptor, which a read-only file does not refuse. The check also holds for a privileged
    // process, whose open ignores permission bits.
    const bool changes = writable || emptyIt || (uses & platform::kUseDelete) != 0;
    if (opened.existed && changes && platform::IsReadOnlyFile(info))
        return Fail(ERROR_ACCESS_DENIED);

    // A file we may not read cannot carry share claims; it is opened unguarded.
    if (opened.readable) {
        // The claim comes before any truncation, so a sharing conflict leaves the existing content
        // as it was.
        const DWORD claimed = platform::ClaimShareMode(opened.fd.Get(), uses, shareMode);
        if (claimed != ERROR_SUCCESS) return Fail(claimed);
    }
    if (emptyIt) {
        if (const DWORD error = Truncate(opened, writable, path)) return Fail(error);
    }
    // Applied after the open, so the handle that creates a read-only file can still write to it.
    if (!opened.existed && (flagsAndAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        MakeReadOnly(opened.fd.Get());

    auto file = std::make_shared<OpenFile>();
    file->fd = std::move(opened.fd);
    // Records what the caller asked for, since the descriptor may allow more: a write-only request
    // normally gets O_RDWR.
    file->canRead = (uses & platform::kUseRead) != 0;
    file->canWrite = writable;
    const HANDLE handle = platform::AddOpenFile(std::move(file));
    // `existed` is also true for OPEN_EXISTING and TRUNCATE_EXISTING, which must report
    // ERROR_SUCCESS, so the disposition is tested again.
    const bool reportExisting = opened.existed && (creationDisposition == CREATE_ALWAYS ||
                                                   creationDisposition == OPEN_ALWAYS);
    SetLastError(reportExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL CloseHandle(HANDLE handle) {
    // Leaves the table first, so no new call can find the file while it is being closed. A handle
    // that is not a file's is then tried as a process handle.
    auto file = platform::RemoveOpenFile(handle);
    if (file == nullptr)
        return platform::CloseProcessHandle(handle) ? Succeed() : FailCall(ERROR_INVALID_HANDLE);
    // A call still running on another thread closes the file when it ends.
    if (file.use_count() > 1) return Succeed();
    // Closed explicitly rather than by the destructor, so that an error from closing reaches the
    // caller.
    if (file->fd.Close() != 0) return FailCall(platform::Win32ErrorFromErrno(errno));
    return Succeed();
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED overlapped) {
    if (read != nullptr) *read = 0;
    const auto file = LiveFile(handle);
    if (file == nullptr) return FALSE;
    if (overlapped != nullptr || (buffer == nullptr && toRead > 0))
        return FailCall(ERROR_INVALID_PARAMETER);
    // Needed because a handle opened only for writing usually has a descriptor that could read.
    if (!file->canRead) return FailCall(ERROR_ACCESS_DENIED);
    DWORD done = 0;
    // One read() may return less than asked, so the loop runs until the request is filled, the
    // file ends or an error occurs. Asking for 16 bytes of a 10-byte file reads 10, then 0, and
    // succeeds with a count of 10.
    while (done < toRead) {
        const ssize_t n = ::read(file->fd.Get(), static_cast<char*>(buffer) + done, toRead - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (read != nullptr) *read = done;
            return FailCall(platform::Win32ErrorFromErrno(errno));
        }
        if (n == 0) break;
        done += static_cast<DWORD>(n);
    }
    if (read != nullptr) *read = done;
    return Succeed();
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD toWrite, LPDWORD written,
               LPOVERLAPPED overlapped) {
    if (written != nullptr) *written = 0;
    const auto file = LiveFile(handle);
    if (file == nullptr) return FALSE;
    if (overlapped != nullptr || (buffer == nullptr && toWrite > 0))
        return FailCall(ERROR_INVALID_PARAMETER);
    if (!file->canWrite) return FailCall(ERROR_ACCESS_DENIED);
    DWORD done = 0;
    while (done < toWrite) {
        const ssize_t n =
            ::write(file->fd.Get(), static_cast<const char*>(buffer) + done, toWrite - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes ends the loop as a full disk, since retrying might never progress.
        // Bytes already written are still counted in `written`.
        if (n <= 0) {
            if (written != nullptr) *written = done;
            return FailCall(n == 0 ? ERROR_DISK_FULL : platform::Win32ErrorFromErrno(errno));
        }
        done += static_cast<DWORD>(n);
    }
    if (written != nullptr) *written = done;
    return Succeed();
}

BOOL SetFilePointerEx(HANDLE handle, LARGE_INTEGER distance, PLARGE_INTEGER newPosition,
                      DWORD moveMethod) {
    const auto file = LiveFile(handle);
    if (file == nullptr) return FALSE;
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // Must come before kWhence is indexed, as the array has entries only for 0, 1 and 2.
    if (moveMethod > FILE_END) return FailCall(ERROR_INVALID_PARAMETER);
    if (moveMethod == FILE_BEGIN && distance.QuadPart < 0) return FailCall(ERROR_NEGATIVE_SEEK);
    const off_t position = ::lseek(file->fd.Get(), distance.QuadPart, kWhence[moveMethod]);
    if (position < 0) {
        // lseek gives EINVAL when the result would lie before the start: -20 from FILE_END in a
        // 10-byte file means position -10. Moving past the end is allowed and does not change the
        // size.
        return FailCall(errno == EINVAL ? ERROR_NEGATIVE_SEEK
                                        : platform::Win32ErrorFromErrno(errno));
    }
    if (newPosition != nullptr) newPosition->QuadPart = position;
    return Succeed();
}

BOOL GetFileSizeEx(HANDLE handle, PLARGE_INTEGER size) {
    const auto file = LiveFile(handle);
    if (file == nullptr) return FALSE;
    if (size == nullptr) return FailCall(ERROR_INVALID_PARAMETER);
    struct stat info {};
    if (::fstat(file->fd.Get(), &info) != 0) return FailCall(platform::Win32ErrorFromErrno(errno));
    size->QuadPart = info.st_size;
    return Succeed();
}

BOOL SetEndOfFile(HANDLE handle) {
    const auto file = LiveFile(handle);
    if (file == nullptr) return FALSE;
    if (!file->canWrite) return FailCall(ERROR_ACCESS_DENIED);
    // Moving by 0 from SEEK_CUR only reads the position. ftruncate then cuts or extends: at
    // position 100, a 40-byte file grows by 60 zero bytes.
    const off_t position = ::lseek(file->fd.Get(), 0, SEEK_CUR);
    if (position < 0 || ::ftruncate(file->fd.Get(), position) != 0)
        return FailCall(platform::Win32ErrorFromErrno(errno));
    return Succeed();
}

BOOL FlushFileBuffers(HANDLE handle) {
    const auto file = LiveFile(handle);
    if (file == nullptr) return FALSE;
    if (!file->canWrite) return FailCall(ERROR_ACCESS_DENIED);
    if (::fsync(file->fd.Get()) != 0) return FailCall(platform::Win32ErrorFromErrno(errno));
    return Succeed();
}
