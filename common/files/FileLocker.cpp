/*
 * Opens a file on construction and keeps the handle until destruction or a move, with the system's
 * error of that opening beside it. Each opening passes through OpenFileEx to Record, which stores
 * handle and error together. IfLockWaitForUnlock decides from the stored error alone whether the
 * file counts as held, is worth waiting for or is given up. Its retries reuse the stored path,
 * access, share mode and flags, replacing handle and error each time.
 */
#include "common/files/FileLocker.h"

#include <utility>

#include "platform/base/system/Sleep.h"

namespace cmnCommonFuncs {

namespace {

constexpr DWORD kDefaultAccess = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kDefaultShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

}  // namespace

CFileLocker::CFileLocker(const CString& path, unsigned int retryInterval, unsigned int retryCount)
    : m_retryInterval(retryInterval),
      m_retryCount(retryCount),
      m_path(path),
      m_desiredAccess(kDefaultAccess),
      m_shareMode(kDefaultShare),
      m_flagsAndAttributes(FILE_ATTRIBUTE_NORMAL) {
    Record(OpenFile(m_path));
}

CFileLocker::CFileLocker(const CString& path, unsigned int retryInterval, unsigned int retryCount,
                         unsigned long desiredAccess, unsigned long shareMode,
                         LPSECURITY_ATTRIBUTES security, unsigned long creationDisposition,
                         unsigned long flagsAndAttributes, HANDLE templateFile)
    : m_retryInterval(retryInterval),
      m_retryCount(retryCount),
      m_path(path),
      m_desiredAccess(static_cast<DWORD>(desiredAccess)),
      m_shareMode(static_cast<DWORD>(shareMode)),
      m_flagsAndAttributes(static_cast<DWORD>(flagsAndAttributes)) {
    // The security attributes, disposition and template serve this opening only; they are not
    // stored, and a retry does without them.
    Record(OpenFileEx(m_path, desiredAccess, shareMode, security, creationDisposition,
                      flagsAndAttributes, templateFile));
}

// The source is left with no handle, so its destructor closes nothing, and with
// ERROR_INVALID_HANDLE, so that waiting on it returns false at once instead of reporting a file
// held.
CFileLocker::CFileLocker(CFileLocker&& other) noexcept
    : m_retryInterval(other.m_retryInterval),
      m_retryCount(other.m_retryCount),
      m_lastError(std::exchange(other.m_lastError, ERROR_INVALID_HANDLE)),
      m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)),
      m_path(other.m_path),
      m_desiredAccess(other.m_desiredAccess),
      m_shareMode(other.m_shareMode),
      m_flagsAndAttributes(other.m_flagsAndAttributes) {}

CFileLocker& CFileLocker::operator=(CFileLocker&& other) noexcept {
    if (this != &other) {
        // Our own handle is closed before it is overwritten, or it would stay open with no owner.
        // The self-assignment test above keeps this from closing the handle about to be taken
        // over.
        Release();
        m_retryInterval = other.m_retryInterval;
        m_retryCount = other.m_retryCount;
        m_lastError = std::exchange(other.m_lastError, ERROR_INVALID_HANDLE);
        m_handle = std::exchange(other.m_handle, INVALID_HANDLE_VALUE);
        m_path = other.m_path;
        m_desiredAccess = other.m_desiredAccess;
        m_shareMode = other.m_shareMode;
        m_flagsAndAttributes = other.m_flagsAndAttributes;
    }
    return *this;
}

CFileLocker::~CFileLocker() { Release(); }

HANDLE CFileLocker::OpenFile(const CString& path) const {
    return OpenFileEx(path, kDefaultAccess, kDefaultShare, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE CFileLocker::OpenFileEx(const CString& path, unsigned long desiredAccess,
                               unsigned long shareMode, LPSECURITY_ATTRIBUTES security,
                               unsigned long creationDisposition, unsigned long flagsAndAttributes,
                               HANDLE templateFile) const {
    return ::CreateFileW(path, static_cast<DWORD>(desiredAccess), static_cast<DWORD>(shareMode),
                         security, static_cast<DWORD>(creationDisposition),
                         static_cast<DWORD>(flagsAndAttributes), templateFile);
}

// Must follow the opening directly: another system call in between could replace the thread's
// error. A failed opening stores INVALID_HANDLE_VALUE, which Release skips.
void CFileLocker::Record(HANDLE handle) {
    m_handle = handle;
    m_lastError = GetLastError();
}

// Can be called repeatedly, since the handle is reset after closing. The stored error stays as it
// was.
void CFileLocker::Release() {
    if (m_handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
}

bool CFileLocker::IfLockWaitForUnlock(bool missingIsFree) {
    if (m_lastError == ERROR_SUCCESS) return true;
    // A missing file that counts as free gives true with no handle held. ERROR_ALREADY_EXISTS, by
    // contrast, comes with an open handle, from an opening that creates and found the file there.
    if (m_lastError == ERROR_FILE_NOT_FOUND) {
        if (missingIsFree) return true;
    } else if (m_lastError != ERROR_ALREADY_EXISTS) {
        return false;
    }
    // The pause comes before each attempt: with a count of 3 and an interval of 100 ms, the file
    // is tried after about 100, 200 and 300 ms. A count of 0 gives false without another opening.
    // Inside the loop no error ends the wait early, not even a sharing violation.
    for (DWORD retry = 0; retry < m_retryCount; ++retry) {
        ::Sleep(m_retryInterval);
        // The earlier handle goes first: an opening that shares nothing
        // would otherwise be refused by our own handle.
        Release();
        // OPEN_EXISTING replaces the first disposition: a creating one could empty the file or
        // report ERROR_ALREADY_EXISTS again, and the wait would never succeed.
        Record(OpenFileEx(m_path, m_desiredAccess, m_shareMode, nullptr, OPEN_EXISTING,
                          m_flagsAndAttributes, nullptr));
        if (m_lastError == ERROR_SUCCESS) return true;
    }
    return false;
}

}  // namespace cmnCommonFuncs
