#pragma once
// Holds a file open while the object lives, so that the share mode it was
// opened with keeps other processes out, and waits a bounded time for a file
// that cannot be opened at once. It gives no access to the contents.

#include "platform/base/files/FileApi.h"
#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

class CFileLocker {
public:
    // Opens the existing file at once for reading and writing, sharing both.
    CFileLocker(const CString& path, unsigned int retryInterval, unsigned int retryCount);
    // Opens the file at once with exactly these CreateFileW arguments.
    CFileLocker(const CString& path, unsigned int retryInterval, unsigned int retryCount,
                unsigned long desiredAccess, unsigned long shareMode,
                LPSECURITY_ATTRIBUTES security, unsigned long creationDisposition,
                unsigned long flagsAndAttributes, HANDLE templateFile);
    // One handle has one owner: a move hands it over, a copy is not offered.
    CFileLocker(CFileLocker&& other) noexcept;
    CFileLocker& operator=(CFileLocker&& other) noexcept;
    CFileLocker(const CFileLocker&) = delete;
    CFileLocker& operator=(const CFileLocker&) = delete;
    ~CFileLocker();

    // True when the file is held. Otherwise, for a missing file (which counts
    // as free when `missingIsFree`, else is waited for) or one that existed
    // before an opening that creates, retries up to the retry count, the
    // interval apart, with the access and share mode first asked for; false
    // when no retry succeeds or for any other error (a sharing violation among them).
    bool IfLockWaitForUnlock(bool missingIsFree);

    // The system's error of the latest opening (0 when it succeeded).
    DWORD LastError() const { return m_lastError; }

private:
    HANDLE OpenFile(const CString& path) const;
    HANDLE OpenFileEx(const CString& path, unsigned long desiredAccess, unsigned long shareMode,
                      LPSECURITY_ATTRIBUTES security, unsigned long creationDisposition,
                      unsigned long flagsAndAttributes, HANDLE templateFile) const;
    void Record(HANDLE handle);
    void Release();

    DWORD m_retryInterval;
    DWORD m_retryCount;
    DWORD m_lastError = ERROR_SUCCESS;
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    CString m_path;
    // What a retry opens with: the access and share mode of the first opening.
    DWORD m_desiredAccess;
    DWORD m_shareMode;
    DWORD m_flagsAndAttributes;
};

}  // namespace cmnCommonFuncs
