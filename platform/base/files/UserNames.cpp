/*
 * Answers the two Win32 name queries from the POSIX password database and host name. Both convert
 * their text and share one routine for the buffer checks, the copy and the size handed back, which
 * differs between them by the terminator.
 */
#include "platform/base/files/UserNames.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

// The user name counts its terminator in the size returned, the computer name does not.
BOOL CopyOut(const std::string& text, LPWSTR buffer, LPDWORD size, bool countTerminator) {
    if (size == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::wstring wide = platform::Utf8ToWide(text);
    const auto needed = static_cast<DWORD>(wide.size() + 1);
    // For "user" 5 characters are needed; on success the user name reports 5 and the computer name
    // 4, but a buffer too small gets 5 from both.
    if (buffer == nullptr || *size < needed) {
        *size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    wide.copy(buffer, wide.size());
    buffer[wide.size()] = L'\0';
    *size = countTerminator ? needed : needed - 1;
    return TRUE;
}

}  // namespace

BOOL GetUserNameW(LPWSTR buffer, LPDWORD size) {
    const passwd* entry = ::getpwuid(::geteuid());
    if (entry == nullptr) {
        SetLastError(ERROR_NO_MORE_ITEMS);
        return FALSE;
    }
    return CopyOut(entry->pw_name, buffer, size, true);
}

BOOL GetComputerNameW(LPWSTR buffer, LPDWORD size) {
    std::array<char, 256> name{};
    // One byte is held back from the call, so the zeroed array stays terminated even if a long
    // name fills the rest.
    if (::gethostname(name.data(), name.size() - 1) != 0) {
        platform::SetLastErrorFromErrno(errno);
        return FALSE;
    }
    return CopyOut(name.data(), buffer, size, false);
}
