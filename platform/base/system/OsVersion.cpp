/*
 * Fills the caller's version structure from an environment variable or a built-in default, reading
 * the variable anew at each call.
 */
#include "platform/base/system/OsVersion.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/base/system/LastError.h"

namespace {

struct Version {
    DWORD major = 10;
    DWORD minor = 0;
    DWORD build = 19045;
};

// Reads "major.minor[.build]"; false for anything else.
bool Parse(std::string_view text, Version& version) {
    DWORD parts[3] = {0, 0, 0};
    int count = 0;
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    while (count < 3) {
        const auto [next, error] = std::from_chars(position, end, parts[count]);
        // A number too large for DWORD, a sign or a leading space ends here, as from_chars accepts
        // none of them for an unsigned type.
        if (error != std::errc() || next == position) return false;
        ++count;
        position = next;
        if (position == end) break;
        if (*position++ != '.') return false;
    }
    // A major number alone is refused. Without a build the part stays 0, so "6.1" gives 6.1.0 and
    // not the default build.
    if (position != end || count < 2) return false;
    version = Version{parts[0], parts[1], parts[2]};
    return true;
}

Version Reported() {
    Version version;
    if (const char* text = std::getenv("KEST_WINDOWS_VERSION")) {
        if (!Parse(text, version)) version = Version{};
    }
    return version;
}

}  // namespace

BOOL GetVersionExW(LPOSVERSIONINFOW info) {
    // The size must match exactly, so a larger structure that begins with the same fields is
    // refused too. A null pointer gives the same error.
    if (info == nullptr || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    const Version version = Reported();
    *info = OSVERSIONINFOW{sizeof(OSVERSIONINFOW), version.major,         version.minor,
                           version.build,          VER_PLATFORM_WIN32_NT, {}};
    return TRUE;
}
