/*
 * Builds Win32 attributes from two sources, the entry's status on disk and a small decimal number
 * kept in an extended attribute, and writes them back the same way. The reading calls fetch the
 * status first and then merge in the kept bits through AttributesFrom, so single lookups and
 * folder listings follow the same rules. SetFileAttributesW splits a request into kept bits and
 * permission bits, and the order of its steps matters because a read-only file refuses the first
 * kind.
 */
#include "platform/base/files/FileAttributes.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/PathErrors.h"
#include "platform/base/files/ReadOnlyFile.h"

namespace {

// The user. namespace is the one ordinary processes may write. Bits already on disk are found only
// under this exact name.
constexpr const char* kKeptName = "user.kest.attributes";
constexpr DWORD kKeptBits = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
using platform::kWriteBits;

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// A length of -1 from a failed read and an empty value both give 0, as does text that is not a
// number, because from_chars then leaves `bits` alone. It needs no terminator, and none is stored.
// "38" gives 32 + 4 + 2: archive, system and hidden.
DWORD ParseKept(const char* text, ssize_t length) {
    if (length <= 0) return 0;
    DWORD bits = 0;
    std::from_chars(text, text + length, bits);
    return bits;
}

// The kept bits; 0 when the entry has none or the file system keeps none.
DWORD ReadKept(const std::string& path) {
    char text[16];
    return ParseKept(text, ::getxattr(path.c_str(), kKeptName, text, sizeof text));
}

// getxattrat (Linux 6.13) reads an entry by its name in an open folder, sparing a walk of
// the whole path per entry of a listing; the C library has no wrapper for it yet.
constexpr long kGetXattrAt = 464;

// Has the layout the kernel expects for this call: the buffer address as a 64-bit integer, then
// two 32-bit fields. Order and widths must stay as they are.
struct XattrArgs {
    std::uint64_t value;
    std::uint32_t size;
    std::uint32_t flags;
};

// Shared by all threads and only ever changed from true to false. Relaxed order is enough because
// it guards no other data: a thread that sees the old value merely makes one more call that falls
// back.
std::atomic<bool> kernelReadsAt{true};

DWORD ReadKeptAt(int folderFd, const std::string& name, const std::string& folderPath) {
    if (kernelReadsAt.load(std::memory_order_relaxed)) {
        char text[16];
        XattrArgs args{reinterpret_cast<std::uintptr_t>(text), sizeof text, 0};
        const long length =
            ::syscall(kGetXattrAt, folderFd, name.c_str(), 0, kKeptName, &args, sizeof args);
        // Other errors, such as ENODATA for an entry without the attribute, are real answers and
        // parse to 0. Only ENOSYS and EINVAL are taken to mean that the call itself is
        // unavailable, which switches this process to reading by path.
        if (length >= 0 || (errno != ENOSYS && errno != EINVAL))
            return ParseKept(text, static_cast<ssize_t>(length));
        kernelReadsAt.store(false, std::memory_order_relaxed);
    }
    return ReadKept(folderPath + name);
}

// Returns 0 or an errno. Bits of 0 are stored by removing the attribute, and it is no error if
// there was none or the file system supports none, since ReadKept reports 0 in both cases.
int WriteKept(const std::string& path, DWORD bits) {
    if (bits == 0) {
        if (::removexattr(path.c_str(), kKeptName) == 0) return 0;
        return errno == ENODATA || errno == ENOTSUP ? 0 : errno;
    }
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, bits).ptr;
    return ::setxattr(path.c_str(), kKeptName, text, end - text, 0) == 0 ? 0 : errno;
}

// Keeps the read-only attribute of a folder with the others: a folder's
// write permission decides who may add entries, which Win32 does not tie to it.
DWORD KeptMask(bool folder) { return folder ? kKeptBits | FILE_ATTRIBUTE_READONLY : kKeptBits; }

DWORD AttributesFrom(DWORD kept, const platform::EntryStatus& status) {
    const bool folder = status.IsDirectory();
    // The mask drops a read-only bit kept on a file, whose write permission alone decides. A file
    // with mode 0444 and kept bits 2 gives 3, read-only and hidden.
    DWORD attributes = kept & KeptMask(folder);
    if (folder) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (!folder && (status.mode & kWriteBits) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL stands only for the absence of all others, so it is never combined
    // with them.
    return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}

}  // namespace

namespace platform {

DWORD AttributesOf(const std::string& diskPath, const EntryStatus& status) {
    return AttributesFrom(ReadKept(diskPath), status);
}

DWORD AttributesAt(int folderFd, const std::string& name, const std::string& folderPath,
                   const EntryStatus& status) {
    return AttributesFrom(ReadKeptAt(folderFd, name, folderPath), status);
}

// A source without kept bits clears those of the target, so the target ends up equal rather than
// merged. A source that cannot be read counts as having none.
int CopyKeptAttributes(const std::string& fromDiskPath, const std::string& toDiskPath) {
    return WriteKept(toDiskPath, ReadKept(fromDiskPath));
}

}  // namespace platform

DWORD GetFileAttributesW(LPCWSTR fileName) {
    if (fileName == nullptr || *fileName == 0) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string path = platform::DiskPath(fileName);
    platform::EntryStatus status;
    if (const int error = platform::ReadEntryStatus(path, status)) {
        SetLastError(platform::PathError(error, path));
        return INVALID_FILE_ATTRIBUTES;
    }
    SetLastError(ERROR_SUCCESS);
    // Trouble in reading the kept bits is not reported; the entry then shows only what its status
    // tells.
    return platform::AttributesOf(path, status);
}

BOOL SetFileAttributesW(LPCWSTR fileName, DWORD attributes) {
    if (fileName == nullptr || *fileName == 0) return Fail(ERROR_PATH_NOT_FOUND);
    const std::string path = platform::DiskPath(fileName);
    platform::EntryStatus status;
    if (const int error = platform::ReadEntryStatus(path, status))
        return Fail(platform::PathError(error, path));
    const bool folder = status.IsDirectory();
    const mode_t mode = status.mode & 07777;
    mode_t wanted = mode;
    if (!folder) {
        // Clearing read-only gives write permission back to the owner alone, so 0444 becomes 0644.
        // Folders keep their permissions, and their read-only bit goes to the kept ones.
        wanted = (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? mode & ~kWriteBits : mode | S_IWUSR;
    }
    // A read-only file refuses extended attributes, so its owner's write
    // permission is lifted while they are written.
    mode_t onDisk = mode;
    if (!folder && (mode & S_IWUSR) == 0) {
        if (::chmod(path.c_str(), mode | S_IWUSR) != 0)
            return Fail(platform::PathError(errno, path));
        onDisk = mode | S_IWUSR;
    }
    if (const int error = WriteKept(path, attributes & KeptMask(folder))) {
        // Puts the original permissions back, so a failed call does not leave a read-only file
        // writable. `error` was saved before this chmod could change errno.
        if (onDisk != mode) ::chmod(path.c_str(), mode);
        return Fail(error == ENOTSUP ? ERROR_NOT_SUPPORTED : platform::Win32ErrorFromErrno(error));
    }
    if (wanted != onDisk && ::chmod(path.c_str(), wanted) != 0)
        return Fail(platform::PathError(errno, path));
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL GetFileAttributesExW(LPCWSTR fileName, GET_FILEEX_INFO_LEVELS level, LPVOID information) {
    if (level != GetFileExInfoStandard || information == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    if (fileName == nullptr || *fileName == 0) return Fail(ERROR_PATH_NOT_FOUND);
    const std::string path = platform::DiskPath(fileName);
    platform::EntryStatus status;
    if (const int error = platform::ReadEntryStatus(path, status))
        return Fail(platform::PathError(error, path));
    // Filled only after every check has passed, so a failing call leaves the caller's structure
    // untouched.
    auto& data = *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(information);
    data.dwFileAttributes = platform::AttributesOf(path, status);
    data.ftCreationTime = status.creation;
    data.ftLastAccessTime = status.lastAccess;
    data.ftLastWriteTime = status.lastWrite;
    // Splits the 64-bit size into halves: 5 GiB, 0x140000000, gives 1 here and 0x40000000 below.
    data.nFileSizeHigh = static_cast<DWORD>(status.size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(status.size & 0xFFFFFFFF);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
