#pragma once
// The version of Windows that the layer reports: $KEST_WINDOWS_VERSION
// ("major.minor" or "major.minor.build") when it is set and well formed,
// otherwise Windows 10 (10.0.19045).

#include "platform/base/system/Types.h"

inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
};
using LPOSVERSIONINFOW = OSVERSIONINFOW*;

// The caller sets dwOSVersionInfoSize; any other size gives
// ERROR_INSUFFICIENT_BUFFER.
BOOL GetVersionExW(LPOSVERSIONINFOW info);
