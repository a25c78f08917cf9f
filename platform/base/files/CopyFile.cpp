#include "platform/base/files/CopyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/HandleTable.h"
#include "platform/base/files/PathErrors.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/UniqueFd.h"
#include "platform/base/strings/Utf8.h"

namespace {

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Closes a Win32 handle when it goes, keeping the last error of the call.
class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE handle) : m_handle(handle) {}
    ~ScopedHandle() {
        if (!IsValid()) return;
        const DWORD error = GetLastError();
        ::CloseHandle(m_handle);
        SetLastError(error);
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;

    bool IsValid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// A temporary file beside the target, removed unless it was renamed.
class TemporaryCopy {
public:
    explicit TemporaryCopy(const std::string& target) {
        m_path = std::string(platform::SplitDiskPath(target).folder) + ".kest-copy-XXXXXX";
        m_fd = platform::UniqueFd(::mkostemp(m_path.data(), O_CLOEXEC));
        if (!m_fd.IsValid()) m_error = errno;
    }
    ~TemporaryCopy() {
        if (!m_path.empty()) ::unlink(m_path.c_str());
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    int Error() const { return m_error; }
    int Fd() const { return m_fd.Get(); }
    const std::string& Path() const { return m_path; }
    int Close() { return m_fd.Close() == 0 ? 0 : errno; }
    void Keep() { m_path.clear(); }

private:
    std::string m_path;
    platform::UniqueFd m_fd;
    int m_error = 0;
};

// 0 or errno.
int CopyContents(int from, int to) {
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, block + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return put == 0 ? ENOSPC : errno;
            done += put;
        }
    }
}

// Gives the copy what the source has beside its bytes.
int CopyStamps(const struct stat& source, const std::string& sourcePath,
               const TemporaryCopy& copy) {
    if (::fchmod(copy.Fd(), source.st_mode & 07777) != 0) return errno;
    const timespec stamps[2] = {source.st_atim, source.st_mtim};
    if (::futimens(copy.Fd(), stamps) != 0) return errno;
    if (const int error = platform::CopyKeptAttributes(sourcePath, copy.Path())) {
        if (error != ENOTSUP) return error;
    }
    return ::fsync(copy.Fd()) == 0 ? 0 : errno;
}

bool SameEntry(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists) {
    if (existingFileName == nullptr || *existingFileName == 0 || newFileName == nullptr ||
        *newFileName == 0)
        return Fail(ERROR_PATH_NOT_FOUND);
    const std::string sourcePath = platform::DiskPath(existingFileName);
    const std::string targetPath = platform::DiskPath(newFileName);

    const ScopedHandle source(::CreateFileW(existingFileName, GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!source.IsValid()) return FALSE;
    const auto sourceFile = platform::FindOpenFile(source.Get());
    struct stat sourceStatus {};
    if (::fstat(sourceFile->fd.Get(), &sourceStatus) != 0)
        return Fail(platform::Win32ErrorFromErrno(errno));

    // An existing target is held open for writing until the copy replaces it,
    // so that nobody takes it for himself in between.
    const DWORD targetAttributes = ::GetFileAttributesW(newFileName);
    const bool targetExists = targetAttributes != INVALID_FILE_ATTRIBUTES;
    if (targetExists) {
        if (failIfExists) return Fail(ERROR_FILE_EXISTS);
        if (SameEntry(sourcePath, targetPath)) return Fail(ERROR_SHARING_VIOLATION);
        if ((targetAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
            return Fail(ERROR_ACCESS_DENIED);
    }
    const ScopedHandle target(
        targetExists ? ::CreateFileW(newFileName, GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                     : INVALID_HANDLE_VALUE);
    if (targetExists && !target.IsValid()) return FALSE;

    TemporaryCopy copy(targetPath);
    if (copy.Error() != 0) return Fail(platform::PathError(copy.Error(), targetPath));
    int error = CopyContents(sourceFile->fd.Get(), copy.Fd());
    if (error == 0) error = CopyStamps(sourceStatus, sourcePath, copy);
    if (error == 0) error = copy.Close();
    if (error != 0) return Fail(platform::Win32ErrorFromErrno(error));

    const std::wstring copyName = platform::Utf8ToWide(copy.Path());
    if (!::MoveFileExW(copyName.c_str(), newFileName, failIfExists ? 0 : MOVEFILE_REPLACE_EXISTING))
        return Fail(GetLastError() == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : GetLastError());
    copy.Keep();
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
